// The name box of the first start.
#include <algorithm>
#include <cctype>

#include "core/GameController.h"
#include "core/MyUtils.h"
#include "core/StringConstants.h"
#include "platform/anim/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace bw {
namespace {

constexpr float kNameBoxCloseSeconds = 3.0f;
// Behind the name box the game shows softly dimmed, as behind every other box.
constexpr glm::vec4 kNameBoxShade{0.18f, 0.10f, 0.22f, 0.35f};

std::string UpperCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

}  // namespace

void GameController::ShowPlayerNameOrAskForIt() {
    if (StatData_Current->SET_NAME) {
        if (NameTxt) NameTxt->text = StatData_Current->PLAYERNAME;
        if (InitialNameBoxObj) InitialNameBoxObj->SetActive(false);
        StartRoutine(DisablePlayerNameBox());
        return;
    }
    if (InitialNameBoxAnim) InitialNameBoxAnim->SetEnabled(true);
    if (FadeInAnim) FadeInAnim->SetEnabled(false);
    Snd->PlayRandomizedOneShot(Snd->MascotNormalSounds, nullptr, 1.0f);
    if (FadeInImg) FadeInImg->color = kNameBoxShade;
    MyUtils::EnableCG(FadeInCG.Get());
    if (NameDoneButton) NameDoneButton->interactable = InitialNameInput && IsValidPlayerName(InitialNameInput->text());
}

bool GameController::IsValidPlayerName(const std::string& name) {
    auto is = [&name](auto test) {
        return std::all_of(name.begin(), name.end(), [&](unsigned char c) { return test(c); });
    };
    if (name.empty()) return false;
    if (is([](unsigned char c) { return std::isspace(c) != 0; })) return false;
    return !is([](unsigned char c) { return std::isdigit(c) != 0; });
}

void GameController::CheckNameValidity() {
    if (NameDoneButton && InitialNameInput) NameDoneButton->interactable = IsValidPlayerName(InitialNameInput->text());
}

void GameController::SetPlayerName() {
    if (!InitialNameInput || !StatData_Current || !IsValidPlayerName(InitialNameInput->text())) return;
    Snd->PlayOneShot(Snd->SetPlayerName);
    const std::string name = UpperCase(InitialNameInput->text());
    if (NameTxt) NameTxt->text = name;
    StatData_Current->PLAYERNAME = name;
    if (FadeInAnim) FadeInAnim->SetEnabled(true);
    StatData_Current->SET_NAME = true;
    SaveStatData();
    if (InitialNameBoxAnim) InitialNameBoxAnim->SetTrigger(StringConstants::CloseAnimStr);
    StartRoutine(DisablePlayerNameBox());
}

Routine GameController::DisablePlayerNameBox() {
    co_await WaitSeconds(kNameBoxCloseSeconds);
    if (InitialNameBoxObj) InitialNameBoxObj->SetActive(false);
}

}  // namespace bw
