/*
 * Holds the GLSL text for three programs: meshes, balls ray-cast on flat quads, and the overlay.
 * The mesh and ball fragment stages splice in one lighting block, so both shade alike. The MODE
 * and SHADOWS defines cut each text down to one variant. In that block a point outside the shadow
 * map counts as lit, and the five soft taps weigh 0.28 + 4 * 0.18 = 1, so full light stays full.
 * Attribute locations must match the vertex arrays set up in the backend.
 */
#include "engine/render/gl/GlShaderSource.h"

#include <string>

namespace engine::gl {
namespace {

// Lights, ambient and the shadow map, shared by the mesh and ball programs.
const char* const LIGHTING_GLSL = R"(
uniform int uLightCount;
uniform vec3 uLightDir[4];
uniform vec3 uLightColor[4];
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uCameraPos;
uniform int uShadowLight;
uniform mat4 uShadowMatrix;
uniform sampler2DShadow uShadowMap;
uniform int uShadowSoft;
uniform float uShadowStrength;
uniform vec2 uShadowTexel;
uniform float uShadowNormalOffset;
uniform float uShadowBias;

#if SHADOWS > 0
float ShadowAt(vec3 wp, vec3 n, float ndl) {
    vec4 sp = uShadowMatrix * vec4(wp + n * uShadowNormalOffset, 1.0);
    vec3 c = sp.xyz / sp.w * 0.5 + 0.5;
    if (c.x <= 0.0 || c.x >= 1.0 || c.y <= 0.0 || c.y >= 1.0 || c.z >= 1.0) return 1.0;
    float ref = c.z - uShadowBias * (1.0 + 3.0 * (1.0 - ndl));
    float s;
#if SHADOWS == 2
    {
        vec2 d = uShadowTexel * 1.6;
        s = texture(uShadowMap, vec3(c.xy, ref)) * 0.28;
        s += texture(uShadowMap, vec3(c.xy + vec2(d.x, d.y), ref)) * 0.18;
        s += texture(uShadowMap, vec3(c.xy + vec2(-d.x, d.y), ref)) * 0.18;
        s += texture(uShadowMap, vec3(c.xy + vec2(d.x, -d.y), ref)) * 0.18;
        s += texture(uShadowMap, vec3(c.xy + vec2(-d.x, -d.y), ref)) * 0.18;
    }
#else
    s = texture(uShadowMap, vec3(c.xy, ref));
#endif
    return mix(1.0, s, uShadowStrength);
}
#endif

vec3 Ambient(vec3 n) { return mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5); }

vec3 Shade(vec3 albedo, vec3 n, vec3 wp, float gloss, vec3 specColor) {
    vec3 v = normalize(uCameraPos - wp);
    vec3 col = albedo * Ambient(n);
    float power = exp2(gloss * 10.0 + 1.0);
    // The one shadow lookup happens outside the light loop (cheaper on software GL).
    float shadow = 1.0;
#if SHADOWS > 0
    shadow = ShadowAt(wp, n, max(dot(n, -uLightDir[uShadowLight]), 0.0));
#endif
    for (int i = 0; i < uLightCount; ++i) {
        vec3 l = -uLightDir[i];
        float ndl = max(dot(n, l), 0.0);
        float sh = i == uShadowLight ? shadow : 1.0;
        vec3 h = normalize(l + v);
        float spec = ndl > 0.0 ? pow(max(dot(n, h), 0.0), power) * gloss : 0.0;
        col += (albedo * ndl + specColor * spec) * uLightColor[i] * sh;
    }
    return col;
}
)";

}  // namespace

// The model matrix arrives as four columns in attributes 4 to 7, either per instance or as
// constants. Texture coordinates go through the sprite rectangle first and the material's tiling
// second: 0.5 in a rectangle starting at 0.25 with width 0.5 gives 0.5, and a tiling of 2 with
// offset 0.1 makes it 1.1. The normal leaves unnormalised, as the fragment stage normalises it
// after interpolation.
const char* const MESH_VS = R"(#version 330 core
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
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUV;
out vec4 vColor;
void main() {
    mat4 m = mat4(iM0, iM1, iM2, iM3);
    vec4 w = m * vec4(aPos, 1.0);
    vWorld = w.xyz;
    vNormal = mat3(m) * aNormal;
    vUV = (uUVRect.xy + aUV * uUVRect.zw) * uTexST.xy + uTexST.zw;
    vColor = aColor * iColor;
    gl_Position = uViewProj * w;
}
)";

// Mode 5 writes a dummy colour, since the depth is what counts there. Mode 3 drops alpha below
// 0.004, about one step of an 8-bit channel. Normals are flipped on back faces so that both sides
// of a surface light properly, which relies on the front-face setting. In Glass() the rim grows as
// the surface turns edge-on: a facing of 0.5 with power 3 and rim alpha 0.6 gives 0.075, raising a
// base alpha of 0.2 to 0.26. Highlights add to alpha too, so they stay visible on clear glass.
static const std::string s_meshFs = std::string(R"(#version 330 core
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
)") + LIGHTING_GLSL + R"(
vec4 Glass(vec4 base, vec3 n, vec3 wp) {
    vec3 v = normalize(uCameraPos - wp);
    float ndv = clamp(abs(dot(n, v)), 0.0, 1.0);
    float fres = pow(1.0 - ndv, uRimPower);
    vec3 col = base.rgb * Ambient(n);
    float spec = 0.0;
    for (int i = 0; i < uLightCount; ++i) {
        vec3 l = -uLightDir[i];
        col += base.rgb * max(dot(n, l), 0.0) * 0.35 * uLightColor[i];
        vec3 h = normalize(l + v);
        spec += pow(max(dot(n, h), 0.0), 160.0) * 1.4 * dot(uLightColor[i], vec3(0.333));
    }
    float rim = fres * uRimColor.a;
    vec3 rgb = mix(col, uRimColor.rgb, rim) + vec3(spec);
    float a = clamp(base.a + rim * (1.0 - base.a) + spec, 0.0, 1.0);
    return vec4(rgb, a);
}
void main() {
#if MODE == 5
    fragColor = vec4(0.0);
#else
    vec4 tex = texture(uMainTex, vUV);
    if (uSoftDisc == 1) {
        float d = length(vUV * 2.0 - 1.0);
        tex = vec4(1.0, 1.0, 1.0, 1.0 - smoothstep(0.55, 1.0, d));
    }
    vec4 base = tex * uColor * vColor;
#if MODE == 1
    fragColor = vec4(base.rgb + uEmission, 1.0);
#elif MODE == 3
    if (base.a < 0.004) discard;
    fragColor = base;
#else
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
#if MODE == 2
    fragColor = Glass(base, n, vWorld);
#else
    fragColor = vec4(Shade(base.rgb, n, vWorld, uGloss, uSpecColor) + uEmission, 1.0);
#endif
#endif
#endif
}
)";
// Points into the string above, which must therefore never change. Both are filled during
// start-up, so a static initialiser in another file cannot count on them.
const char* const MESH_FS = s_meshFs.c_str();

// Places a quad in view space, where the camera is the origin, large enough to cover the ball's
// outline. In perspective the outline is wider than the radius: radius 1 at distance 2 needs 2 /
// sqrt(3), about 1.155, and the 5% margin makes it 1.212, leaving room for edge pixels. When the
// ball is almost straight above or below, the cross product with the up axis would collapse, so
// the x axis is used. The flat outputs are equal at all four corners.
const char* const BALL_VS = R"(#version 330 core
layout(location = 0) in vec2 aCorner;
layout(location = 4) in vec4 iCentreRadius;
layout(location = 5) in vec4 iRotation;
layout(location = 6) in vec4 iColor;
uniform mat4 uView;
uniform mat4 uProj;
uniform int uOrtho;
out vec3 vViewPos;
flat out vec3 vCentre;
flat out float vRadius;
flat out vec4 vRotation;
flat out vec4 vColor;
void main() {
    vec3 c = (uView * vec4(iCentreRadius.xyz, 1.0)).xyz;
    float r = iCentreRadius.w;
    vec3 pos;
    if (uOrtho == 1) {
        pos = c + vec3(aCorner * r * 1.05, r);
    } else {
        // A square across the tangent cone at the centre's distance covers the silhouette.
        float d = length(c);
        vec3 w = c / max(d, 1e-6);
        vec3 u = abs(w.y) < 0.99 ? normalize(cross(w, vec3(0.0, 1.0, 0.0))) : vec3(1.0, 0.0, 0.0);
        vec3 v = cross(u, w);
        float s = r * d / sqrt(max(d * d - r * r, 1e-6)) * 1.05;
        pos = c + (u * aCorner.x + v * aCorner.y) * s;
    }
    vViewPos = pos;
    vCentre = c;
    vRadius = r;
    vRotation = iRotation;
    vColor = iColor;
    gl_Position = uProj * vec4(pos, 1.0);
}
)";

// Intersects the pixel's ray with the sphere and writes the hit's depth, so balls meet other
// geometry as solids. The edge distance is in pixels: 0 gives a coverage of 0.5, and -0.5 gives
// none. Clamping h at zero gives rays that just miss a point to shade. The inverse rotation, which
// needs a unit quaternion, turns the normal into the ball's frame so the texture rolls along. Of
// two u values half a turn apart the smaller derivative is taken; otherwise the wrap from 1 to 0
// would pick a coarse mip and show a seam.
static const std::string s_ballFs = std::string(R"(#version 330 core
in vec3 vViewPos;
flat in vec3 vCentre;
flat in float vRadius;
flat in vec4 vRotation;
flat in vec4 vColor;
out vec4 fragColor;
uniform mat4 uProj;
uniform mat4 uInvView;
uniform int uOrtho;
uniform sampler2D uMainTex;
uniform vec4 uTexST;
uniform float uGloss;
uniform vec3 uSpecColor;
uniform vec3 uEmission;
uniform int uCoverage;
)") + LIGHTING_GLSL + R"(
vec3 InvRotate(vec4 q, vec3 v) {
    vec3 qv = -q.xyz;
    vec3 t = 2.0 * cross(qv, v);
    return v + q.w * t + cross(qv, t);
}
void main() {
    vec3 ro = uOrtho == 1 ? vec3(vViewPos.xy, vCentre.z + vRadius * 2.0) : vec3(0.0);
    vec3 rd = uOrtho == 1 ? vec3(0.0, 0.0, -1.0) : normalize(vViewPos);
    vec3 oc = ro - vCentre;
    float b = dot(oc, rd);
    float miss = sqrt(max(dot(oc, oc) - b * b, 0.0));  // closest approach of the ray
    float edge = (vRadius - miss) / max(fwidth(miss), 1e-6);
    float coverage = clamp(edge + 0.5, 0.0, 1.0);
    float h = max(vRadius * vRadius - miss * miss, 0.0);
    float t = -b - sqrt(h);
    vec3 hit = ro + rd * t;
    vec3 nView = normalize(hit - vCentre);
    vec4 clip = uProj * vec4(hit, 1.0);
    gl_FragDepth = clip.z / clip.w * 0.5 + 0.5;
#if MODE == 5
    if (edge < 0.0) discard;
    fragColor = vec4(0.0);
#else

    vec3 wp = (uInvView * vec4(hit, 1.0)).xyz;
    vec3 n = normalize(mat3(uInvView) * nView);
    vec3 nl = InvRotate(vRotation, n);
    float u = atan(nl.z, nl.x) * 0.15915494;
    float v = 1.0 - acos(clamp(nl.y, -1.0, 1.0)) * 0.31830989;
    float u1 = fract(u), u2 = fract(u + 0.5) - 0.5;
    float dux = abs(dFdx(u1)) < abs(dFdx(u2)) ? dFdx(u1) : dFdx(u2);
    float duy = abs(dFdy(u1)) < abs(dFdy(u2)) ? dFdy(u1) : dFdy(u2);
    vec2 uv = vec2(u1, v) * uTexST.xy + uTexST.zw;
    vec2 gx = vec2(dux, dFdx(v)) * uTexST.xy, gy = vec2(duy, dFdy(v)) * uTexST.xy;
    if (uCoverage == 1 ? coverage <= 0.0 : edge < 0.0) discard;
    vec4 albedo = textureGrad(uMainTex, uv, gx, gy) * vColor;
    vec3 col = Shade(albedo.rgb, n, wp, uGloss, uSpecColor) + uEmission;
    fragColor = vec4(col, uCoverage == 1 ? coverage : 1.0);
#endif
}
)";
const char* const BALL_FS = s_ballFs.c_str();

// Maps pixels to clip space without flipping y, so y = 0 is the bottom edge: on a screen 1920
// wide, x = 0 becomes -1, 960 becomes 0 and 1920 becomes 1.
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

// Alpha is multiplied along with the colour and nothing is discarded, so transparency depends on
// the blend state set by the caller.
const char* const UI_FS = R"(#version 330 core
in vec2 vUV;
in vec4 vColor;
out vec4 fragColor;
uniform sampler2D uTex;
void main() { fragColor = texture(uTex, vUV) * vColor; }
)";

}  // namespace engine::gl
