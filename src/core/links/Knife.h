#pragma once

namespace bw {

class GameObject;

// The knife's model, as the themer dresses it. The knife control implements it.
class KnifeLook {
public:
    // The knife now shows `model`, the themer's new first child of the knife holder.
    virtual void KnifeModelChanged(GameObject& model) = 0;

protected:
    ~KnifeLook() = default;
};

// The knife as a found star puts it aside and gives it back. The knife control implements it.
class KnifeRest {
public:
    // The knife follows the finger (true) or ignores it.
    virtual void SetKnifeEnabled(bool enabled) = 0;
    // Glides the knife back to where it waits for the next stroke.
    virtual void RestorePosition() = 0;

protected:
    ~KnifeRest() = default;
};

// The knife's cutting sounds, as the level end puts them to rest. The knife's contact component implements it.
class KnifeSounds {
public:
    // The entering sound ready, the slicing and table sounds silent, the blade no longer inside the toy.
    virtual void ResetKnifeSounds() = 0;

protected:
    ~KnifeSounds() = default;
};

}  // namespace bw
