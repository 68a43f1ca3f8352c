#pragma once
#include <utility>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/softbody/SoftbodyContact.h"

namespace bw {

class KnifeControl;
class Softbody;
class SoftbodySolver;

// On the soft-body solver: plays one landing sound per soft-body piece, the first time it touches the
// table.
class CollisionEventHandler : public Cloneable<CollisionEventHandler> {
public:
    Ref<SoftbodySolver> solver;
    // The newest piece has landed; cleared by the piece generator for each new piece.
    bool PieceHitPlatform = false;
    Ref<KnifeControl> Knf;
    // Identities of the pieces that have landed, for the whole scene.
    std::vector<int> FallenPieces;

    // Contacts nearer than this (world units) count as touching.
    static constexpr float kTouchDistance = 0.001f;

    void HandleContacts(const std::vector<SoftbodyContact>& contacts);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int IdentityOf(Softbody& piece);
    void PieceLanded();

    int listenerId_ = 0;
    std::vector<std::pair<Ref<Softbody>, int>> identities_;
};

}  // namespace bw
