#pragma once
#include "platform/scene/Component.h"
#include "platform/ui/Event.h"
#include "platform/ui/PointerHandlers.h"

namespace bw {

// Pointer events of its object as listenable events, for code that reacts to taps and drags on an
// element without being a control itself.
class PointerEvents : public Cloneable<PointerEvents>,
                      public IPointerDownHandler,
                      public IPointerUpHandler,
                      public IPointerClickHandler,
                      public IDragHandler {
public:
    Event<const PointerEventData&> onPointerDown;
    Event<const PointerEventData&> onPointerUp;
    Event<const PointerEventData&> onPointerClick;
    Event<const PointerEventData&> onBeginDrag;
    Event<const PointerEventData&> onDrag;
    Event<const PointerEventData&> onEndDrag;

    void OnPointerDown(const PointerEventData& data) override { onPointerDown.Invoke(data); }
    void OnPointerUp(const PointerEventData& data) override { onPointerUp.Invoke(data); }
    void OnPointerClick(const PointerEventData& data) override { onPointerClick.Invoke(data); }
    void OnBeginDrag(const PointerEventData& data) override { onBeginDrag.Invoke(data); }
    void OnDrag(const PointerEventData& data) override { onDrag.Invoke(data); }
    void OnEndDrag(const PointerEventData& data) override { onEndDrag.Invoke(data); }
};

}  // namespace bw
