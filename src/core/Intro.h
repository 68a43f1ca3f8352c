#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/BuildSettings.h"
#include "platform/render/Texture.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace bw {

class AsyncSceneLoad;
class CanvasGroup;
class GameObject;
class Image;

// The program's first scene: starts the services, caps the frame rate, builds the game scene in the
// background without showing it, fills the loading bar at a fixed pace while the background pictures
// change, and hands over to the game scene when the player continues with the bar full.
class Intro : public Component {
public:
    static constexpr int kGameSceneBuildIndex = 1;
    static constexpr float kLoadingStep = 0.005f;  // of the bar, per kLoadingStepSeconds
    static constexpr float kLoadingStepSeconds = 0.01f;
    static constexpr float kStartDelaySeconds = 0.1f;
    static constexpr float kLoadPollSeconds = 0.01f;
    static constexpr float kFadeRate = 2.0f;  // per second: a fade takes about half a second

    float BG_Change_Delay = 4.0f;  // seconds between background changes
    std::vector<SpritePtr> BGs;
    Ref<Image> BGImage;
    Ref<CanvasGroup> BGImageCG;
    // Shown while loading; hidden once the game scene is almost loaded.
    Ref<GameObject> loading;
    int CurrentBGIden = 0;
    Ref<Image> Filler;  // the loading bar, fill 0..1
    std::string OneSignalAppID = BuildSettings::PushApplicationId;
    std::shared_ptr<AsyncSceneLoad> asyncLoad;

    // Starts the load's watch and the background pictures on `context`.
    void FinalLoadScene(Component& context);
    Routine FinalLoadSceneCR();
    Routine CycleBG();
    Routine RunLoading();
    // The player's tap to continue: lets the game scene in once the bar is full; ignored before.
    void ChangeScene();
    void HandleNotificationOpened(const std::string& result);

protected:
    void Awake() override;
    void Start() override;

private:
    Routine StartUp();
    void InitialiseServices();
    bool LoadDone() const;
    // Fades the background's group from `from` to `to` along the smooth ease.
    Routine FadeBG(float from, float to);
    void ShowBG(int index);
};

}  // namespace bw
