/*
 * Runs the loading scene as a set of routines that share `asyncLoad` and the bar. StartUp prepares
 * the services and the frame rate, begins the load with its activation held back, and then starts
 * three loops: one watches the load, one changes the pictures, one fills the bar. The first two
 * end when LoadDone says so, while the bar runs on time alone. The held scene is released only by
 * ChangeScene, which reads the bar's fill.
 */
#include "core/Intro.h"

#include <algorithm>

#include "core/GameController.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneLoad.h"
#include "platform/services/Services.h"
#include "platform/time/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace bw {

void Intro::Awake() {
    // RunLoading adds to the fill it finds, so the bar has to begin empty.
    if (Filler) Filler->SetFillAmount(0.0f);
}

void Intro::Start() { StartRoutine(StartUp()); }

Routine Intro::StartUp() {
    InitialiseServices();
    Application::targetFrameRate =
        std::clamp(Application::displayRefreshRate, GameController::kMinFrameRate, GameController::kMaxFrameRate);
    co_await WaitSeconds(kStartDelaySeconds);
    if (Engine* engine = Engine::Current()) asyncLoad = engine->LoadSceneAsync(kGameSceneBuildIndex);
    // Set in the same step as the request, with no wait between, so the scene cannot appear before
    // ChangeScene allows it.
    if (asyncLoad) asyncLoad->allowSceneActivation = false;
    // Comes after the load is requested: LoadDone counts a null load as done, so the loops would
    // end at once if started earlier.
    FinalLoadScene(*this);
    StartRoutine(RunLoading());
}

void Intro::InitialiseServices() {
    Services& services = Services::Get();
    services.pushNotifications->Start(OneSignalAppID, [self = Ref<Intro>(this)](const std::string& result) {
        if (self) self->HandleNotificationOpened(result);
    });
    // A failure is only logged; the ads and the load still start.
    if (services.analytics->CheckAndFixDependencies() != Analytics::DependencyStatus::Available) {
        log::Error("Could not resolve all analytics dependencies: Unavailable");
    }
    services.ads->Initialize();
}

void Intro::FinalLoadScene(Component& context) {
    context.StartRoutine(FinalLoadSceneCR());
    context.StartRoutine(CycleBG());
}

// A load that never started counts as done, which ends the loops and spares them a null test
// before they use `asyncLoad`.
bool Intro::LoadDone() const { return asyncLoad == nullptr || asyncLoad->isDone(); }

Routine Intro::FinalLoadSceneCR() {
    while (!LoadDone()) {
        if (asyncLoad->progress() >= AsyncSceneLoad::kHeldProgress && loading) loading->SetActive(false);
        co_await WaitSeconds(kLoadPollSeconds);
    }
}

// The bar's pace is one kLoadingStep per kLoadingStepSeconds of time, so it fills in the same two seconds at
// any frame rate: a slow machine is not kept on the loading scene longer for drawing fewer frames.
Routine Intro::RunLoading() {
    while (Filler && Filler->fillAmount() <= 1.0f) {
        co_await NextFrame();
        Filler->SetFillAmount(Filler->fillAmount() + kLoadingStep * Time::deltaTime / kLoadingStepSeconds);
    }
}

// The index must lie within BGs; only an empty list is tested here.
void Intro::ShowBG(int index) {
    CurrentBGIden = index;
    if (BGImage && !BGs.empty()) BGImage->sprite = BGs[static_cast<size_t>(index)];
}

Routine Intro::CycleBG() {
    if (BGs.empty()) co_return;
    ShowBG(Random::Range(0, static_cast<int>(BGs.size())));
    while (!LoadDone()) {
        co_await WaitSeconds(BG_Change_Delay);
        co_await FadeBG(1.0f, 0.0f);
        // Changed while the group is fully faded out, so the swap is not seen. After the last
        // picture it returns to the first: of three, index 2 is followed by 0.
        ShowBG(CurrentBGIden + 1 < static_cast<int>(BGs.size()) ? CurrentBGIden + 1 : 0);
        co_await FadeBG(0.0f, 1.0f);
        co_await NextFrame();
    }
}

Routine Intro::FadeBG(float from, float to) {
    for (float t = 0.0f; t <= 1.0f;) {
        // The last step passes 1 and is clamped by the ease, so the alpha ends at `to`.
        t += kFadeRate * Time::deltaTime;
        if (BGImageCG) BGImageCG->SetAlpha(Lerp01(from, to, SmoothStep01(t)));
        co_await NextFrame();
    }
}

void Intro::ChangeScene() {
    // A full bar does not mean a finished load, as the bar follows time; this only lifts the hold.
    if (Filler && Filler->fillAmount() >= 1.0f && asyncLoad) asyncLoad->allowSceneActivation = true;
}

void Intro::HandleNotificationOpened(const std::string&) {}

}  // namespace bw
