/*
 * Holds the GLSL text for meshes, the UI and covers, and turns a ShaderVariant into the
 * preprocessor lines and the number that tell variants apart. One mesh source serves many modes:
 * MODE, SHADOWS, LIGHTS, TEXTURED and HIGHLIGHTS are tested in it but come from Defines(). That
 * text has to be inserted after the #version line, which GLSL requires to come first, and both
 * stages need the same values so that their inputs and outputs match.
 */
#include "engine/render/internal/gl/GlShaderSource.h"

#include <string>

namespace engine::gl {

// Places a vertex with the matrix from attributes 4 to 7, then does whatever lighting the mode can
// afford per vertex. Mode 9 lights the vertex fully but keeps light 0 separate when there are
// shadows, because the pixel must still scale it by ShadowAt(). Mode 2 works out the glass colour,
// where the rim also raises the opacity: alpha 0.2 with rim 0.5 gives 0.2 + 0.5 * 0.8 = 0.6. The
// uv goes through the item's rectangle first and the material's tiling second.
static const std::string s_meshVs = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUV;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 iM0;
layout(location = 5) in vec4 iM1;
layout(location = 6) in vec4 iM2;
layout(location = 7) in vec4 iM3;
layout(location = 8) in vec4 iColor;
uniform mat4 uViewProj;
uniform vec4 uUVRect;
uniform vec4 uTexST;
invariant gl_Position;  // a receiver drawn in two parts meets itself exactly
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUV;
out vec4 vColor;
#if SHADOWS > 0
// Shadow-map coordinates are linear in the position: per vertex, not per pixel.
uniform mat4 uShadowMatrix;
uniform float uShadowNormalOffset;
out vec3 vShadow;
#endif
#if MODE == 2 || MODE == 9
uniform vec3 uLightDir[4];
uniform vec3 uLightColor[4];
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uCameraPos;
#endif
#if MODE == 9
// Lit at the vertices (VertexLighting: flat faces, a broad highlight): what the pixels
// multiply their albedo by, and the highlight they add. Light 0 apart when it casts shadows.
uniform float uGloss;
uniform float uSpecK;
uniform vec3 uSpecColor;
out vec3 vDiffuse;
out vec3 vSpecular;
#if SHADOWS > 0
out vec3 vKeyDiffuse;
out vec3 vKeySpecular;
out float vKeyNdl;
#endif
void VertexLight(vec3 wp, vec3 n) {
    vec3 v = normalize(uCameraPos - wp);
    vDiffuse = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
    vSpecular = vec3(0.0);
#if SHADOWS > 0
    vKeyDiffuse = vKeySpecular = vec3(0.0);
    vKeyNdl = 0.0;
#endif
    for (int i = 0; i < LIGHTS; ++i) {
        float ndl = max(dot(n, -uLightDir[i]), 0.0);
        float lobe = exp2(uSpecK * (min(dot(n, normalize(v - uLightDir[i])), 1.0) - 1.0));
        vec3 diffuse = ndl * uLightColor[i];
        vec3 specular = ndl > 0.0 ? uSpecColor * lobe * uGloss * uLightColor[i] : vec3(0.0);
#if SHADOWS > 0
        if (i == 0) {
            vKeyDiffuse = diffuse;
            vKeySpecular = specular;
            vKeyNdl = ndl;
            continue;
        }
#endif
        vDiffuse += diffuse;
        vSpecular += specular;
    }
}
#endif
#if MODE == 2
// Glass: the tint, light and rim change smoothly over a wall, so they are worked out per
// vertex; only the sharp highlights are per pixel, from per-vertex half vectors.
uniform vec4 uColor;
uniform vec4 uRimColor;
uniform float uRimPower;
out vec4 vGlass;
#if LIGHTS > 0
out vec3 vHalf[LIGHTS];
#endif
void GlassVertex(vec3 wp, vec3 n) {
    vec3 v = normalize(uCameraPos - wp);
    if (dot(n, v) < 0.0) n = -n;  // the side facing the eye, as its pixels will see it
    vec4 base = uColor * aColor * iColor;
    float fres = pow(max(1.0 - clamp(dot(n, v), 0.0, 1.0), 1e-4), uRimPower);
    vec3 col = base.rgb * mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
#if LIGHTS > 0
    for (int i = 0; i < LIGHTS; ++i) {
        col += base.rgb * max(dot(n, -uLightDir[i]), 0.0) * 0.35 * uLightColor[i];
        vHalf[i] = normalize(v - uLightDir[i]);
    }
#endif
    float rim = fres * uRimColor.a;
    vGlass = vec4(mix(col, uRimColor.rgb, rim), clamp(base.a + rim * (1.0 - base.a), 0.0, 1.0));
}
#endif
void main() {
    mat4 m = mat4(iM0, iM1, iM2, iM3);
    vec4 w = m * vec4(aPos, 1.0);
    vWorld = w.xyz;
    vNormal = mat3(m) * aNormal;
    vUV = (uUVRect.xy + aUV * uUVRect.zw) * uTexST.xy + uTexST.zw;
    vColor = aColor * iColor;
#if SHADOWS > 0
    vShadow = (uShadowMatrix * vec4(w.xyz + normalize(vNormal) * uShadowNormalOffset, 1.0)).xyz * 0.5 + 0.5;
#endif
#if MODE == 2
    GlassVertex(w.xyz, normalize(vNormal));
#elif MODE == 9
    VertexLight(w.xyz, normalize(vNormal));
#endif
    gl_Position = uViewProj * w;
}
)";
// Points into the string above, which is initialised first because it is defined first in the same
// file. Both are set at start-up, so static initialisers elsewhere must not read this pointer.
const char* const MESH_VS = s_meshVs.c_str();

// MODE selects the output. Mode 5 writes zero, 1 is unlit, 3 keeps its alpha and discards almost
// invisible pixels, 2 is glass, 9 uses the vertex lighting, 8 gives light 0 alone, and the
// remaining modes take the full Shade(). Mode 7 outputs the part of the stored key light that
// shadow removes: key 0.8 with ShadowAt() at 0.25 gives 0.6. It fetches that key by pixel
// position, so the layer must match the target pixel for pixel.
static const std::string s_meshFs = std::string(R"(#version 330 core
#ifndef SOFT_TAPS
#define SOFT_TAPS 4
#endif
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUV;
in vec4 vColor;
out vec4 fragColor;
uniform sampler2D uMainTex;
uniform vec4 uColor;
uniform float uGloss;
uniform vec3 uSpecColor;
uniform vec3 uEmission;
uniform vec4 uRimColor;
uniform float uRimPower;
uniform int uSoftDisc;
uniform float uSpecK;
uniform sampler2D uLayerKey;
#if SHADOWS > 0
in vec3 vShadow;
#else
const vec3 vShadow = vec3(0.0);
#endif
)") + LIGHTING_GLSL + R"(
#if MODE == 9
in vec3 vDiffuse;
in vec3 vSpecular;
#if SHADOWS > 0
in vec3 vKeyDiffuse;
in vec3 vKeySpecular;
in float vKeyNdl;
#endif
vec3 VertexLit(vec3 albedo) {
    vec3 col = albedo * vDiffuse + vSpecular;
#if SHADOWS > 0
    col += (albedo * vKeyDiffuse + vKeySpecular) * ShadowAt(vShadow, vKeyNdl);
#endif
    return col;
}
#endif
#if MODE == 2
in vec4 vGlass;
#if LIGHTS > 0
in vec3 vHalf[LIGHTS];
#endif
#if LIGHTS > 0
float GlassHighlight(int i, vec3 n) {
    return Lobe(dot(n, vHalf[i]), 230.8) * 1.4 * dot(uLightColor[i], vec3(0.333));
}
#endif
vec4 Glass(vec4 tex, vec3 n) {
    float highlight = 0.0;
#if HIGHLIGHTS
#if LIGHTS > 0
    highlight += GlassHighlight(0, n);
#endif
#if LIGHTS > 1
    highlight += GlassHighlight(1, n);
#endif
#if LIGHTS > 2
    highlight += GlassHighlight(2, n);
#endif
#if LIGHTS > 3
    highlight += GlassHighlight(3, n);
#endif
#endif
    vec4 g = vGlass * tex;
    return vec4(g.rgb + vec3(highlight), clamp(g.a + highlight, 0.0, 1.0));
}
#endif
void main() {
#if MODE == 5
    fragColor = vec4(0.0);
#else
#if TEXTURED
    vec4 tex = texture(uMainTex, vUV);
#else
    vec4 tex = vec4(1.0);
#endif
#if MODE == 3
    if (uSoftDisc == 1) {  // particles without a texture: a round, soft-edged dot
        float d = length(vUV * 2.0 - 1.0);
        tex = vec4(1.0, 1.0, 1.0, 1.0 - smoothstep(0.55, 1.0, d));
    }
#endif
    vec4 base = tex * uColor * vColor;
#if MODE == 1
    fragColor = vec4(base.rgb + uEmission, 1.0);
#elif MODE == 3
    if (base.a < 0.004) discard;
    fragColor = base;
#elif MODE == 9
    fragColor = vec4(VertexLit(base.rgb) + uEmission, 1.0);
#else
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
#if MODE == 2
    fragColor = Glass(tex, n);
#elif MODE == 7
    vec3 key = texelFetch(uLayerKey, ivec2(gl_FragCoord.xy), 0).rgb;
    fragColor = vec4(key * (1.0 - ShadowAt(vShadow, max(dot(n, -uLightDir[0]), 0.0))), 0.0);
#elif MODE == 8
    vec3 h[4];
    HalfVectors(normalize(uCameraPos - vWorld), h);
    fragColor = vec4(LightTerm(0, base.rgb, n, h[0], uSpecK, uGloss, uSpecColor), 1.0);
#else
    vec3 h[4];
    HalfVectors(normalize(uCameraPos - vWorld), h);
    fragColor = vec4(Shade(base.rgb, n, h, vShadow, uSpecK, uGloss, uSpecColor) + uEmission, 1.0);
#endif
#endif
#endif
}
)";
// LIGHTING_GLSL is spliced in after the uniforms and vShadow and before the mode code, since GLSL
// needs names declared before use. The constant vShadow lets variants without shadows call Shade()
// with the same arguments.
const char* const MESH_FS = s_meshFs.c_str();

// Maps positions from 0..uScreen to clip space -1..1 without flipping y, so y = 0 is the bottom
// edge of the viewport. On a screen 1920 wide, x = 960 lands at 0.
const char* const UI_VS = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUV;
out vec4 vColor;
void main() {
    vUV = aUV;
    vColor = aColor;
    gl_Position = vec4(aPos / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Multiplies the texture by the vertex colour. An Alpha8 texture from GlResources samples as white
// with its value in alpha, so it takes on the vertex colour with that coverage.
const char* const UI_FS = R"(#version 330 core
in vec2 vUV;
in vec4 vColor;
out vec4 fragColor;
uniform sampler2D uTex;
void main() { fragColor = texture(uTex, vUV) * vColor; }
)";

// Uses the same mapping as UI_VS, so cover shapes are given in the units of uScreen too.
const char* const COVER_VS = R"(#version 330 core
layout(location = 0) in vec2 aPos;
uniform vec2 uScreen;
void main() { gl_Position = vec4(aPos / uScreen * 2.0 - 1.0, 0.0, 1.0); }
)";

// Declares no output, so only depth or stencil can come from a cover. Colour writes need to be off
// while it draws, because the colour would be undefined.
const char* const COVER_FS = R"(#version 330 core
void main() {}
)";

// Booleans are written as 0 or 1 for the #if tests, and the final newline keeps the shader text
// that follows off the last define. `ball` is not written: variants differing only in it give the
// same text and are told apart by Index().
std::string ShaderVariant::Defines() const {
    return "#define MODE " + std::to_string(mode) + "\n#define SHADOWS " + std::to_string(shadows) +
           "\n#define LIGHTS " + std::to_string(lights) + "\n#define TEXTURED " +
           std::to_string(int(textured)) + "\n#define HIGHLIGHTS " + std::to_string(int(highlights)) + "\n";
}

// Packs the fields as digits of a mixed-base number, unique while mode is below 16, shadows below
// 3 and lights below 5. No ball, mode 2, shadows 1, 4 lights, textured, no highlights runs 2, 7,
// 39, 79, 158. The highest index is 1919. Lights at 5 would collide with the next shadows value,
// so a wider range needs a larger factor here and in any table sized by it.
int ShaderVariant::Index() const {
    return ((((int(ball) * 16 + mode) * 3 + shadows) * 5 + lights) * 2 + int(textured)) * 2 + int(highlights);
}

}  // namespace engine::gl
