/*
 * Holds the GLSL text of the renderer and, for the shaders a material can name, the table of
 * properties each one reads. A lit fragment shader is kLightingCommon followed by a body, so the
 * body can use the helpers and uniforms declared before it. FindShader looks up the named shaders,
 * while the shadow and canvas sources are plain strings used by name. The texts carry no version
 * line or default float precision, because GlProgram::Build puts those in front along with the
 * defines. Uniforms starting with u_ are set by the renderer; in the named shaders, those starting
 * with an underscore are filled from the property table.
 */
#include "platform/render/gl/GlShaderSources.h"

namespace bw::gl {

namespace {

// The vertex attributes of every mesh; the locations match GlMeshCache.
#define BW_MESH_ATTRIBUTES                       \
    "layout(location = 0) in vec3 a_position;\n" \
    "layout(location = 1) in vec3 a_normal;\n"   \
    "layout(location = 2) in vec2 a_uv;\n"       \
    "layout(location = 3) in vec4 a_color;\n"
// What the surface vertex shader hands every surface fragment shader.
#define BW_SURFACE_INPUTS   \
    "in vec3 v_worldPos;\n" \
    "in vec3 v_normal;\n"   \
    "in vec2 v_uv;\n"       \
    "in vec4 v_color;\n"

// Shared by every surface shader.
const char* const kSurfaceVertex = BW_MESH_ATTRIBUTES R"(
uniform mat4 u_viewProj;
out vec3 v_worldPos;
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_color;
#ifdef BW_BATCHED
// Many small meshes in one draw: each vertex names its member, whose row of u_poses holds the model
// matrix (texels 0-3) and the normal matrix (texels 4-6).
layout(location = 4) in float a_member;
uniform highp sampler2D u_poses;
#define MEMBER_TEXEL(i) texelFetch(u_poses, ivec2(i, int(a_member)), 0)
#define MODEL mat4(MEMBER_TEXEL(0), MEMBER_TEXEL(1), MEMBER_TEXEL(2), MEMBER_TEXEL(3))
#define NORMAL_MATRIX mat3(MEMBER_TEXEL(4).xyz, MEMBER_TEXEL(5).xyz, MEMBER_TEXEL(6).xyz)
#else
uniform mat4 u_model;
uniform mat3 u_normalMatrix;
#define MODEL u_model
#define NORMAL_MATRIX u_normalMatrix
#endif
void main() {
    vec4 world = MODEL * vec4(a_position, 1.0);
    v_worldPos = world.xyz;
    v_normal = NORMAL_MATRIX * a_normal;
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = u_viewProj * world;
}
)";

// Lighting helpers for lit surfaces: colours arrive as sRGB and are lit in linear space.
const char* const kLightingCommon = BW_SURFACE_INPUTS R"(
precision highp sampler2DShadow;
out vec4 fragColor;
uniform vec3 u_cameraPos;
uniform vec3 u_sunDir;
uniform vec3 u_sunColor;
uniform vec3 u_ambientTop;
uniform vec3 u_ambientHorizon;
uniform vec3 u_ambientGround;
uniform vec3 u_skyTop;
uniform vec3 u_skyHorizon;
uniform vec3 u_skyGround;
uniform float u_reflectionIntensity;
uniform vec3 u_fog;  // enabled, start, end
uniform vec3 u_fogColor;
uniform sampler2DShadow u_shadowMap;
uniform mat4 u_shadowMatrix;
uniform vec4 u_shadowParams;  // strength, depth bias, filter radius in uv, enabled
uniform float u_shadowNormalOffset;  // world units: a texel or two, against acne on curved surfaces
uniform float u_receiveShadows;
uniform samplerCube u_envMap;  // the reflection probe, its faces in the map's frame: z turned round
uniform float u_envMapOn;
uniform float u_envMaxLod;
uniform float _gameTime;

vec3 ToLinear(vec3 c) { return pow(max(c, 0.0), vec3(2.2)); }
vec3 ToGamma(vec3 c) { return pow(max(c, 0.0), vec3(1.0 / 2.2)); }
// Linear light to the screen: a little exposure, a soft shoulder for the highlights, then a gentle S-curve and
// a touch of colour, so the toys keep their depth instead of washing out in the sky's bright ambient light.
const float kExposure = 1.0;
const float kShoulder = 0.12;
const float kContrast = 0.7;
const float kSaturation = 1.15;
vec3 ToDisplay(vec3 c) {
    c *= kExposure;
    c = c / (1.0 + c * kShoulder);
    vec3 g = clamp(ToGamma(c), 0.0, 1.0);
    g = mix(g, g * g * (3.0 - 2.0 * g), kContrast);
    float luma = dot(g, vec3(0.299, 0.587, 0.114));
    return clamp(mix(vec3(luma), g, kSaturation), 0.0, 1.0);
}

vec3 Gradient(vec3 dir, vec3 top, vec3 horizon, vec3 ground) {
    float t = clamp(dir.y, -1.0, 1.0);
    if (t >= 0.0) return mix(horizon, top, pow(t, 0.6));
    return mix(horizon, ground, pow(-t, 0.5));
}
vec3 SkyAt(vec3 dir) { return ToLinear(Gradient(dir, u_skyTop, u_skyHorizon, u_skyGround)); }
vec3 AmbientAt(vec3 n) { return ToLinear(Gradient(n, u_ambientTop, u_ambientHorizon, u_ambientGround)); }

// What a surface mirrors along r: the probe's capture, blurred with roughness, or the sky gradient.
vec3 Reflection(vec3 r, vec3 n, float roughness) {
    float k = roughness * roughness;
    if (u_envMapOn < 0.5) return mix(SkyAt(r), SkyAt(n), k);
    vec3 d = normalize(mix(r, n, k));
    return ToLinear(textureLod(u_envMap, vec3(d.x, d.y, -d.z), sqrt(roughness) * u_envMaxLod).rgb);
}

const vec2 kPoisson[8] = vec2[8](vec2(-0.613, 0.617), vec2(0.170, -0.040), vec2(-0.299, -0.791),
    vec2(0.645, 0.493), vec2(-0.651, -0.018), vec2(0.421, -0.677), vec2(-0.122, 0.321), vec2(0.880, -0.130));

// 1 lit, 0 fully shadowed. Beyond the map's far plane counts as behind every caster.
float Shadow(vec3 n, float ndl) {
    if (u_shadowParams.w < 0.5 || u_receiveShadows < 0.5) return 1.0;
    float slope = 1.0 - clamp(ndl, 0.0, 1.0);
    vec4 shadowPos = u_shadowMatrix * vec4(v_worldPos + n * u_shadowNormalOffset * (0.5 + slope), 1.0);
    vec3 p = shadowPos.xyz / shadowPos.w;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0) return 1.0;
    float bias = u_shadowParams.y * (1.0 + 2.0 * slope);
    float depth = min(p.z, 1.0) - bias;
    float radius = u_shadowParams.z;
    float lit = 0.0;
#ifdef BW_LOW_TIER
    const int kTaps = 4;
#else
    const int kTaps = 8;
#endif
    for (int i = 0; i < kTaps; ++i) lit += texture(u_shadowMap, vec3(p.xy + kPoisson[i] * radius, depth));
    return mix(1.0, lit / float(kTaps), u_shadowParams.x);
}

vec3 ApplyFog(vec3 color) {
    if (u_fog.x < 0.5) return color;
    float d = length(v_worldPos - u_cameraPos);
    float f = clamp((d - u_fog.y) / max(u_fog.z - u_fog.y, 0.001), 0.0, 1.0);
    return mix(color, ToLinear(u_fogColor), f);
}

float Hash(vec3 p) {
    p = fract(p * 0.3183099 + 0.1);
    p *= 17.0;
    return fract(p.x * p.y * p.z * (p.x + p.y + p.z));
}

// Microfacet distribution (GGX) of the sun's highlight.
float Highlight(float ndh, float roughness) {
    float a = roughness * roughness;
    float a2 = a * a;
    float d = ndh * ndh * (a2 - 1.0) + 1.0;
    return a2 / (3.14159 * d * d);
}

vec3 SurfaceNormal() {
    vec3 n = normalize(v_normal);
    return gl_FrontFacing ? n : -n;
}
)";

// Works in linear light from base colour to fog, and ToDisplay converts at the very end; a term
// added after that would be in the wrong space. The wrap softens the sun's edge: at _Translucency
// 0 it is 0.25, so a surface edge-on to the sun still gets 0.25 / 1.25 = 0.2 of its light, and at
// 1 it gets 0.75 / 1.75, about 0.43. Highlight and shadow use the unwrapped ndlRaw. The roughness
// floor of 0.08 keeps Highlight from dividing by zero. The low tier's #undef lines must stay above
// the blocks they switch off.
const char* const kStandardBody = R"(
uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform float _Metallic;
uniform float _Glossiness;
uniform float _Reflectivity;  // share of the sky mirrored at every angle: still water, polished stone
uniform vec4 _EmisColor;
uniform vec4 _RimColor;
uniform float _RimPower;
uniform float _Translucency;
uniform vec4 _TranslucencyColor;
uniform vec4 _SparkleColor;
uniform float _SparkleDensity;
uniform sampler2D _BumpMap;
uniform float _BumpScale;
uniform sampler2D _WaveTex;  // _WAVES: noise whose two channels ripple the surface as they drift
uniform float _WaveStrength;
uniform sampler2D _RefractTex;  // bends what the surface mirrors, by _Refraction
uniform float _Refraction;
uniform float _ReflectionBlur;  // the mirror at least this rough
#ifdef _PLANAR_REFLECTION
uniform mat4 u_viewProj;
uniform sampler2D _ReflectionTex;
uniform float _ReflectionWaves;

// What the surface mirrors at this pixel: the picture drawn from the mirrored view, at the same place on
// the screen, wobbled by the waves.
vec3 MirroredScene() {
    vec4 clip = u_viewProj * vec4(v_worldPos, 1.0);
    vec2 uv = clip.xy / clip.w * 0.5 + 0.5;
    uv += _ReflectionWaves * 0.006 *
          vec2(sin(v_worldPos.x * 9.0 + _gameTime * 2.1), sin(v_worldPos.z * 7.0 - _gameTime * 1.7));
    return ToLinear(texture(_ReflectionTex, uv).rgb);
}
#endif

// Low tier surfaces keep their colour and light but lose the costly details.
#if defined(BW_LOW_TIER)
#undef _NORMALMAP
#undef _SPARKLE
#endif

#ifdef _NORMALMAP
// Tangent frame from screen derivatives: meshes need no tangents.
vec3 PerturbNormal(vec3 n, vec2 uv) {
    vec3 dp1 = dFdx(v_worldPos);
    vec3 dp2 = dFdy(v_worldPos);
    vec2 duv1 = dFdx(uv);
    vec2 duv2 = dFdy(uv);
    vec3 dp2perp = cross(dp2, n);
    vec3 dp1perp = cross(n, dp1);
    vec3 t = dp2perp * duv1.x + dp1perp * duv2.x;
    vec3 b = dp2perp * duv1.y + dp1perp * duv2.y;
    float invmax = inversesqrt(max(max(dot(t, t), dot(b, b)), 1e-12));
    vec3 m = texture(_BumpMap, uv).xyz * 2.0 - 1.0;
    m.xy *= _BumpScale;
    return normalize(mat3(t * invmax, b * invmax, n) * m);
}
#endif

void main() {
    vec2 uv = v_uv * _MainTex_ST.xy + _MainTex_ST.zw;
    vec4 texel = texture(_MainTex, uv);
    vec3 base = ToLinear(_Color.rgb * texel.rgb * v_color.rgb);
    vec3 n = SurfaceNormal();
#ifdef _NORMALMAP
    n = PerturbNormal(n, uv);
#endif
#ifdef _WAVES
    vec2 drift = vec2(0.031, 0.022) * _gameTime;
    vec2 ripple = texture(_WaveTex, v_worldPos.xz * 0.13 + drift).rg + texture(_WaveTex, v_worldPos.zx * 0.21 - drift).gr;
    n = normalize(n + vec3(ripple.x - 1.0, 0.0, ripple.y - 1.0) * _WaveStrength);
#endif
    vec3 v = normalize(u_cameraPos - v_worldPos);
    vec3 l = -u_sunDir;
    float ndlRaw = dot(n, l);
    float wrap = 0.25 + 0.5 * _Translucency;  // translucent bodies let light round the terminator
    float ndl = clamp((ndlRaw + wrap) / (1.0 + wrap), 0.0, 1.0);
    float ndv = max(dot(n, v), 0.0);
    float smoothness = clamp(_Glossiness, 0.0, 1.0);
    float roughness = max(1.0 - smoothness, 0.08);
    float shadow = Shadow(n, ndlRaw);

    vec3 f0 = mix(vec3(0.04), base, _Metallic);
    vec3 h = normalize(l + v);
    float ndh = max(dot(n, h), 0.0);
    vec3 fresnel = f0 + (1.0 - f0) * pow(1.0 - max(dot(v, h), 0.0), 5.0);
    vec3 specular = fresnel * Highlight(ndh, roughness) * max(ndlRaw, 0.0) * 0.25;

    vec3 r = reflect(-v, n);
#ifndef BW_LOW_TIER
    if (_Refraction > 0.0) {
        vec2 bend = texture(_RefractTex, uv).rg * 2.0 - 1.0;
        r = normalize(r + vec3(bend.x, 0.0, bend.y) * 0.2 * _Refraction);
    }
#endif
    vec3 env = Reflection(r, n, max(roughness, _ReflectionBlur)) * u_reflectionIntensity;
#ifdef _PLANAR_REFLECTION
    env = mix(env, MirroredScene() * u_reflectionIntensity, smoothness);
#endif
    vec3 envFresnel = max(f0 + (max(vec3(smoothness), f0) - f0) * pow(1.0 - ndv, 5.0), vec3(_Reflectivity));

    vec3 diffuse = base * (1.0 - _Metallic);
    vec3 color = diffuse * (AmbientAt(n) * 0.45 + u_sunColor * ndl * shadow);
    color += specular * u_sunColor * shadow;
    color += env * envFresnel * mix(0.6, 1.0, shadow);

#ifndef BW_LOW_TIER
    // Light passing through a thin soapy body towards the viewer.
    float through = pow(clamp(dot(v, -normalize(l + n * 0.4)), 0.0, 1.0), 3.0);
    color += ToLinear(_TranslucencyColor.rgb) * base * through * _Translucency * u_sunColor;
    float rim = pow(1.0 - ndv, max(_RimPower, 0.5));
    color += ToLinear(_RimColor.rgb) * rim * _RimColor.a;
#endif
#ifdef _SPARKLE
    vec3 cell = floor(v_worldPos * _SparkleDensity);
    float glint = step(0.93, Hash(cell + floor(_gameTime * 3.0 + Hash(cell) * 7.0)));
    color += ToLinear(_SparkleColor.rgb) * glint * pow(ndh, 8.0) * shadow * 2.0;
#endif
    color += ToLinear(_EmisColor.rgb);
    fragColor = vec4(ToDisplay(ApplyFog(color)), _Color.a * texel.a * v_color.a);
}
)";

// Glass shows no picture of what is behind it: its colour comes from the sky or probe, and the
// background arrives through blending by alpha. Fresnel runs from 0.04 face-on to 1 at the rim,
// and raises alpha with it: for _Color.a = 0.3 a face-on pixel gets 0.3 + 0.7 * 0.04 = 0.328 and
// the rim gets 1. The highlight's length is added to alpha, because blending would otherwise fade
// it on clear glass. The shadow dims the highlight and leaves the reflections as they are.
const char* const kGlassBody = R"(
uniform vec4 _Color;
uniform float _Glossiness;
uniform float _FresnelPower;

void main() {
    vec3 n = SurfaceNormal();
    vec3 v = normalize(u_cameraPos - v_worldPos);
    vec3 l = -u_sunDir;
    float ndv = max(dot(n, v), 0.0);
    float fresnel = 0.04 + 0.96 * pow(1.0 - ndv, max(_FresnelPower, 0.5));
    vec3 tint = ToLinear(_Color.rgb * v_color.rgb);
    // A bent view of the sky through the glass, tinted by it: cheap refraction.
    float roughness = max(1.0 - _Glossiness, 0.05);
    vec3 through = Reflection(refract(-v, n, 0.66), n, roughness) * tint;
    vec3 reflection = Reflection(reflect(-v, n), n, roughness) * u_reflectionIntensity;
    float ndh = max(dot(n, normalize(l + v)), 0.0);
    vec3 specular = u_sunColor * Highlight(ndh, roughness) * max(dot(n, l), 0.0) * 0.2 * Shadow(n, dot(n, l));
    vec3 color = mix(through * (0.55 + 0.45 * AmbientAt(n)), reflection, fresnel) + specular;
    float alpha = clamp(mix(_Color.a, 1.0, fresnel) + length(specular), 0.0, 1.0);
    fragColor = vec4(ToDisplay(ApplyFog(color)), alpha);
}
)";

// Colours are multiplied as stored and written straight out, without the linear conversion, fog or
// display curve of the lit shaders, so a texture keeps its own values. In _MainTex_ST, xy scales
// and zw shifts: with (2, 2, 0.5, 0), the coordinate (0.25, 0.5) becomes (1, 1). It declares
// fragColor itself because kLightingCommon is not part of it.
const char* const kUnlitFragment = BW_SURFACE_INPUTS R"(
out vec4 fragColor;
uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
void main() { fragColor = _Color * texture(_MainTex, v_uv * _MainTex_ST.xy + _MainTex_ST.zw) * v_color; }
)";

// Each corner sits at its billboard's centre and is pushed along the camera's right and up by the
// offset stored in its normal.
const char* const kParticlesVertex = BW_MESH_ATTRIBUTES R"(
uniform mat4 u_model;
uniform mat4 u_viewProj;
uniform vec3 u_cameraRight;
uniform vec3 u_cameraUp;
out vec2 v_uv;
out vec4 v_color;
void main() {
    vec3 center = (u_model * vec4(a_position, 1.0)).xyz;
    vec3 world = center + u_cameraRight * a_normal.x + u_cameraUp * a_normal.y;
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = u_viewProj * vec4(world, 1.0);
}
)";

#undef BW_MESH_ATTRIBUTES
#undef BW_SURFACE_INPUTS

// The inputs match the two outputs of kParticlesVertex, not the surface set. _Softness is the
// share of the radius over which a particle fades: at 0.5 the fade runs from distance 0.5 to 1
// from the centre, and halfway, at 0.75, alpha is halved. The quad's corners lie beyond 1 and
// vanish. At 0 the fade is skipped, which keeps the square whole and avoids smoothstep with equal
// edges, whose result GLSL leaves undefined.
const char* const kParticlesFragment = R"(
in vec2 v_uv;
in vec4 v_color;
out vec4 fragColor;
uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform float _Softness;
void main() {
    vec4 color = _Color * texture(_MainTex, v_uv) * v_color;
    if (_Softness > 0.0) color.a *= 1.0 - smoothstep(1.0 - _Softness, 1.0, length(v_uv * 2.0 - 1.0));
    if (color.a <= 0.0) discard;
    fragColor = color;
}
)";

// One triangle covering the screen, at the far plane.
const char* const kSkyVertex = R"(
out vec2 v_ndc;
void main() {
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    v_ndc = p;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

const char* const kSkyFragment = R"(
in vec2 v_ndc;
out vec4 fragColor;
uniform mat4 u_invViewProj;
uniform vec3 u_cameraPos;
uniform vec3 u_sunDir;
uniform vec4 _SkyTopColor;
uniform vec4 _SkyHorizonColor;
uniform vec4 _SkyGroundColor;
uniform vec4 _SunColor;
uniform float _SunSize;
void main() {
    vec4 far = u_invViewProj * vec4(v_ndc, 1.0, 1.0);
    vec3 dir = normalize(far.xyz / far.w - u_cameraPos);
    float t = dir.y;
    vec3 color = t >= 0.0 ? mix(_SkyHorizonColor.rgb, _SkyTopColor.rgb, pow(t, 0.6))
                          : mix(_SkyHorizonColor.rgb, _SkyGroundColor.rgb, pow(-t, 0.5));
    float toSun = max(dot(dir, -u_sunDir), 0.0);
    float size = max(_SunSize, 0.001);
    float disc = smoothstep(cos(size), cos(size * 0.6), toSun);
    float glow = pow(toSun, 1.0 / size) * 0.35;
    color = mix(color, _SunColor.rgb, clamp(disc + glow, 0.0, 1.0));
    fragColor = vec4(color, 1.0);
}
)";

const glm::vec4 kWhite{1.0f};
// Adds nothing when used as _EmisColor, and its x of 0 gives the other answer when used as a
// texture fallback.
const glm::vec4 kBlack{0.0f, 0.0f, 0.0f, 1.0f};
// Scale 1 and shift 0, which leaves texture coordinates as the mesh has them.
const glm::vec4 kNoTiling{1.0f, 1.0f, 0.0f, 0.0f};

// Builds the table that ties uniform names to types and fallbacks. A name must match its uniform
// letter for letter: one that the program lacks is silently ignored, and a uniform without an
// entry keeps the zero it has after linking. The order of the texture entries sets their units, so
// in Standard _MainTex gets unit 1, _BumpMap 2 and _ReflectionTex 5. Of the vertex shaders used
// here, kSurfaceVertex alone has a BW_BATCHED branch.
std::vector<ShaderDefinition> MakeShaders() {
    // A std::string, because two plain character pointers cannot be joined with +.
    const std::string lit = kLightingCommon;
    // The Standard fallbacks leave the extra effects out until a material asks for them: _RimColor
    // has alpha 0, which the shader multiplies the rim by, while _Translucency, _Refraction and
    // _Reflectivity are 0. _MainTex_ST is listed as a Color since that is the type that uploads
    // four components.
    return {
        {"Standard",
         kSurfaceVertex,
         lit + kStandardBody,
         {{"_Color", PropertyType::Color, kWhite},
          {"_MainTex", PropertyType::Texture, kWhite},
          {"_MainTex_ST", PropertyType::Color, kNoTiling},
          {"_Metallic", PropertyType::Float, glm::vec4(0.0f)},
          {"_Glossiness", PropertyType::Float, glm::vec4(0.5f)},
          {"_Reflectivity", PropertyType::Float, glm::vec4(0.0f)},
          {"_EmisColor", PropertyType::Color, kBlack},
          {"_RimColor", PropertyType::Color, glm::vec4(1.0f, 1.0f, 1.0f, 0.0f)},
          {"_RimPower", PropertyType::Float, glm::vec4(3.0f)},
          {"_Translucency", PropertyType::Float, glm::vec4(0.0f)},
          {"_TranslucencyColor", PropertyType::Color, kWhite},
          {"_SparkleColor", PropertyType::Color, kWhite},
          {"_SparkleDensity", PropertyType::Float, glm::vec4(40.0f)},
          {"_BumpMap", PropertyType::Texture, kWhite},
          {"_BumpScale", PropertyType::Float, glm::vec4(1.0f)},
          {"_WaveTex", PropertyType::Texture, kWhite},
          {"_WaveStrength", PropertyType::Float, glm::vec4(0.12f)},
          {"_RefractTex", PropertyType::Texture, kWhite},
          {"_Refraction", PropertyType::Float, glm::vec4(0.0f)},
          {"_ReflectionBlur", PropertyType::Float, glm::vec4(0.0f)},
          {"_ReflectionTex", PropertyType::Texture, kBlack},
          {"_ReflectionWaves", PropertyType::Float, glm::vec4(0.0f)},
          {"_gameTime", PropertyType::Float, glm::vec4(0.0f)}},
         true,
         true},
        {"Transparent/Glass",
         kSurfaceVertex,
         lit + kGlassBody,
         {{"_Color", PropertyType::Color, glm::vec4(0.8f, 0.95f, 1.0f, 0.3f)},
          {"_Glossiness", PropertyType::Float, glm::vec4(0.92f)},
          {"_FresnelPower", PropertyType::Float, glm::vec4(3.0f)}},
         true,
         true},
        {"Unlit",
         kSurfaceVertex,
         kUnlitFragment,
         {{"_Color", PropertyType::Color, kWhite},
          {"_MainTex", PropertyType::Texture, kWhite},
          {"_MainTex_ST", PropertyType::Color, kNoTiling}},
         false,
         true},
        {"Particles",
         kParticlesVertex,
         kParticlesFragment,
         {{"_Color", PropertyType::Color, kWhite},
          {"_MainTex", PropertyType::Texture, kWhite},
          {"_Softness", PropertyType::Float, glm::vec4(0.0f)}},
         false},
        {"Sky",
         kSkyVertex,
         kSkyFragment,
         {{"_SkyTopColor", PropertyType::Color, glm::vec4(0.55f, 0.75f, 1.0f, 1.0f)},
          {"_SkyHorizonColor", PropertyType::Color, glm::vec4(0.95f, 0.92f, 1.0f, 1.0f)},
          {"_SkyGroundColor", PropertyType::Color, glm::vec4(0.85f, 0.8f, 0.85f, 1.0f)},
          {"_SunColor", PropertyType::Color, glm::vec4(1.0f, 0.97f, 0.88f, 1.0f)},
          {"_SunSize", PropertyType::Float, glm::vec4(0.04f)}},
         false},
    };
}

}  // namespace

// Places a caster with the same model matrix as kSurfaceVertex, so both must read u_poses alike or
// shadows would part from their objects. Member 7 of a batch takes its matrix from texels 0 to 3
// of row 7; the normal matrix further along the row is not needed for depth. Attribute locations 0
// and 4 are those of the surface shader, which lets the same vertex buffers serve both.
const char* const kShadowVertex = R"(
layout(location = 0) in vec3 a_position;
uniform mat4 u_lightViewProj;
#ifdef BW_BATCHED
layout(location = 4) in float a_member;
uniform highp sampler2D u_poses;
#define MEMBER_TEXEL(i) texelFetch(u_poses, ivec2(i, int(a_member)), 0)
#define MODEL mat4(MEMBER_TEXEL(0), MEMBER_TEXEL(1), MEMBER_TEXEL(2), MEMBER_TEXEL(3))
#else
uniform mat4 u_model;
#define MODEL u_model
#endif
void main() { gl_Position = u_lightViewProj * MODEL * vec4(a_position, 1.0); }
)";

// Depth is written without any help from the shader, but an ES 3.00 program does not link without
// a fragment stage.
const char* const kShadowFragment = R"(
void main() {}
)";

// Takes positions in pixels with the origin at the lower left: on an 800 by 600 screen, (400, 150)
// becomes (0, -0.5) in clip space. u_screen must therefore not be zero in either direction. Since
// w is 1, u_depth is the final depth before GL maps it to the depth range. The attribute layout is
// the canvas's own and differs from that of meshes. a_halfSize and a_shape must be equal at all
// corners of a shape, or interpolation would change them across it.
const char* const kCanvasVertex = R"(
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec2 a_local;
layout(location = 4) in vec2 a_halfSize;
layout(location = 5) in vec4 a_shape;
uniform vec2 u_screen;
uniform float u_depth;  // depth of a canvas a camera draws at its plane distance; 0 for the overlay
out vec2 v_uv;
out vec4 v_color;
out vec2 v_local;
out vec2 v_halfSize;
out vec4 v_shape;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    v_local = a_local;
    v_halfSize = a_halfSize;
    v_shape = a_shape;
    gl_Position = vec4(a_position / u_screen * 2.0 - 1.0, u_depth, 1.0);
}
)";

// In shape mode d is the distance to the rounded outline, negative inside. With softness 1,
// coverage falls from 1 at d = -0.5 to 0 at d = 0.5. Above 1.5 the fall is twice as wide and
// eased: softness 4 spans -4 to 4, so the quad must reach that far past the outline. A ring width
// above 0 also cuts away the inside, reaching half coverage at d equal to minus the width. The
// mask is compared with gl_FragCoord, so it has to be in the target's pixels, counted from the
// lower left.
const char* const kCanvasFragment = R"(
in vec2 v_uv;
in vec4 v_color;
in vec2 v_local;
in vec2 v_halfSize;
in vec4 v_shape;  // radius, softness, ring width, mode
out vec4 fragColor;
uniform sampler2D u_texture;
uniform vec4 u_mask;  // x0, y0, x1, y1
uniform float u_maskSoftness;
uniform float u_masked;

float RoundedBox(vec2 p, vec2 halfSize, float radius) {
    vec2 q = abs(p) - halfSize + radius;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
}

void main() {
    vec4 color = v_color;
    if (v_shape.w < 0.5) {
        color *= texture(u_texture, v_uv);
    } else {
        float d = RoundedBox(v_local, v_halfSize, v_shape.x);
        float soft = max(v_shape.y, 0.5);
        float coverage = clamp(0.5 - d / soft, 0.0, 1.0);
        if (v_shape.y > 1.5) coverage = smoothstep(0.0, 1.0, clamp(0.5 - d / (2.0 * soft), 0.0, 1.0));
        if (v_shape.z > 0.0) coverage *= clamp(0.5 + (d + v_shape.z) / soft, 0.0, 1.0);
        color.a *= coverage;
    }
    if (u_masked > 0.5) {
        vec2 p = gl_FragCoord.xy;
        float edge = min(min(p.x - u_mask.x, u_mask.z - p.x), min(p.y - u_mask.y, u_mask.w - p.y));
        color.a *= u_maskSoftness > 0.0 ? clamp(edge / u_maskSoftness, 0.0, 1.0) : step(0.0, edge);
    }
    if (color.a <= 0.0) discard;
    fragColor = color;
}
)";

// Matches the name exactly, capitals included, and returns null for an unknown one, for which
// GlShaderLibrary::Resolve then takes Standard.
const ShaderDefinition* FindShader(std::string_view name) {
    // Built at the first call and not changed afterwards, so the returned pointers hold until the
    // program ends and variants can keep them. Adding to this vector later could move its elements
    // and leave those pointers dangling.
    static const std::vector<ShaderDefinition> shaders = MakeShaders();
    for (const ShaderDefinition& s : shaders) {
        if (s.name == name) return &s;
    }
    return nullptr;
}

}  // namespace bw::gl
