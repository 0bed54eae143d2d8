// The sky's quad, which covers the view. Each corner passes on the direction in which the eye sees it.

// Without a version line from the program builder this is GLSL 1.10, which has older words for the same things.
#if __VERSION__ < 130
#define in attribute
#define out varying
#endif

uniform mat4 VPMatrixInv;
uniform vec4 eyePosW;

in vec4 a_Position0;

out vec3 viewRay;

void main() {
    vec4 onNearPlane = VPMatrixInv * a_Position0;
    viewRay = onNearPlane.xyz / onNearPlane.w - eyePosW.xyz;

    // The quad arrives on the near plane itself, where a driver may clip it away.
    gl_Position = vec4(a_Position0.xy, 0.0, 1.0);
}
