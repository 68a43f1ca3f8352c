#pragma once
#include <memory>

#include "core/links/Link.h"
#include "core/links/Tutorial.h"
#include "customise/MaterialType.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace bw {

class AdmobManager;
class CanvasGroup;
class GameController;
class PaintScreen;
class SoundManager;
class ToyMaterialProcessor;
class UIController;

// One palette's icon in the upper strip of the paint screen: chooses the palette's material type when
// unlocked, and offers the unlock box when locked.
class PaletteMainIcon : public Cloneable<PaletteMainIcon>, public HasLinks {
public:
    int PaletteID = 0;
    MaterialType ThisPaletteType = MaterialType::StockMaterial;
    int Cost = 200;
    bool Unlocked = false;
    Ref<CanvasGroup> LockIcon;
    Ref<CanvasGroup> PaletteLockedOverlay;
    Ref<UIController> UI;
    Ref<SoundManager> Snd;
    Ref<ToyMaterialProcessor> MatProc;
    Ref<GameController> GC;
    Ref<PaintScreen> Screen;  // the locked-palette box and its price text
    Ref<AdmobManager> Ads;    // learns which palette a sponsor break or a purchase unlocks
    Link<Tutorial> Tuts;

    void Clicked();
    void CheckUnlockLayerClick() { Clicked(); }
    void CheckUnlock(bool IsUnlocked);

    void ListLinks(LinkCheck& check) const override;
};

}  // namespace bw
