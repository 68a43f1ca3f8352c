#include "content/scene/SceneWiring.h"

#include "content/pictures/Pictures.h"
#include "content/scene/UiStyle.h"
#include "interface/UIController.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"

namespace bw {

Button& AddCloseButton(SceneWiring& w, CanvasGroup& popup) {
    Transform* card = popup.transform().Find("Card");
    Ref<CanvasGroup> panel = &popup;
    return w.kit.IconButton(card, popup.gameObject().name + "CloseButton",
                            Box::At({1.0f, 1.0f}, {-24.0f, -24.0f}, {110.0f, 110.0f}), Pictures::Icon(IconId::Close),
                            ui_style::kPink, [ui = &w.ui, panel] { ui->CloseNormalPanel(panel.Get()); });
}

}  // namespace bw
