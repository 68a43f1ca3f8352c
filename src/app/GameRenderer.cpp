/*
 * Pairs a GL backend with the context it draws in, either the window's or an off-screen one owned
 * here, and has it draw the engine's current scene and interface. An off-screen renderer can be
 * prepared on another thread, then adopted by the one that draws.
 */
#include "app/GameRenderer.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/GlRenderBackend.h"
#include "platform/render/OffscreenGlContext.h"

namespace bw {

// The backend goes while context_ still exists.
GameRenderer::~GameRenderer() { backend_.reset(); }

std::unique_ptr<GameRenderer> GameRenderer::ForWindow(Engine& engine) { return Create(nullptr, engine); }

std::unique_ptr<GameRenderer> GameRenderer::Offscreen(Engine& engine) {
    std::string why;
    auto context = OffscreenGlContext::Create(&why);
    if (!context) {
        log::Error("Off-screen drawing is not available: " + why);
        return nullptr;
    }
    return Create(std::move(context), engine);
}

std::unique_ptr<GameRenderer> GameRenderer::Create(std::unique_ptr<OffscreenGlContext> context, Engine& engine) {
    std::unique_ptr<GlRenderBackend> backend = GlRenderBackend::Create();
    if (!backend) return nullptr;
    std::unique_ptr<GameRenderer> renderer(new GameRenderer());
    renderer->context_ = std::move(context);
    renderer->engine_ = &engine;
    // The callback keeps a plain pointer; the renderer stays at this heap address when its
    // unique_ptr is moved.
    GameRenderer* self = renderer.get();
    backend->SetInterface(
        [self](InterfaceLayers& layers, glm::ivec2) { self->drawer_.Draw(self->engine_->scene(), layers); });
    renderer->backend_ = std::move(backend);
    return renderer;
}

std::future<std::unique_ptr<GameRenderer>> GameRenderer::PrepareOffscreen(Engine& engine) {
    return std::async(std::launch::async, [&engine] {
        std::unique_ptr<GameRenderer> renderer = Offscreen(engine);
        if (!renderer) return renderer;
        static_cast<GlRenderBackend&>(*renderer->backend_).Prewarm();
        // A context can be current on one thread only, so it is let go here for Adopt() to take.
        if (!renderer->context_->Release()) renderer.reset();
        return renderer;
    });
}

// False for a window's renderer, which holds no context_.
bool GameRenderer::Adopt() { return context_ && context_->MakeCurrent(); }

bool GameRenderer::Screenshot(const std::string& path) { return backend_->WriteScreenshot(engine_->scene(), path); }

}  // namespace bw
