// The still image's quad, which arrives in clip space.

// Without a version line from the program builder this is GLSL 1.10, which has older words for the same things.
#if __VERSION__ < 130
#define in attribute
#define out varying
#endif

in vec3 in_Position;
in vec2 in_TexCoord;

out vec2 texCoord;

void main() {
    texCoord = in_TexCoord;
    gl_Position = vec4(in_Position, 1.0);
}
