// The name box of the first start.
#include <algorithm>
#include <cctype>

#include "core/GameController.h"
#include "core/MyUtils.h"
#include "core/StringConstants.h"
#include "platform/anim/Animator.h"
#include "platform/core/Utf8.h"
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

// An empty string counts as all digits here, which is why emptiness is tested separately. The
// unsigned char parameter keeps the bytes of multi-byte UTF-8 letters from reaching isdigit as
// negative values, which would be undefined behaviour.
bool AllDigits(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

}  // namespace

// Reads StatData_Current at once, so OnRecordsLoaded calls it only after the records are in.
void GameController::ShowPlayerNameOrAskForIt() {
    if (StatData_Current->SET_NAME) {
        if (NameTxt) NameTxt->text = StatData_Current->PLAYERNAME;
        if (InitialNameBoxObj) InitialNameBoxObj->SetActive(false);
        // The box is hidden already; the routine is started for the welcome gallery that it opens.
        StartRoutine(DisablePlayerNameBox());
        return;
    }
    if (InitialNameBoxAnim) InitialNameBoxAnim->SetEnabled(true);
    // The fade animator stays off while the box is open, so that it does not drive the layer that
    // gets the shade colour below. SetPlayerName turns it on again.
    if (FadeInAnim) FadeInAnim->SetEnabled(false);
    Snd->PlayRandomizedOneShot(Snd->MascotNormalSounds, nullptr, 1.0f);
    if (FadeInImg) FadeInImg->color = kNameBoxShade;
    MyUtils::EnableCG(FadeInCG.Get());
    // Sets the button and the message for the text the box opens with, before the player types.
    CheckNameValidity();
}

std::string GameController::PlayerNameFrom(const std::string& typed) {
    // Trims before the cut so that leading spaces do not use up the length, and again after it
    // because the cut can end on a space: with a limit of 4, " Ann Lee" is cut to "Ann " and ends
    // as "ANN".
    return utf8::UpperCase(utf8::Trim(utf8::CutToCharacters(utf8::Trim(typed), kPlayerNameLength)));
}

bool GameController::IsValidPlayerName(const std::string& typed) {
    const std::string name = utf8::Trim(typed);
    return !name.empty() && !AllDigits(name);
}

std::string GameController::PlayerNameProblem(const std::string& typed) {
    // An empty box gets no message, although CheckNameValidity keeps its button off.
    if (typed.empty() || IsValidPlayerName(typed)) return "";
    return utf8::Trim(typed).empty() ? "A name needs letters, not only spaces"
                                     : "A name needs a letter, not only numbers";
}

void GameController::CheckNameValidity() {
    if (!NameDoneButton || !InitialNameInput) return;
    const std::string& typed = InitialNameInput->text();
    NameDoneButton->interactable = IsValidPlayerName(typed);
    if (NameProblemTxt) NameProblemTxt->text = PlayerNameProblem(typed);
}

void GameController::SetPlayerName() {
    if (!InitialNameInput || !StatData_Current || !IsValidPlayerName(InitialNameInput->text())) return;
    Snd->PlayOneShot(Snd->SetPlayerName);
    const std::string name = PlayerNameFrom(InitialNameInput->text());
    if (NameTxt) NameTxt->text = name;
    StatData_Current->PLAYERNAME = name;
    if (FadeInAnim) {
        // From its start: records that arrive late (a slow device, the browser) come after the start-up
        // fade has played out, and an ended fade resumed would hold the white layer for good.
        FadeInAnim->SetEnabled(true);
        FadeInAnim->Rebind();
    }
    // Name and flag must both be in the record before the save: at the next start the flag alone
    // decides that the box stays closed.
    StatData_Current->SET_NAME = true;
    SaveStatData();
    if (InitialNameBoxAnim) InitialNameBoxAnim->SetTrigger(StringConstants::CloseAnimStr);
    StartRoutine(DisablePlayerNameBox());
}

Routine GameController::DisablePlayerNameBox() {
    if (!NoInitialTutorials) Tuts->Show_WelcomeGallery();
    // Leaves the closing animation time to play; deactivating the box at once would cut it off.
    co_await WaitSeconds(kNameBoxCloseSeconds);
    if (InitialNameBoxObj) InitialNameBoxObj->SetActive(false);
}

}  // namespace bw
