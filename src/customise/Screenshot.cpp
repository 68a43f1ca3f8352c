#include "customise/Screenshot.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "core/GameController.h"
#include "core/StringConstants.h"
#include "customise/GalleryManager.h"
#include "customise/ToyShelf.h"
#include "platform/core/Log.h"
#include "platform/random/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Png.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/FileStore.h"
#include "platform/time/Time.h"
#include "presentation/SoundManager.h"

namespace bw {
namespace {

uint8_t ToByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// A pixel of colour C and coverage a shows a C over black and a C + (1 - a) over white.
glm::u8vec4 Unblend(glm::u8vec4 black, glm::u8vec4 white) {
    const float a = (static_cast<float>(black.r) - static_cast<float>(white.r)) / 255.0f + 1.0f;
    if (a <= 0.0f) return {0, 0, 0, 0};
    const glm::vec3 colour = glm::vec3(black) / 255.0f / a;
    return {ToByte(colour.r), ToByte(colour.g), ToByte(colour.b), ToByte(a)};
}

// While it lives, only what the camera sees casts shadows: the knife or the table must not darken the toy
// in its picture.
class ShadowsOnlyFrom {
public:
    ShadowsOnlyFrom(const Camera& camera, Scene& scene) {
        for (MeshRenderer* renderer : scene.FindObjectsOfType<MeshRenderer>()) {
            if (!renderer->castShadows || camera.SeesLayer(renderer->gameObject().layer)) continue;
            renderer->castShadows = false;
            muted_.emplace_back(renderer);
        }
    }
    ~ShadowsOnlyFrom() {
        for (const Ref<MeshRenderer>& renderer : muted_) {
            if (renderer) renderer->castShadows = true;
        }
    }
    ShadowsOnlyFrom(const ShadowsOnlyFrom&) = delete;
    ShadowsOnlyFrom& operator=(const ShadowsOnlyFrom&) = delete;

private:
    std::vector<Ref<MeshRenderer>> muted_;
};

}  // namespace

Screenshot::Screenshot(const Screenshot& other)
    : Cloneable(other),
      ScreenshotCam(other.ScreenshotCam),
      DLight(other.DLight),
      Snd(other.Snd),
      GalMgr(other.GalMgr),
      Capture(other.Capture) {}

Screenshot::~Screenshot() { JoinWriter(); }

void Screenshot::OnDestroy() { JoinWriter(); }

void Screenshot::JoinWriter() {
    if (thread.joinable()) thread.join();
}

Texture Screenshot::TransparentFromShots(const Texture& black, const Texture& white) {
    Texture result;
    result.name = "ToyIcon";
    if (black.width != white.width || black.height != white.height) {
        log::Error("Icon: the two shots differ in size, no picture");
        return result;
    }
    result.Resize(black.width, black.height);
    for (int y = 0; y < result.height; ++y) {
        for (int x = 0; x < result.width; ++x)
            result.SetPixel(x, y, Unblend(black.GetPixel(x, y), white.GetPixel(x, y)));
    }
    return result;
}

int32_t Screenshot::NewIdentifier() const {
    // Drawn again while taken, so that no two saved toys share an icon file.
    for (;;) {
        const int32_t id = Random::Range(kIdentifierMin, kIdentifierEnd);
        // An icons folder that cannot be looked into hides no picture: the write says what is wrong.
        std::error_code unknown;
        const bool used = ToyShelf::SavedToyWithIcon(id) != nullptr || std::filesystem::exists(IconPath(id), unknown);
        if (!used) return id;
    }
}

int32_t Screenshot::TakeIconSnap() {
    DoneCapturing = false;
    const int32_t id = NewIdentifier();
    StartRoutine(CaptureTransparentScreenshot(kIconSize, kIconSize, IconPath(id)));
    return id;
}

bool Screenshot::Shoot(Texture& shot, glm::vec4 clearColor) {
    ScreenshotCam->backgroundColor = clearColor;
    return Capture->RenderCameraTarget(shot);
}

Routine Screenshot::CaptureTransparentScreenshot(int width, int height, std::string path) {
    co_await WaitSeconds{kSettleSeconds};
    if (DLight) DLight->intensity = kFlashIntensity;
    const bool drawn = TakePicture(width, height, std::move(path));
    DoneCapturing = true;
    LightCR.Stop();
    LightCR = StartRoutine(LightFlash());
    if (drawn) co_await ShowWhenWritten();
}

bool Screenshot::RetakeIcon(int32_t identifier) {
    // Lit as a freshly painted toy's picture is, at the height of the flash, with no flash to see.
    const float rest = DLight ? DLight->intensity : kRestIntensity;
    if (DLight) DLight->intensity = kFlashIntensity;
    const bool drawn = TakePicture(kIconSize, kIconSize, IconPath(identifier));
    if (DLight) DLight->intensity = rest;
    if (drawn) StartRoutine(ShowWhenWritten());
    return drawn;
}

std::string Screenshot::IconPath(int32_t identifier) {
    return DataFolder::Path().string() + StringConstants::IconFolderStr + std::to_string(identifier) +
           StringConstants::PNGStr;
}

bool Screenshot::TakePicture(int width, int height, std::string path) {
    if (!ScreenshotCam) {
        log::Warning("Icon: no camera to photograph the toy with");
        return false;
    }
    Camera& cam = *ScreenshotCam;
    const TexturePtr keptTarget = cam.targetTexture;
    const CameraClear keptClear = cam.clearFlags;
    const bool keptEnabled = cam.enabled();
    auto shot = std::make_shared<Texture>();
    shot->name = "IconShot";
    shot->renderTexture = true;
    shot->Resize(width, height);
    cam.targetTexture = shot;
    cam.clearFlags = CameraClear::SolidColor;
    cam.SetEnabled(true);
    Texture black;
    bool drawn = false;
    {
        const ShadowsOnlyFrom toyShadows(cam, gameObject().scene());
        drawn = Shoot(*shot, {0.0f, 0.0f, 0.0f, 1.0f});
        black = *shot;
        drawn = drawn && Shoot(*shot, {1.0f, 1.0f, 1.0f, 1.0f});
    }
    cam.targetTexture = keptTarget;
    cam.clearFlags = keptClear;
    cam.SetEnabled(keptEnabled);
    if (!drawn) return false;
    pngShot = EncodePng(TransparentFromShots(black, *shot));
    screengrabfile_path = std::move(path);
    JoinWriter();
    written_ = false;
    thread = std::thread([this] { SaveDataThreaded(); });
    return true;
}

Routine Screenshot::ShowWhenWritten() {
    // The gallery lists the folder over the next frames: it must find the file whole.
    const WaitUntil written{[this] { return Written(); }};
    co_await written;
    if (GalMgr) GalMgr->UpdateALLGalleryUI();
}

void Screenshot::SaveDataThreaded() {
    // The folder may be gone (removed by hand, or never made when the gallery has not listed it yet).
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(screengrabfile_path).parent_path(), ignored);
    const std::string error = FileStore::WriteAtomically(
        screengrabfile_path, std::string_view(reinterpret_cast<const char*>(pngShot.data()), pngShot.size()));
    if (!error.empty()) log::Warning("Icon: cannot write " + screengrabfile_path + ": " + error);
    written_ = true;
}

Routine Screenshot::LightFlash() {
    const WaitUntil captured{[this] { return DoneCapturing; }};
    co_await captured;
    if (Snd) Snd->PlayOneShot(Snd->Screenshot);
    float t = 0.0f;
    do {
        t += Time::deltaTime;
        if (DLight) DLight->intensity = Lerp01(kFlashIntensity, kRestIntensity, SmoothStep01(t));
        co_await NextFrame{};
    } while (t <= 1.0f);
}

void Screenshot::ListLinks(LinkCheck& check) const { check.Need(Capture, "Screenshot", "Capture"); }

}  // namespace bw
