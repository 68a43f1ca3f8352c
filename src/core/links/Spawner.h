#pragma once
#include <string>
#include <vector>

#include "core/GameModes.h"

namespace bw {

class GameObject;
class MeshRenderer;

// The toy on the table as painting sees it: its paintable renderers in slot order and its painted lines.
struct PaintedToyRecord {
    std::vector<MeshRenderer*> Renderers;
    std::vector<std::string>* MaterialData = nullptr;  // null when no toy is being readied
};

// The toy on the table, as the subsystems below the cutting code reach it. The spawn manager is the one
// implementation, and these fields are its own: CurrentMode is the one place the mode being played is kept.
class Spawner {
public:
    GameModes CurrentMode = GameModes::Soap;
    int CurrentToyIndex = 0;  // as requested, before any substitution
    int CurrentIconIndex = 0;
    bool IsPaintingObject = true;
    bool UserToyDataLoadComplete = true;
    // Set by the first stroke of paint: leaving the painter then saves the toy.
    bool SaveIfModified = false;
    // The toy on the table can be cut both ways, so the level offers the knife's direction switch.
    bool CanSwitchDirection = false;

    // A default toy chosen for painting: (its mode, its identifier, 0, false); a painted toy chosen in the
    // gallery: (its mode, its identifier, its icon, false); the double-size replay: the current ones and true.
    virtual void SpawnObject(GameModes mode, int Index, int iconIden, bool DoubleSize) = 0;
    // The paint screen's play control: the toy is saved when painted and readied for play.
    virtual void DonePainting() = 0;
    // Takes the toy off the table.
    virtual void ClearObjects() = 0;
    // Ends a level that is left before it is done: the toy off the table, the knife and the level's close
    // control put away.
    virtual void ClearLevel() = 0;
    // The toy on the table, or null.
    virtual GameObject* CurrentToy() const = 0;
    // The toy being painted; empty when there is none.
    virtual PaintedToyRecord ToyBeingPainted() const = 0;
    // Shows the toy-name field, emptied, once the player starts painting.
    virtual void AskForToyName() = 0;
    // Lowers the orbit camera for painting (true) or raises it for play.
    virtual void CameraPaintingMode(bool painting) = 0;

protected:
    ~Spawner() = default;
};

}  // namespace bw
