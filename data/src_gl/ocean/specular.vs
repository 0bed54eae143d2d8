// The water's shape: casts each vertex of the grid from the eye onto the water plane, and moves it with the waves.

// Without a version line from the program builder this is GLSL 1.10, which has older words for the same things.
#if __VERSION__ < 130
#define in attribute
#define out varying
#define texture texture2D
#define highp
#endif

uniform mat4 u_MMatrix;    // from the grid to the near plane, in world space
uniform mat4 u_PtPMatrix;  // from there onto the water plane
uniform mat4 u_VPMatrix;
uniform vec4 eyeW;
uniform highp sampler2D texDisp;

in vec4 a_Position;

out vec3 fromEye;
out vec2 patchCoord;  // where the point lies at rest, in patches

const float kPatchLength = 2000.0;
const float kHorizonDepth = 310000.0;  // just short of the far plane

// The grid's last row is cast to infinity, or by rounding to behind the eye, so the depth of a point is bounded.
vec2 castOntoWater(vec4 gridPoint) {
    vec4 point = u_PtPMatrix * (u_MMatrix * gridPoint);
    vec2 heading = eyeW.xz * point.w - point.xz;
    return eyeW.xz + heading / max(-point.w, eyeW.y / kHorizonDepth);
}

// The waves die down where the rows lie too far apart to follow them. They also leave the grid's rim, which is out of
// sight, where it is: no wave can then pull it into the view.
float waveStrength(vec2 atRest) {
    float rim = max(abs(a_Position.x), -a_Position.z);
    return (1.0 - smoothstep(1500.0, 7000.0, distance(atRest, eyeW.xz))) * (1.0 - smoothstep(0.48, 0.5, rim));
}

void main() {
    vec2 atRest = castOntoWater(a_Position);
    patchCoord = atRest / kPatchLength;

    vec3 position = vec3(atRest.x, 0.0, atRest.y) + waveStrength(atRest) * texture(texDisp, patchCoord).xyz;
    fromEye = position - eyeW.xyz;
    gl_Position = u_VPMatrix * vec4(position, 1.0);
}
