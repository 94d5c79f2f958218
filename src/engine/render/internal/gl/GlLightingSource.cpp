#include "engine/render/internal/gl/GlShaderSource.h"

namespace engine::gl {

// LIGHTS (how many lights) is a define so the light loop unrolls: software GL runs shaders
// on vectors of pixels, and a loop over a uniform count costs a lot more there than
// straight code. With SHADOWS > 0 light 0 casts the shadows; callers hand Shade() the point's
// shadow-map coordinates (the vertex stage works them out where it can).
const char* const LIGHTING_GLSL = R"(
uniform vec3 uLightDir[4];
uniform vec3 uLightColor[4];
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uCameraPos;
uniform sampler2DShadow uShadowMap;
uniform float uShadowStrength;
uniform float uShadowBias;

#if SHADOWS > 0
uniform vec2 uShadowTexel;
// The map compares with linear filtering for soft shadows (2x2 texels blended in one
// lookup), nearest for hard ones. Soft shadows take SOFT_TAPS such lookups a texel apart
// for a wider, smooth edge: four on meshes (the table's long shadow edge shows every step),
// two on balls (whose shading costs most). Outside the light's view is lit: the map's
// border reads "lit" beside it and step() takes what lies beyond its far plane, no branch.
float ShadowAt(vec3 c, float ndl) {
    float ref = c.z - uShadowBias * (1.0 + 3.0 * (1.0 - ndl));
#if SHADOWS == 2 && SOFT_TAPS == 4
    vec2 d = uShadowTexel * 0.7;
    float s = texture(uShadowMap, vec3(c.xy + vec2(d.x, d.y), ref));
    s += texture(uShadowMap, vec3(c.xy + vec2(-d.x, d.y), ref));
    s += texture(uShadowMap, vec3(c.xy + vec2(d.x, -d.y), ref));
    s += texture(uShadowMap, vec3(c.xy - d, ref));
    s *= 0.25;
#elif SHADOWS == 2 && SOFT_TAPS == 2
    vec2 d = uShadowTexel * vec2(0.7, -0.7);
    float s = 0.5 * (texture(uShadowMap, vec3(c.xy + d, ref)) + texture(uShadowMap, vec3(c.xy - d, ref)));
#else
    float s = texture(uShadowMap, vec3(c.xy, ref));
#endif
    return mix(1.0, max(s, step(1.0, c.z)), uShadowStrength);
}
#endif

vec3 Ambient(vec3 n) { return mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5); }

// The Blinn-Phong lobe x^p as exp2(k (x - 1)), k = p / ln 2: the same peak and width for
// the sharp highlights we use, one exp2 instead of pow's log2 and exp2.
float Lobe(float x, float k) { return exp2(k * (min(x, 1.0) - 1.0)); }

// Light i with the half vector `h` between it and the eye.
vec3 LightTerm(int i, vec3 albedo, vec3 n, vec3 h, float k, float gloss, vec3 specColor) {
    float ndl = max(dot(n, -uLightDir[i]), 0.0);
    float specular = ndl > 0.0 ? Lobe(dot(n, h), k) * gloss : 0.0;
    return (albedo * ndl + specColor * specular) * uLightColor[i];
}

// `h` holds each light's half vector (the mesh program works them out per pixel, a ball
// once: it spans too small an angle for the eye's direction to change over it); `k` is
// the highlight's lobe constant; `sc` the shadow-map coordinates (unused without SHADOWS).
vec3 Shade(vec3 albedo, vec3 n, vec3 h[4], vec3 sc, float k, float gloss, vec3 specColor) {
    vec3 col = albedo * Ambient(n);
#if LIGHTS > 0
    vec3 key = LightTerm(0, albedo, n, h[0], k, gloss, specColor);
#if SHADOWS > 0
    key *= ShadowAt(sc, max(dot(n, -uLightDir[0]), 0.0));
#endif
    col += key;
#endif
#if LIGHTS > 1
    col += LightTerm(1, albedo, n, h[1], k, gloss, specColor);
#endif
#if LIGHTS > 2
    col += LightTerm(2, albedo, n, h[2], k, gloss, specColor);
#endif
#if LIGHTS > 3
    col += LightTerm(3, albedo, n, h[3], k, gloss, specColor);
#endif
    return col;
}

// The half vectors for a surface seen along `v` (towards the eye).
void HalfVectors(vec3 v, out vec3 h[4]) {
    for (int i = 0; i < 4; ++i) h[i] = i < LIGHTS ? normalize(v - uLightDir[i]) : vec3(0.0, 1.0, 0.0);
}
)";

}  // namespace engine::gl
