/*
 * Makes an OpenGL ES 3.0 context without a window, through EGL. Create opens a display, binds the
 * API, then has Impl choose a config and make the context current; a failure at any of these steps
 * is logged and returned as null. Impl holds the EGL handles and tears down whatever part was
 * built. Release and MakeCurrent hand the context between threads, while Description reads
 * whichever context the calling thread holds. Under Emscripten, Create reports failure every time.
 */
#include "platform/render/OffscreenGlContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

#include <cstring>

#include "platform/core/Log.h"
#include "platform/render/GraphicsLibraries.h"

namespace bw {

#ifdef __EMSCRIPTEN__

// A browser page draws only into its canvas, through the window.
struct OffscreenGlContext::Impl {};
OffscreenGlContext::~OffscreenGlContext() = default;

std::unique_ptr<OffscreenGlContext> OffscreenGlContext::Create(std::string* why) {
    const std::string reason = "a browser page has no off-screen context";
    log::Warning("Off-screen GL: " + reason);
    if (why) *why = reason;
    return nullptr;
}

// No context is ever made, so there is none to hand over.
bool OffscreenGlContext::Release() { return false; }
bool OffscreenGlContext::MakeCurrent() { return false; }

#else

namespace {

// Extension lists are separated by spaces, so a hit counts only when it is a whole word:
// "EGL_KHR_surfaceless" must not match inside "EGL_KHR_surfaceless_context". A null list contains
// nothing.
bool HasExtension(const char* list, const char* name) {
    if (!list) return false;
    const size_t length = std::strlen(name);
    for (const char* p = std::strstr(list, name); p; p = std::strstr(p + length, name)) {
        const bool starts = p == list || p[-1] == ' ';
        const bool ends = p[length] == ' ' || p[length] == '\0';
        if (starts && ends) return true;
    }
    return false;
}

// The surfaceless platform needs no display server; the default display is the fallback.
EGLDisplay OpenDisplay() {
    // Client extensions are asked of EGL_NO_DISPLAY, before a display exists. An EGL without them
    // returns null, which HasExtension reads as no match.
    const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (HasExtension(clientExtensions, "EGL_MESA_platform_surfaceless")) {
        // This is an extension function, so its address is fetched at run time and can be null.
        auto getPlatformDisplay =
            reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
        if (getPlatformDisplay) {
            EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
            if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr)) return display;
        }
    }
    EGLDisplay display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr)) return display;
    return EGL_NO_DISPLAY;
}

EGLConfig ChooseConfig(EGLDisplay display, EGLint surfaceType) {
    // EGL_SURFACE_TYPE is a mask of required bits, so 0 accepts a config whatever surfaces it
    // supports. Leaving the attribute out would not do the same, since EGL's default demands
    // window support.
    const EGLint attributes[] = {EGL_RENDERABLE_TYPE,
                                 EGL_OPENGL_ES3_BIT,
                                 EGL_SURFACE_TYPE,
                                 surfaceType,
                                 EGL_RED_SIZE,
                                 8,
                                 EGL_GREEN_SIZE,
                                 8,
                                 EGL_BLUE_SIZE,
                                 8,
                                 EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    // eglChooseConfig also succeeds when nothing matches, so the count has to be checked as well.
    if (!eglChooseConfig(display, attributes, &config, 1, &count) || count < 1) return nullptr;
    return config;
}

}  // namespace

// The handles start at their EGL_NO_ values, which tells the destructor how far the setup got.
struct OffscreenGlContext::Impl {
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLContext context = EGL_NO_CONTEXT;
    EGLSurface surface = EGL_NO_SURFACE;

    ~Impl() {
        if (display == EGL_NO_DISPLAY) return;
        // The context is let go first, because EGL puts off destroying a surface or context that
        // is still current. The display goes last, as the other calls need it.
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        if (surface != EGL_NO_SURFACE) eglDestroySurface(display, surface);
        if (context != EGL_NO_CONTEXT) eglDestroyContext(display, context);
        eglTerminate(display);
    }

    // Surfaceless first; a 16 x 16 pbuffer for drivers without it.
    bool CreateCurrent() {
        const bool surfaceless = HasExtension(eglQueryString(display, EGL_EXTENSIONS), "EGL_KHR_surfaceless_context");
        EGLConfig config = ChooseConfig(display, surfaceless ? 0 : EGL_PBUFFER_BIT);
        if (!config && surfaceless) config = ChooseConfig(display, EGL_PBUFFER_BIT);
        if (!config) return false;
        const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
        context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
        if (context == EGL_NO_CONTEXT) return false;
        // A refusal here is not final: the same context is tried again with the pbuffer below.
        if (surfaceless && eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) return true;
        const EGLint pbufferAttributes[] = {EGL_WIDTH, 16, EGL_HEIGHT, 16, EGL_NONE};
        surface = eglCreatePbufferSurface(display, config, pbufferAttributes);
        return surface != EGL_NO_SURFACE && eglMakeCurrent(display, surface, surface, context);
    }
};

OffscreenGlContext::OffscreenGlContext(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
OffscreenGlContext::~OffscreenGlContext() = default;

std::unique_ptr<OffscreenGlContext> OffscreenGlContext::Create(std::string* why) {
    auto fail = [why](const std::string& reason) {
        log::Warning("Off-screen GL: " + reason);
        if (why) *why = reason;
        return std::unique_ptr<OffscreenGlContext>();
    };
    auto impl = std::make_unique<Impl>();
    // Stored in impl at once, so that each early return below also shuts the display down.
    impl->display = OpenDisplay();
    if (impl->display == EGL_NO_DISPLAY) return fail("no EGL display");
    if (!eglBindAPI(EGL_OPENGL_ES_API)) return fail("EGL cannot bind OpenGL ES");
    // The error code is read while impl is still alive; the EGL calls in its destructor would
    // replace it.
    if (!impl->CreateCurrent())
        return fail("no OpenGL ES 3.0 context (EGL error " + std::to_string(eglGetError()) + ")");
    KeepGraphicsLibrariesLoaded();
    // The constructor is private, so std::make_unique cannot call it.
    return std::unique_ptr<OffscreenGlContext>(new OffscreenGlContext(std::move(impl)));
}

// A context can be current on only one thread at a time, so this has to succeed on the old thread
// before MakeCurrent is called on the new one.
bool OffscreenGlContext::Release() {
    if (eglMakeCurrent(impl_->display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT)) return true;
    log::Warning("Off-screen GL: the context cannot be let go (EGL error " + std::to_string(eglGetError()) + ")");
    return false;
}

bool OffscreenGlContext::MakeCurrent() {
    // The surface is EGL_NO_SURFACE for a surfaceless context, so one call serves both kinds.
    if (eglMakeCurrent(impl_->display, impl_->surface, impl_->surface, impl_->context)) return true;
    log::Warning("Off-screen GL: the context cannot be taken (EGL error " + std::to_string(eglGetError()) + ")");
    return false;
}

#endif

// Call this only on the thread where the context is current, since glGetString reads that one. A
// null string is shown as "?".
std::string OffscreenGlContext::Description() const {
    auto text = [](GLenum name) {
        const auto* s = reinterpret_cast<const char*>(glGetString(name));
        return std::string(s ? s : "?");
    };
    return text(GL_VERSION) + " on " + text(GL_RENDERER);
}

}  // namespace bw
