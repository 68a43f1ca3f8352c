#pragma once

namespace bw {

// The toy cards the gifts show, which are still being painted while the game starts: a gift of a toy
// asks for them before it shows one. The scene's hand-over of the painted cards implements it.
class ToyCards {
public:
    // Returns once every toy card of the gift sets has its picture.
    virtual void WaitForToyCards() = 0;

protected:
    ~ToyCards() = default;
};

}  // namespace bw
