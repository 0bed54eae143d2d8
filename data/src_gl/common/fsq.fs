// Shows the still image as it is.

#if __VERSION__ < 130
#define in varying
#define texture texture2D
#define fragColor gl_FragColor
#else
out vec4 fragColor;
#endif

uniform sampler2D srcTex;

in vec2 texCoord;

void main() {
    fragColor = texture(srcTex, texCoord);
}
