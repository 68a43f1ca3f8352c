#pragma once
#include <glm/glm.hpp>

#include "core/links/Link.h"
#include "core/links/Tutorial.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace bw {

class Image;
class ToyMaterialProcessor;

// The paint screen's brush: the colour of the last colour button chosen, handed to the material processor.
// A colour the player picks moves the painting tip on; the colours chosen while the game starts do not.
class PaintBrush : public Component, public HasLinks {
public:
    // The palette choice made at start-up settles within this time.
    static constexpr float kStartUpHoldSeconds = 2.2f;

    glm::vec4 ChosenPaintCol{1.0f};
    Ref<ToyMaterialProcessor> MatProc;
    Link<Tutorial> Tut;
    // The hint waits for the first colour change after start-up (which arms it) and shows from the next.
    bool AvoidInitialPaintTutorialAutoSkip = true;
    bool AvoidInitialPaintTutTrigger = true;

    void SetColorOfBrush(const Image& ColorIcon);
    // The special material a special palette's button chooses.
    void SetSpecialMatIndex(int SpIndex);

    void ListLinks(LinkCheck& check) const override;

protected:
    void Start() override;

private:
    Routine ReleaseStartUpHold();
};

}  // namespace bw
