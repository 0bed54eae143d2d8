// The water's colour: its own, the sky that it reflects, the sun's glitter, and the haze in front of it.

#if __VERSION__ < 130
#define in varying
#define texture texture2D
#define fragColor gl_FragColor
#define highp
#else
out vec4 fragColor;
#endif

uniform vec4 eyeW;
uniform highp sampler2D texNorm;

in vec3 fromEye;
in vec2 patchCoord;

// BEGIN daylight: the same text in skylight.fs and specular.fs, as GLSL cannot include a file. Colours are linear.
const vec3 kSunDirection = vec3(0.3302, 0.2250, -0.9167);
const vec3 kSunColor = vec3(1.0, 0.82, 0.54);
const vec3 kZenithColor = vec3(0.012, 0.14, 0.52);
const vec3 kLowSkyColor = vec3(0.17, 0.60, 1.25);
const vec3 kHorizonColor = vec3(0.90, 1.15, 1.50);

// The clear sky with the glow around the sun, but not the sun's disc. `direction` has unit length.
vec3 skyColor(vec3 direction) {
    float height = max(direction.y, 0.0);
    float lowness = 1.0 / (1.0 + height * (1.2 + 14.0 * height));
    float haze = exp(-13.0 * height);
    vec3 air = mix(mix(kZenithColor, kLowSkyColor, lowness), kHorizonColor, haze);

    float offSun = max(1.0 - dot(direction, kSunDirection), 0.0);
    float wideGlow = (0.22 + 3.0 * haze) / (1.0 + offSun * (20.0 + 150.0 * offSun));
    float corona = 2.6 / (1.0 + offSun * (900.0 + 12000.0 * offSun));
    return air + kSunColor * (wideGlow + corona);
}

// Rolls the highlights off as film does, and applies a gamma of 2.
vec4 toDisplay(vec3 light) {
    return vec4(sqrt(1.0 - exp(-light)), 1.0);
}
// END daylight

const vec3 kDeepColor = vec3(0.001, 0.018, 0.052);
const vec3 kCrestColor = vec3(0.003, 0.085, 0.105);
const float kWaveHeight = 50.0;
const float kHeadOnReflectance = 0.02;
const float kCalmRoughness = 0.15;
const float kSparkVariance = 0.0006;  // of the slopes within a pixel, nearby
const float kWaveVariance = 0.035;    // of the slopes of all waves
const float kGlitterBrightness = 0.09;
const float kHazeDistance = 130000.0;

// The normal image is laid on several times: as it is, small as ripples between its texels, and large as the far
// swell. The copies are turned and their sizes share no multiple, so that the sum does not repeat.
const mat2 kRipples = mat2(3.3, 1.1, -1.1, 3.3);
const mat2 kFineRipples = mat2(8.3, -4.7, 4.7, 8.3);
const mat2 kSwell = mat2(0.21, -0.11, 0.11, 0.21);

struct Surface {
    vec2 tilt;        // the horizontal part of the normal
    float roughness;  // from 0 to 1: how much of the waves is too small to be seen from here
};

// Falls from 1 to 0 as the range grows past `halfway`.
float fade(float range, float halfway) {
    float ratio = range / halfway;
    return 1.0 / (1.0 + ratio * ratio);
}

vec2 tiltOf(mat2 layer) {
    return texture(texNorm, layer * patchCoord).xz;
}

// The image has no mipmaps, so each layer fades out before it gets too fine for the pixels.
Surface surfaceAt(float range) {
    // At this flat angle a pixel covers a long strip of water, which takes more than one sample.
    vec2 quarterStrip = 0.25 * dFdy(patchCoord);
    vec4 normal = 0.5 * (texture(texNorm, patchCoord - quarterStrip) + texture(texNorm, patchCoord + quarterStrip));

    float waves = fade(range, 3000.0);
    vec2 tilt = waves * normal.xz;
    tilt += 0.60 * fade(range, 1000.0) * tiltOf(kRipples);
    tilt += 0.45 * fade(range, 550.0) * tiltOf(kFineRipples);
    tilt += 0.65 * fade(range, 9000.0) * (1.0 - waves) * tiltOf(kSwell);

    // An image of zeros holds no normals: the sea is calm, and the same at any range.
    return Surface(tilt, normal.y > 0.0 ? 1.0 - waves : kCalmRoughness);
}

float fresnel(float cosine) {
    float grazing = 1.0 - clamp(cosine, 0.0, 1.0);
    float squared = grazing * grazing;
    return mix(kHeadOnReflectance, 1.0, squared * squared * grazing);
}

// Light from within: dark in the deep, and green where the sun shines through a crest that faces the eye.
vec3 bodyColor(Surface surface, vec3 view) {
    float crest = smoothstep(-0.5, 1.0, (eyeW.y + fromEye.y) / kWaveHeight);
    float facing = clamp(0.3 - 1.6 * dot(surface.tilt, view.xz), 0.0, 1.0);
    return kDeepColor + kCrestColor * (0.08 + crest * facing);
}

vec3 withReflectedSky(vec3 body, Surface surface, vec3 view) {
    // Of waves too small to be seen, the sides that face the eye hide the others. This keeps a rough sea darker than
    // the sky at the horizon.
    vec2 tilt = surface.tilt - 0.13 * surface.roughness * view.xz;
    vec3 normal = normalize(vec3(tilt.x, 1.0, tilt.y));

    // For the same reason no water is seen quite edge-on, which would draw thin, broken lines along the crests.
    float cosine = length(vec2(max(dot(-view, normal), 0.0), 0.13));
    vec3 mirrored = reflect(view, normal);
    mirrored.y = length(vec2(max(mirrored.y, 0.0), 0.10));
    return mix(body, skyColor(normalize(mirrored)), fresnel(cosine));
}

// The sun in facets whose slopes scatter about the surface's: sparks nearby, and a broad path far away.
vec3 glitter(Surface surface, vec3 view) {
    vec3 facet = normalize(kSunDirection - view);
    vec2 miss = facet.xz / facet.y - surface.tilt;
    float variance = kSparkVariance + kWaveVariance * surface.roughness;
    float share = exp(-dot(miss, miss) / variance) / variance;
    return kSunColor * kGlitterBrightness * fresnel(dot(facet, kSunDirection)) * share;
}

void main() {
    float range = length(fromEye);
    vec3 view = fromEye / range;
    Surface surface = surfaceAt(range);

    vec3 water = withReflectedSky(bodyColor(surface, view), surface, view) + glitter(surface, view);
    vec3 horizon = skyColor(normalize(vec3(view.x, 0.0, view.z)));
    fragColor = toDisplay(mix(horizon, water, exp(-range / kHazeDistance)));
}
