// The sky: the daylight, the sun's disc and a layer of thin cloud.

#if __VERSION__ < 130
#define in varying
#define fragColor gl_FragColor
#else
out vec4 fragColor;
#endif

in vec3 viewRay;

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

const float kSunRadius = 0.016;
const float kSunBrightness = 30.0;
const vec3 kCloudColor = vec3(1.8, 1.8, 1.9);
const int kCloudOctaves = 6;

// Needs neither integers, which GLSL 1.10 lacks, nor the sine of a large number, on which drivers disagree.
float hash(vec2 cell) {
    vec2 p = 17.0 * fract(cell * vec2(0.3183099, 0.3678794) + vec2(0.71, 0.113));
    return fract(p.x * p.y * (p.x + p.y));
}

float valueNoise(vec2 p) {
    vec2 cell = floor(p);
    vec2 blend = smoothstep(0.0, 1.0, p - cell);
    return mix(mix(hash(cell), hash(cell + vec2(1.0, 0.0)), blend.x),
               mix(hash(cell + vec2(0.0, 1.0)), hash(cell + vec2(1.0, 1.0)), blend.x), blend.y);
}

// How much of the sky the cloud hides, from 0 to 1. It thins out before it gets too fine for the pixels.
float cloudCover(vec3 direction) {
    const mat2 kNextOctave = mat2(1.7, 1.1, -1.1, 1.7);
    vec2 p = direction.xz / (max(direction.y, 0.0) + 0.08) * vec2(0.9, 1.3) + vec2(7.3, 2.1);
    float density = 0.0;
    float weight = 0.5;
    for (int octave = 0; octave < kCloudOctaves; ++octave) {
        density += weight * valueNoise(p);
        p = kNextOctave * p;
        weight *= 0.55;
    }
    float cover = smoothstep(0.50, 0.92, density);
    return 0.9 * cover * sqrt(cover) * smoothstep(0.01, 0.12, direction.y);
}

void main() {
    vec3 direction = normalize(viewRay);
    float fromSun = distance(direction, kSunDirection);

    vec3 cloud = kCloudColor + kSunColor * 3.0 * exp(-3.5 * fromSun);
    vec3 light = mix(skyColor(direction), cloud, cloudCover(direction));
    light += kSunColor * kSunBrightness * exp(-3.0 * fromSun * fromSun / (kSunRadius * kSunRadius));
    fragColor = toDisplay(light);
}
