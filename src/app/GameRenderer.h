#pragma once
#include <future>
#include <memory>
#include <string>

#include "platform/ui/CanvasDrawer.h"

namespace bw {

class OffscreenGlContext;
class RenderBackend;
class Engine;

// The GL renderer with the interface drawn over the 3D frame. In a window it draws every frame; without
// one it owns an off-screen context and draws only when a picture is asked for.
class GameRenderer {
public:
    ~GameRenderer();

    // Null with a log line when no GL ES 3 context can run the renderer. ForWindow needs the window's
    // context to be current.
    static std::unique_ptr<GameRenderer> ForWindow(Engine& engine);
    static std::unique_ptr<GameRenderer> Offscreen(Engine& engine);
    // Offscreen, made on a thread of its own (its context and shaders take a good part of a second): the
    // renderer arrives not current anywhere, and Adopt makes it current on the thread that draws.
    static std::future<std::unique_ptr<GameRenderer>> PrepareOffscreen(Engine& engine);
    // Makes a prepared renderer's context current on the calling thread; false when it cannot be.
    bool Adopt();

    RenderBackend& backend() { return *backend_; }
    // A frame at screen size written as PNG; false with a log line when it cannot be written.
    bool Screenshot(const std::string& path);

private:
    GameRenderer() = default;
    static std::unique_ptr<GameRenderer> Create(std::unique_ptr<OffscreenGlContext> context, Engine& engine);

    std::unique_ptr<OffscreenGlContext> context_;  // declared first: outlives the backend
    std::unique_ptr<RenderBackend> backend_;
    CanvasDrawer drawer_;
    Engine* engine_ = nullptr;  // its current scene is drawn: a scene load replaces it
};

}  // namespace bw
