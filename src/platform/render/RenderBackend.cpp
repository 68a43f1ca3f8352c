/*
 * Holds what backends share without drawing themselves: an overlay builder is wrapped as a full
 * interface builder, a screenshot passes through the backend's RenderToTexture to the PNG writer,
 * and the null backend warns and reports failure.
 */
#include "platform/render/RenderBackend.h"

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/render/Png.h"

namespace bw {

void RenderBackend::SetOverlay(OverlayBuilder builder) {
    // An empty builder has to clear the interface here: wrapped in the lambda it would pass the
    // test in BuildInterface and throw when called.
    if (!builder) {
        interface_ = nullptr;
        return;
    }
    interface_ = [builder = std::move(builder)](InterfaceLayers& layers, glm::ivec2 size) {
        builder(layers.Overlay(), size);
    };
}

bool RenderBackend::WriteScreenshot(Scene& scene, const std::string& path) {
    Texture frame;
    frame.name = "screenshot";
    frame.Resize(Application::screenSize.x, Application::screenSize.y);
    if (!RenderToTexture(scene, frame)) {
        log::Error("Screenshot: nothing can be drawn, " + path + " not written");
        return false;
    }
    return WritePng(frame, path);
}

bool NullRenderBackend::RenderToTexture(Scene& /*scene*/, Texture& /*target*/) {
    log::Warning("Render: the null backend draws no pictures");
    return false;
}

bool NullRenderBackend::ReadBack(Texture& renderTexture) {
    log::Warning("Render: the null backend has no pixels for '" + renderTexture.name + "'");
    return false;
}

}  // namespace bw
