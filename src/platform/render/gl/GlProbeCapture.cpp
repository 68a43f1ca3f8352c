/*
 * Captures the surroundings of a reflection probe into a cube map and hands it to the lit shaders.
 * Update draws six square views from the probe's position through a private camera and then builds
 * the mip chain; Apply puts the cube into the lighting, but only for the probe captured last.
 * There is one cube, so capturing another probe overwrites the earlier picture.
 */
#include "platform/render/gl/GlProbeCapture.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace bw::gl {
namespace {

struct Face {
    GLenum target;
    glm::vec3 forward;
    glm::vec3 up;
};

// Seen through a camera of the scene's left-handed frame, these views land on the cube map's faces as
// the map's own axes expect them, with z turned round.
constexpr Face kFaces[6] = {
    {GL_TEXTURE_CUBE_MAP_POSITIVE_X, {1, 0, 0}, {0, -1, 0}},  {GL_TEXTURE_CUBE_MAP_NEGATIVE_X, {-1, 0, 0}, {0, -1, 0}},
    {GL_TEXTURE_CUBE_MAP_POSITIVE_Y, {0, 1, 0}, {0, 0, -1}},  {GL_TEXTURE_CUBE_MAP_NEGATIVE_Y, {0, -1, 0}, {0, 0, 1}},
    {GL_TEXTURE_CUBE_MAP_POSITIVE_Z, {0, 0, -1}, {0, -1, 0}}, {GL_TEXTURE_CUBE_MAP_NEGATIVE_Z, {0, 0, 1}, {0, -1, 0}},
};

constexpr int kMinSize = 8;
constexpr int kMaxSize = 256;

}  // namespace

GlProbeCapture::GlProbeCapture() {
    camera_ = studio_.CreateObject("ProbeCamera")->AddComponent<Camera>();
    // Six square views of 90 degrees meet at their edges and together cover every direction.
    camera_->fieldOfView = 90.0f;
}

GlProbeCapture::~GlProbeCapture() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    if (cube_) glDeleteTextures(1, &cube_);
}

// Defines level 0 only; with the mipmapped filter the cube can't be sampled properly until Update
// has generated the smaller levels.
void GlProbeCapture::Resize(int size) {
    if (size == size_) return;
    if (!cube_) {
        glGenTextures(1, &cube_);
        glGenRenderbuffers(1, &depth_);
        glGenFramebuffers(1, &framebuffer_);
    }
    size_ = size;
    glBindTexture(GL_TEXTURE_CUBE_MAP, cube_);
    for (const Face& face : kFaces) {
        glTexImage2D(face.target, 0, GL_RGBA8, size, size, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    }
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_CUBE_MAP, 0);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size, size);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
}

int GlProbeCapture::Update(ReflectionProbe& probe, const std::vector<DrawItem>& items, const LightingUniforms& lighting,
                           GlSceneRenderer& renderer) {
    if (!probe.CapturePending()) return 0;
    // A request of 1024 becomes 256, and one of 4 becomes 8.
    Resize(std::clamp(probe.resolution, kMinSize, kMaxSize));
    camera_->cullingMask = probe.cullingMask;
    camera_->nearClipPlane = probe.nearClipPlane;
    camera_->farClipPlane = probe.farClipPlane;
    Transform& eye = camera_->transform();
    eye.SetPosition(probe.transform().position());
    // The capture mirrors only the sky, never an older capture of itself.
    LightingUniforms plain = lighting;
    plain.envMap = 0;
    // The caller may be drawing off-screen, so its framebuffer is put back afterwards instead of
    // framebuffer 0.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    int drawCalls = 0;
    for (const Face& face : kFaces) {
        // One framebuffer serves all six faces: only the colour attachment changes, and the depth
        // buffer is shared.
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, face.target, cube_, 0);
        eye.LookAt(eye.position() + face.forward, face.up);
        drawCalls += renderer.DrawCamera(*camera_, {size_, size_}, items, plain);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    glBindTexture(GL_TEXTURE_CUBE_MAP, cube_);
    // Comes after the last face, because the smaller levels are made from level 0.
    glGenerateMipmap(GL_TEXTURE_CUBE_MAP);
    glBindTexture(GL_TEXTURE_CUBE_MAP, 0);
    probe.MarkCaptured();
    captured_ = &probe;
    return drawCalls;
}

void GlProbeCapture::Apply(const ReflectionProbe* probe, LightingUniforms& lighting) const {
    // For any other probe the lighting stays as it was, and an envMap of 0 goes on mirroring the
    // sky.
    if (probe == nullptr || probe != captured_ || !cube_) return;
    lighting.envMap = cube_;
    // The number of the last mip level: a cube of 256 gives log2(256) = 8, its 1x1 level.
    lighting.envMaxLod = std::log2(static_cast<float>(size_));
    // Multiplies what is already there, so applying twice to one lighting would count the probe's
    // intensity twice.
    lighting.reflectionIntensity *= probe->intensity;
}

}  // namespace bw::gl
