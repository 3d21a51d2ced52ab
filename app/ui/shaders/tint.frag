#version 440
// The opaque parts of `source` filled with one colour.

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec4 color; // premultiplied, as colours reach a shader
};

layout(binding = 1) uniform sampler2D source;

void main()
{
    fragColor = color * texture(source, qt_TexCoord0).a * qt_Opacity;
}
