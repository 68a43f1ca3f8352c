#pragma once
#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "core/links/Link.h"
#include "core/links/SceneCapture.h"
#include "platform/render/Texture.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace bw {

class Camera;
class GalleryManager;
class Light;
class SoundManager;

// Photographs the painted toy for the gallery: rendered over black and over white, the two shots give
// each pixel's opacity and colour, and the picture is written as "<identifier>.png" into the icons folder
// by a background thread. The gallery is rebuilt once the file is complete. The frame that takes the
// shots only asks for them: they are drawn beside the frame and read back frames later, and the writer
// works out the picture and its PNG.
class Screenshot : public Cloneable<Screenshot>, public HasLinks {
public:
    static constexpr int kIconSize = 512;
    static constexpr int kIdentifierMin = 500;
    static constexpr int kIdentifierEnd = 1043023;  // excluded
    static constexpr float kSettleSeconds = 0.4f;
    static constexpr float kFlashIntensity = 1.7f;
    static constexpr float kRestIntensity = 1.0f;

    Ref<Camera> ScreenshotCam;
    Ref<Light> DLight;
    Ref<SoundManager> Snd;
    Ref<GalleryManager> GalMgr;
    bool DoneCapturing = false;
    RoutineHandle LightCR;
    std::string screengrabfile_path;
    std::vector<uint8_t> pngShot;
    // The renderer, which draws the icon camera's view and reads its shots back.
    Link<SceneCapture> Capture;

    Screenshot() = default;
    // A copy shares no writer.
    Screenshot(const Screenshot& other);
    ~Screenshot() override;

    // Starts a capture and returns the new icon identifier at once; the file is written later.
    int32_t TakeIconSnap();
    Routine CaptureTransparentScreenshot(int width, int height, std::string path);
    // Photographs what the camera sees now as the icon of `identifier`, without the flash; ends once the
    // file is written and the gallery rebuilt (at once, logged, when nothing could be drawn).
    Routine RetakeIcon(int32_t identifier);
    // "<data folder>/Icons/<identifier>.png".
    static std::string IconPath(int32_t identifier);
    Routine LightFlash();
    void SaveDataThreaded();
    // True once the last capture's file is on disk (or its write failed, logged).
    bool Written() const { return written_; }

    // The picture with opacity from a shot over black and one over white of the same view (same sizes).
    static Texture TransparentFromShots(const Texture& black, const Texture& white);

    void ListLinks(LinkCheck& check) const override;

protected:
    void OnDestroy() override;

private:
    // Both shots of the same moment, drawn into their own textures (asked again while Pending).
    SnapshotProgress Shoot(const TexturePtr& black, const TexturePtr& white);
    // Draws both shots, reads them back and starts writing the picture to `path`; lastDrawn_ says whether
    // anything was drawn.
    Routine TakePicture(int width, int height, std::string path);
    Routine ShowWhenWritten();
    int32_t NewIdentifier() const;
    void JoinWriter();

    std::thread thread;
    std::atomic<bool> written_{true};
    bool lastDrawn_ = false;
    TexturePtr blackTarget_, whiteTarget_;  // what the icon camera draws into
    Texture blackShot_, whiteShot_;         // read back, for the writer
};

}  // namespace bw
