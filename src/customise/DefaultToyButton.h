#pragma once
#include <memory>
#include <string>

#include "core/GameModes.h"
#include "core/links/Link.h"
#include "core/links/Spawner.h"
#include "core/links/Tutorial.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "rewards/UnlockableObject.h"

namespace bw {

class AdmobManager;
class CanvasGroup;
class GameController;
class GameObject;
class Painter;
class ScrollRect;
class SoundManager;
class ToyShelf;
class UIController;

// One stock toy of the toy menu: an unlocked one starts painting it, a locked one offers its unlock box.
// It shares the unlockable item's fields and lock display; LockButtonCG shows the lock and the price.
class DefaultToyButton : public Cloneable<DefaultToyButton, UnlockableObject>, public HasLinks {
public:
    GameModes ToyMode = GameModes::Soap;
    std::string NameOfToy;  // the object's name, taken when the component is created
    Ref<GameObject> Icon;   // the picture that flies to the centre
    Ref<ToyShelf> Shelf;
    Ref<CanvasGroup> PaintPanel;  // the painter's panel
    Ref<Painter> PaintMgr;
    Ref<ScrollRect> TopPaintSS, BottomPaintSS;
    Link<Spawner> Spwn;
    Link<Tutorial> Tuts;

    void OnClickDefToyBtn();

    void ListLinks(LinkCheck& check) const override;

protected:
    void Awake() override;

private:
    void StartPainting();
    void OfferUnlock();
};

}  // namespace bw
