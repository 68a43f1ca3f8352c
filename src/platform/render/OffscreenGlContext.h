#pragma once
#include <memory>
#include <string>

namespace bw {

// An OpenGL ES 3.0 context with no window (EGL surfaceless, or a tiny pbuffer where that is missing),
// current on the thread that made it. Everything is drawn into framebuffers, so screenshots, icon pictures,
// tests and benchmarks run on machines without a display (Mesa's software rasteriser). It can move to
// another thread once: Release on the first, MakeCurrent on the other.
class OffscreenGlContext {
public:
    ~OffscreenGlContext();
    OffscreenGlContext(const OffscreenGlContext&) = delete;
    OffscreenGlContext& operator=(const OffscreenGlContext&) = delete;

    // Null and a log line saying why when no context can be made; `why` (when given) gets the same text.
    static std::unique_ptr<OffscreenGlContext> Create(std::string* why = nullptr);
    // "OpenGL ES 3.2 Mesa ..." and the renderer's name.
    std::string Description() const;
    // The calling thread lets the context go, or takes it; false (and a log line) when EGL refuses.
    bool Release();
    bool MakeCurrent();

private:
    struct Impl;
    explicit OffscreenGlContext(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace bw
