#pragma once
#include <cstdint>
#include <memory>

#include "core/links/Link.h"
#include "core/links/Spawner.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace bw {

class Button;
class CanvasGroup;
class GameController;
class GameObject;
class Image;
class RawImage;
class SavedUserToyData;
class SoundManager;
class Text;
class ToyShelf;
class UIController;

// One cell of the gallery: a painted toy's icon and name that plays the toy, and a delete button that
// sells it. An empty cell shows nothing and takes no taps.
class UserToyButton : public Cloneable<UserToyButton>, public HasLinks {
public:
    static constexpr float kDeleteFxSeconds = 0.25f;
    static constexpr float kDeleteFxTailSeconds = 0.6f;

    Ref<Button> MainBtn, DeleteBtn;
    Ref<Image> DeleteBtnImg;
    Ref<RawImage> Icon;
    Ref<GameObject> DeleteFX;
    Ref<CanvasGroup> NamePlate;
    Ref<Text> NameOfToy;
    bool HasToy = false;
    int32_t IconIdentifier = 0;
    std::shared_ptr<SavedUserToyData> Toy;  // null when the cell is empty or the record is missing
    // Set by the gallery when it makes the cell.
    Ref<GameController> GC;
    Ref<SoundManager> Snd;
    Ref<UIController> UI;
    Ref<ToyShelf> Shelf;
    Link<Spawner> Spwn;

    void InitializeBtn(bool IsObjPresent, int32_t IconIdentifier);
    void OnClickUserToy();
    void DeleteThisToy();
    Routine DeleteWithAnimation();

    void ListLinks(LinkCheck& check) const override;
};

}  // namespace bw
