#version 440
// A glow round a rounded box centred in the effect: full strength over the
// box, fading out over `glowRadius` beyond it, solid for the first `spread`
// (0 to below 1) of that distance.

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 effectSize;
    vec2 boxHalfSize;
    float boxRadius;
    float glowRadius;
    float spread;
    vec4 color; // premultiplied
};

void main()
{
    vec2 p = (qt_TexCoord0 - 0.5) * effectSize;
    // Signed distance from the box's edge, negative inside.
    vec2 q = abs(p) - boxHalfSize + vec2(boxRadius);
    float outside = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - boxRadius;
    float fade = clamp(outside / glowRadius, 0.0, 1.0);
    float strength = 1.0 - smoothstep(spread, 1.0, fade);
    fragColor = color * (strength * strength) * qt_Opacity;
}
