// The ball impostor: a quad per ball, the sphere ray-cast per pixel, all in world space.
#include <string>

#include "engine/render/internal/gl/GlShaderSource.h"

namespace engine::gl {

// The flat outputs depend on the ball alone, so all four corners must give them the same value.
// vRay stays unnormalised because pos is linear across the quad; unit vectors interpolated between
// corners would bend the rays. In perspective the silhouette is wider than the radius at the
// centre's plane: with r = 3 and d = 5 it reaches 3 * 5 / 4 = 3.75, and the 5% margin makes s
// 3.9375. The 1e-6 floors keep the divisions finite with the eye at the centre or inside the ball.
// For vSkinLod, 512 texels and a ball 128 pixels across give log2(256 / 128) = 1.
const char* const BALL_VS = R"(#version 330 core
layout(location = 0) in vec2 aCorner;
layout(location = 4) in vec4 iCentreRadius;
layout(location = 5) in vec4 iRotation;
layout(location = 6) in vec4 iColor;
uniform mat4 uViewProj;
uniform vec3 uCameraPos;
uniform vec3 uCameraForward;
uniform vec3 uCameraUp;
uniform int uOrtho;
uniform float uPixelScale;  // a pixel's world size: at unit distance, or outright (ortho)
uniform vec4 uViewport;     // x, y, width, height in pixels
uniform mat4 uShadowMatrix;
invariant gl_Position;      // the colour and edge passes must meet exactly
out vec2 vCorner;           // the quad corner scaled so the ball's outline is the unit circle
out vec3 vOrigin;           // where the ray through this pixel starts
out vec3 vRay;              // and which way it goes (not normalised)
flat out vec4 vSphere;      // centre, radius
flat out float vPixel;      // a pixel's world size at the ball
flat out vec2 vInverse;     // 1 / radius, 1 / (2 radius pixel): no divisions per pixel
flat out vec2 vCentrePx;
flat out vec3 vShadowCentre;
flat out vec4 vRotation;
flat out vec4 vColor;
flat out vec3 vHalf0, vHalf1, vHalf2, vHalf3;  // per light, for the whole ball
flat out float vSkinLod;    // the skin's mip level: its texels per pixel across the ball
uniform vec3 uLightDir[4];
uniform vec2 uSkinSize;     // the skin's texels, times its tiling
// The quad lies in the plane through the centre facing the eye and keeps its own depth:
// software GL tests depth before shading only when a shader leaves gl_FragDepth alone,
// and for balls that do not overlap the nearer centre is the ball in front anyway.
void main() {
    vec3 c = iCentreRadius.xyz;
    float r = iCentreRadius.w;
    vec3 pos;
    if (uOrtho == 1) {
        vec3 right = normalize(cross(uCameraForward, uCameraUp));
        pos = c + (right * aCorner.x + cross(right, uCameraForward) * aCorner.y) * r * 1.05;
        vCorner = aCorner * 1.05;
        vOrigin = pos - uCameraForward * (2.0 * r);
        vRay = uCameraForward;
        vPixel = uPixelScale;
    } else {
        // A square across the tangent cone at the centre's distance covers the silhouette.
        vec3 toC = c - uCameraPos;
        float d = length(toC);
        vec3 w = toC / max(d, 1e-6);
        vec3 u = abs(dot(w, uCameraUp)) < 0.99 ? normalize(cross(uCameraUp, w)) : cross(uCameraForward, uCameraUp);
        vec3 v = cross(w, u);
        float s = r * d / sqrt(max(d * d - r * r, 1e-6)) * 1.05;
        pos = c + (u * aCorner.x + v * aCorner.y) * s;
        vCorner = aCorner * (s / r);
        vOrigin = uCameraPos;
        vRay = pos - uCameraPos;
        vPixel = dot(toC, uCameraForward) * uPixelScale;
    }
    vec4 cc = uViewProj * vec4(c, 1.0);
    vCentrePx = uViewport.xy + (cc.xy / cc.w * 0.5 + 0.5) * uViewport.zw;
    vShadowCentre = (uShadowMatrix * vec4(c, 1.0)).xyz * 0.5 + 0.5;
    vec3 eye = uOrtho == 1 ? -uCameraForward : normalize(uCameraPos - c);
    vHalf0 = normalize(eye - uLightDir[0]);
    vHalf1 = normalize(eye - uLightDir[1]);
    vHalf2 = normalize(eye - uLightDir[2]);
    vHalf3 = normalize(eye - uLightDir[3]);
    // Half the skin's width wraps the visible half, 2 r across: texels per pixel there.
    vSkinLod = log2(max(0.5 * uSkinSize.x / max(2.0 * r / vPixel, 1.0), 1e-3));
    vInverse = vec2(1.0 / r, 0.5 / (r * vPixel));
    vSphere = vec4(c, r);
    vRotation = iRotation;
    vColor = iColor;
    gl_Position = uViewProj * vec4(pos, 1.0);
}
)";

static const std::string s_ballFs = std::string(R"(#version 330 core
#define SOFT_TAPS 2
in vec2 vCorner;
in vec3 vOrigin;
in vec3 vRay;
flat in vec4 vSphere;
flat in float vPixel;
flat in vec2 vInverse;
flat in vec2 vCentrePx;
flat in vec3 vShadowCentre;
flat in vec4 vRotation;
flat in vec4 vColor;
flat in vec3 vHalf0, vHalf1, vHalf2, vHalf3;
flat in float vSkinLod;
out vec4 fragColor;
uniform sampler2D uMainTex;
uniform vec4 uTexST;
uniform float uGloss;
uniform vec3 uSpecColor;
uniform vec3 uEmission;
uniform float uSpecK;
uniform int uInterior;
uniform sampler2D uFrame;
uniform mat4 uShadowMatrix;
uniform float uShadowNormalOffset;
)") + LIGHTING_GLSL + R"(
vec3 InvRotate(vec4 q, vec3 v) {
    vec3 qv = -q.xyz;
    vec3 t = 2.0 * cross(qv, v);
    return v + q.w * t + cross(qv, t);
}
void main() {
    vec3 rd = normalize(vRay);
    vec3 oc = vOrigin - vSphere.xyz;
    float b = dot(oc, rd);
    float r2 = vSphere.w * vSphere.w;
    float inside = r2 - max(dot(oc, oc) - b * b, 0.0);  // r^2 less the ray's closest approach^2
#if MODE == 5
    // The shadow map's view is orthographic: the disc is the quad's inscribed circle.
    if (dot(vCorner, vCorner) > 1.0) discard;
    fragColor = vec4(0.0);
#else
    // Near the rim (r^2 - m^2) / 2r is the distance inside it: in pixels, plus a half, the
    // share of the pixel the ball covers.
    float coverage = clamp(inside * vInverse.y + 0.5, 0.0, 1.0);
#if MODE == 6
    if (coverage <= 0.0 || coverage >= 1.0) discard;
    vec2 here = gl_FragCoord.xy;
    vec2 inward = vCentrePx - here;
    ivec2 last = textureSize(uFrame, 0) - 1;
    ivec2 inner = clamp(ivec2(here + inward * (1.5 / max(length(inward), 1e-3))), ivec2(0), last);
    vec3 behind = texelFetch(uFrame, ivec2(here), 0).rgb;
    fragColor = vec4(mix(behind, texelFetch(uFrame, inner, 0).rgb, coverage), 1.0);
#else
    vec3 n = (oc + rd * (-b - sqrt(max(inside, 0.0)))) * vInverse.x;  // unit normal at the hit
    // Without multisampling the partly covered pixels are left to the edge pass.
    if (uInterior == 1 ? coverage < 1.0 : coverage <= 0.0) discard;
#if TEXTURED
    // The skin's detail level is the ball's (set per ball): no derivatives, so no seam
    // where u wraps round, and no per-pixel level to work out.
    vec3 nl = InvRotate(vRotation, n);
    vec2 uv = vec2(atan(nl.z, nl.x) * 0.15915494, 1.0 - acos(clamp(nl.y, -1.0, 1.0)) * 0.31830989);
    vec4 albedo = textureLod(uMainTex, uv * uTexST.xy + uTexST.zw, vSkinLod) * vColor;
#else
    vec4 albedo = vColor;
#endif
    // The shadow lookup at the hit pushed out along the normal, from the centre's.
    vec3 sc = vShadowCentre + mat3(uShadowMatrix) * (n * (0.5 * (vSphere.w + uShadowNormalOffset)));
    vec3 h[4] = vec3[4](vHalf0, vHalf1, vHalf2, vHalf3);
    vec3 col = Shade(albedo.rgb, n, h, sc, uSpecK, uGloss, uSpecColor) + uEmission;
    fragColor = vec4(col, uInterior == 1 ? 1.0 : coverage);  // coverage: turned into samples
#endif
#endif
}
)";
// Points into s_ballFs's own buffer, so that string must outlive every use and never be modified.
// It has to stay below s_ballFs, since initialisers within one source file run from top to bottom.
// Unlike BALL_VS, which is a plain literal ready before any code runs, this pointer is filled in
// during start-up: a static initialiser in another source file that happened to run earlier would
// read null here. Building the shaders after main has begun avoids depending on that order.
const char* const BALL_FS = s_ballFs.c_str();

}  // namespace engine::gl
