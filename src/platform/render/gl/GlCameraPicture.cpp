/*
 * Holds a camera's drawing off-screen and then puts it on the screen. Begin binds a framebuffer of
 * the wanted size and sample count, the caller draws the scene into it, and Present resolves the
 * samples, derives the occlusion picture from the depth if asked, and draws the result over the
 * screen viewport. The targets stay alive between frames and are made again when the size or
 * sample count changes. Present relies on a Begin that returned true, since it reads the targets
 * and size left there.
 */
#include "platform/render/gl/GlCameraPicture.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"

namespace bw::gl {

namespace {

// One triangle covering the target; v_uv runs 0..1 across it.
const char* const kFullScreenVertex = R"(
out vec2 v_uv;
void main() {
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    v_uv = p * 0.5 + 0.5;
    gl_Position = vec4(p, 0.0, 1.0);
}
)";

// How open each pixel is to the sky light: points of the depth picture in a disc around the pixel that
// rise in front of its surface hide it, the steeper and nearer the more. Twelve taps on a spiral turned
// per pixel.
const char* const kOcclusionFragment = R"(
in vec2 v_uv;
out vec4 fragColor;
uniform highp sampler2D u_depth;
uniform vec2 u_texel;
uniform vec2 u_clip;       // near, far
uniform vec2 u_tanHalfFov;
uniform float u_radius;    // world units
uniform float u_strength;

vec3 ViewPosition(vec2 uv) {
    float ndc = texture(u_depth, uv).r * 2.0 - 1.0;
    float z = 2.0 * u_clip.x * u_clip.y / (u_clip.y + u_clip.x - ndc * (u_clip.y - u_clip.x));
    return vec3((uv * 2.0 - 1.0) * u_tanHalfFov * z, z);
}

void main() {
    float depth = texture(u_depth, v_uv).r;
    if (depth >= 1.0) {
        fragColor = vec4(1.0);
        return;
    }
    vec3 p = ViewPosition(v_uv);
    // The surface's slope from the nearer neighbour on each side, so that edges keep their own surface.
    vec3 right = ViewPosition(v_uv + vec2(u_texel.x, 0.0)) - p;
    vec3 left = p - ViewPosition(v_uv - vec2(u_texel.x, 0.0));
    vec3 up = ViewPosition(v_uv + vec2(0.0, u_texel.y)) - p;
    vec3 down = p - ViewPosition(v_uv - vec2(0.0, u_texel.y));
    vec3 n = normalize(cross(abs(right.z) < abs(left.z) ? right : left, abs(up.z) < abs(down.z) ? up : down));
    if (n.z > 0.0) n = -n;
    float discPx = min(u_radius / (p.z * u_tanHalfFov.y) * 0.5 / u_texel.y, 48.0);
    float turn = fract(52.9829189 * fract(dot(gl_FragCoord.xy, vec2(0.06711056, 0.00583715)))) * 6.2831853;
    const int kTaps = 12;
    float hidden = 0.0;
    for (int i = 0; i < kTaps; ++i) {
        float t = (float(i) + 0.5) / float(kTaps);
        float angle = turn + float(i) * 2.3999632;
        vec2 uv = v_uv + vec2(cos(angle), sin(angle)) * (t * discPx) * u_texel;
        vec3 v = ViewPosition(uv) - p;
        float vv = dot(v, v);
        float falloff = max(u_radius * u_radius - vv, 0.0) / (u_radius * u_radius);
        hidden += max(dot(v, n) - 0.003 * p.z, 0.0) * inversesqrt(vv + 1e-4) * falloff;
    }
    float open = clamp(1.0 - u_strength * hidden / float(kTaps), 0.0, 1.0);
    fragColor = vec4(open * open, 0.0, 0.0, 1.0);

}
)";

// The picture stretched onto the screen, darkened where it is hidden and with a vignette.
const char* const kPresentFragment = R"(
in vec2 v_uv;
out vec4 fragColor;
uniform sampler2D u_picture;
uniform sampler2D u_occlusion;
uniform vec2 u_texel;

void main() {
    vec3 color = texture(u_picture, v_uv).rgb;
#ifdef BW_AMBIENT_OCCLUSION
    // Four bilinear taps average a 4 x 4 patch: the turned spiral's grain goes away.
    float open = texture(u_occlusion, v_uv + vec2(-0.75, -0.75) * u_texel).r +
                 texture(u_occlusion, v_uv + vec2(0.75, -0.75) * u_texel).r +
                 texture(u_occlusion, v_uv + vec2(-0.75, 0.75) * u_texel).r +
                 texture(u_occlusion, v_uv + vec2(0.75, 0.75) * u_texel).r;
    color *= open * 0.25;
#endif
#ifdef BW_POST_EFFECTS
    // A soft vignette that draws the eye to the toy; the lit surfaces have their colour curve already.
    vec2 fromCentre = (v_uv - 0.5) * vec2(0.85, 1.0);
    color *= mix(0.88, 1.0, smoothstep(0.75, 0.3, length(fromCentre)));
#endif
    fragColor = vec4(clamp(color, 0.0, 1.0), 1.0);
}
)";

// World units, turned into pixels by the shader. With a tanHalfFov.y of 0.5 and a picture 400
// pixels high, a surface 4.5 away gets a disc of 0.45 / 2.25 * 0.5 * 400 = 40 pixels; at half that
// distance it would be 80, and the shader caps it at 48.
constexpr float kOcclusionRadius = 0.45f;
// Multiplies the mean of the taps: a mean of 0.1 leaves 1 - 0.25 = 0.75 open, which the shader
// squares to about 0.56.
constexpr float kOcclusionStrength = 2.5f;

// The bits must match those PresentProgram sets: 1 is occlusion, 2 is the post effects, 3 both.
// Variant 0 adds no defines and leaves the plain copy.
std::string PresentDefines(int variant) {
    std::string defines;
    if (variant & 1) defines += "#define BW_AMBIENT_OCCLUSION 1\n";
    if (variant & 2) defines += "#define BW_POST_EFFECTS 1\n";
    return defines;
}

GLuint MakeTexture(GLenum internalFormat, GLenum format, GLenum type, glm::ivec2 size) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    // Null data reserves storage without filling it; the contents come from later drawing or a
    // blit.
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(internalFormat), size.x, size.y, 0, format, type, nullptr);
    // The default minifying filter expects mipmaps, and with level 0 alone the texture would be
    // incomplete. Nearest also suits the depth format, which ES 3 cannot filter linearly.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // Occlusion taps near the border reach past it; clamping keeps them from reading the opposite
    // side of the picture.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return id;
}

GLuint MakeRenderbuffer(GLenum format, glm::ivec2 size, int samples) {
    GLuint id = 0;
    glGenRenderbuffers(1, &id);
    glBindRenderbuffer(GL_RENDERBUFFER, id);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    return id;
}

// Leaves the texture bound to the active unit, which Present uses as its binding of the picture.
void SetFilter(GLuint texture, GLint filter) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

}  // namespace

GlCameraPicture::GlCameraPicture() {
    // A null program is tolerated: Present then leaves the occlusion out.
    occlusionProgram_ = GlProgram::Build("ambient occlusion", kFullScreenVertex, kOcclusionFragment);
}

GlCameraPicture::~GlCameraPicture() {
    Free();
    if (emptyVao_) glDeleteVertexArrays(1, &emptyVao_);
}

// Zeroes each target after deleting its objects, so calling it again, or on targets that were
// never made, does nothing.
void GlCameraPicture::Free() {
    for (Target* target : {&multisampled_, &resolved_, &occlusion_}) {
        if (target->framebuffer) glDeleteFramebuffers(1, &target->framebuffer);
        // The multisampled target is built from renderbuffers and the other two from textures, and
        // GL deletes the two kinds through different calls.
        const bool renderbuffers = target == &multisampled_;
        for (GLuint* id : {&target->colour, &target->depth}) {
            if (!*id) continue;
            if (renderbuffers) {
                glDeleteRenderbuffers(1, id);
            } else {
                glDeleteTextures(1, id);
            }
        }
        *target = {};
    }
    // A zero size makes the next Begin with a real size allocate again.
    size_ = glm::ivec2(0);
}

// The old targets go first, so after a failure nothing is left of them either.
bool GlCameraPicture::Allocate(glm::ivec2 size, int samples) {
    Free();
    size_ = size;
    samples_ = samples;
    bool ok = true;
    // With one sample this target stays empty and the scene is drawn straight into the resolved
    // one.
    if (samples > 1) {
        glGenFramebuffers(1, &multisampled_.framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, multisampled_.framebuffer);
        multisampled_.colour = MakeRenderbuffer(GL_RGBA8, size, samples);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, multisampled_.colour);
        multisampled_.depth = MakeRenderbuffer(GL_DEPTH_COMPONENT24, size, samples);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, multisampled_.depth);
        ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    }
    glGenFramebuffers(1, &resolved_.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, resolved_.framebuffer);
    resolved_.colour = MakeTexture(GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, size);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, resolved_.colour, 0);
    // A texture, because the occlusion shader samples it. Its format equals the multisampled
    // depth's, as a depth blit requires.
    resolved_.depth = MakeTexture(GL_DEPTH_COMPONENT24, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, size);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, resolved_.depth, 0);
    ok = ok && glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glGenFramebuffers(1, &occlusion_.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, occlusion_.framebuffer);
    occlusion_.colour = MakeTexture(GL_R8, GL_RED, GL_UNSIGNED_BYTE, size);
    // The present shader samples between texels to smooth the grain; nearest filtering would pick
    // single texels instead.
    SetFilter(occlusion_.colour, GL_LINEAR);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, occlusion_.colour, 0);
    ok = ok && glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (ok) return true;
    log::Error("Render: no camera picture of " + std::to_string(size.x) + "x" + std::to_string(size.y) + " with " +
               std::to_string(samples) + " samples");
    // Also forgets the size, so a later Begin with the same size tries again instead of binding a
    // broken target.
    Free();
    return false;
}

bool GlCameraPicture::Begin(glm::ivec2 size, int samples) {
    GLint maxSamples = 1;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // Clamped before the comparison below: if 8 samples are asked for and the driver allows 4,
    // samples_ holds 4, and comparing it with 8 would reallocate on every call. A request of 0
    // becomes 1.
    samples = std::clamp(samples, 1, std::max(maxSamples, 1));
    if ((size != size_ || samples != samples_ || !resolved_.framebuffer) && !Allocate(size, samples)) return false;
    // Viewport and clearing are left to the caller.
    glBindFramebuffer(GL_FRAMEBUFFER, samples_ > 1 ? multisampled_.framebuffer : resolved_.framebuffer);
    return true;
}

// With one sample the drawing is already in the resolved target. Otherwise depth is copied just
// when the occlusion pass will read it, which saves that copy in the other case.
void GlCameraPicture::ResolveDrawing(bool withDepth) {
    if (samples_ <= 1) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampled_.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_.framebuffer);
    const GLbitfield bits = GL_COLOR_BUFFER_BIT | (withDepth ? GL_DEPTH_BUFFER_BIT : 0);
    // Source and destination rectangles are identical because ES 3 does not scale while resolving
    // samples, and a blit that includes depth must use nearest.
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, bits, GL_NEAREST);
}

void GlCameraPicture::DrawFullScreen() {
    // The vertex shader computes its corners from gl_VertexID, so this array has no attributes.
    // Binding it keeps attributes enabled by earlier draws out of this one.
    if (!emptyVao_) glGenVertexArrays(1, &emptyVao_);
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

// Reads the resolved depth and writes the occlusion target, so ResolveDrawing must have copied the
// depth first.
void GlCameraPicture::DrawOcclusion(const PresentSettings& settings) {
    glBindFramebuffer(GL_FRAMEBUFFER, occlusion_.framebuffer);
    glViewport(0, 0, size_.x, size_.y);
    occlusionProgram_->Use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, resolved_.depth);
    occlusionProgram_->Set("u_depth", 0);
    occlusionProgram_->Set("u_texel", 1.0f / glm::vec2(size_));
    // These must be the planes the scene was drawn with, since the shader inverts the projection:
    // with 1 and 100, a depth of 0 gives a distance of 1 and a depth just under 1 nearly 100.
    occlusionProgram_->Set("u_clip", glm::vec2(settings.nearPlane, settings.farPlane));
    occlusionProgram_->Set("u_tanHalfFov", settings.tanHalfFov);
    occlusionProgram_->Set("u_radius", kOcclusionRadius);
    occlusionProgram_->Set("u_strength", kOcclusionStrength);
    DrawFullScreen();
}

// Builds a variant the first time it is wanted and keeps it in the slot of its number, 0 to 3. The
// cache owns the program; the result is null if the build gave none.
GlProgram* GlCameraPicture::PresentProgram(const PresentSettings& settings) {
    const int variant = (settings.ambientOcclusion ? 1 : 0) | (settings.postEffects ? 2 : 0);
    std::unique_ptr<GlProgram>& program = presentPrograms_[static_cast<size_t>(variant)];
    if (!program) program = GlProgram::Build("picture", kFullScreenVertex, kPresentFragment, PresentDefines(variant));
    return program.get();
}

int GlCameraPicture::Present(GLuint screenFramebuffer, const PresentSettings& settings) {
    const bool occlusion = settings.ambientOcclusion && occlusionProgram_;
    ResolveDrawing(occlusion);
    // The full-screen triangles must replace every pixel of their viewport, so leftover depth,
    // blend, culling or scissor state may not affect them. These four stay off on return.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_FALSE);
    int drawCalls = 0;
    if (occlusion) {
        DrawOcclusion(settings);
        ++drawCalls;
    }
    PresentSettings used = settings;
    // Picks the variant by what was really drawn; otherwise a missing occlusion program would
    // still darken the picture by a texture that was not filled.
    used.ambientOcclusion = occlusion;
    GlProgram* program = PresentProgram(used);
    glBindFramebuffer(GL_FRAMEBUFFER, screenFramebuffer);
    const glm::ivec4& vp = settings.screenViewport;
    glViewport(vp.x, vp.y, vp.z, vp.w);
    if (program) {
        program->Use();
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, occlusion_.colour);
        program->Set("u_occlusion", 1);
        glActiveTexture(GL_TEXTURE0);
        // Binds the picture to unit 0 as well as setting its filter, so unit 0 has to be active by
        // now.
        SetFilter(resolved_.colour, settings.linear ? GL_LINEAR : GL_NEAREST);
        program->Set("u_picture", 0);
        program->Set("u_texel", 1.0f / glm::vec2(size_));
        DrawFullScreen();
        ++drawCalls;
    }
    // Clearing depth obeys this mask, so left off it would keep the next frame's depth clear from
    // working.
    glDepthMask(GL_TRUE);
    return drawCalls;
}

}  // namespace bw::gl
