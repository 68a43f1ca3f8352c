/*
 * Listens to the solver's contacts and plays the landing sounds when a new piece reaches the
 * table. The listener is attached while the component is enabled, and each batch of contacts goes
 * through HandleContacts. Two memories prevent repeats: PieceHitPlatform shuts out contacts once a
 * piece has landed, and FallenPieces holds the numbers of pieces that have already sounded.
 */
#include "cutting/CollisionEventHandler.h"

#include <algorithm>

#include "cutting/KnifeControl.h"
#include "cutting/PlatformEffects.h"
#include "cutting/SpawnManager.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/softbody/Softbody.h"
#include "platform/softbody/SoftbodySolver.h"
#include "presentation/SoundManager.h"

namespace bw {

void CollisionEventHandler::Awake() {
    if (SpawnManager* spawner = SpawnManager::Instance.Get()) Knf = spawner->Knife;
    solver = GetComponent<SoftbodySolver>();
}

void CollisionEventHandler::OnEnable() {
    if (!solver) return;
    // The listener holds a reference and tests it on each call, so it does not rely on a raw
    // pointer to this handler.
    Ref<CollisionEventHandler> self(this);
    listenerId_ = solver->AddCollisionListener([self](SoftbodySolver&, const std::vector<SoftbodyContact>& contacts) {
        if (CollisionEventHandler* handler = self.Get()) handler->HandleContacts(contacts);
    });
}

void CollisionEventHandler::OnDisable() {
    if (solver && listenerId_ != 0) solver->RemoveCollisionListener(listenerId_);
    // Zero means no listener is attached, so disabling twice does not remove one twice.
    listenerId_ = 0;
}

void CollisionEventHandler::HandleContacts(const std::vector<SoftbodyContact>& contacts) {
    for (const SoftbodyContact& contact : contacts) {
        if (contact.distance >= kTouchDistance || !contact.body || !contact.other) continue;
        // Once PieceHitPlatform is set, the remaining contacts of this batch and of later ones are
        // skipped until it is cleared.
        if (contact.other->gameObject().layer != kTableLayer || PieceHitPlatform) continue;
        const int identity = IdentityOf(*contact.body);
        // A piece that landed earlier may still be lying on the table when the flag is cleared;
        // its contacts must not count as the new piece landing.
        if (std::find(FallenPieces.begin(), FallenPieces.end(), identity) != FallenPieces.end()) continue;
        FallenPieces.push_back(identity);
        PieceHitPlatform = true;
        PieceLanded();
    }
}

// Numbers pieces from 1 in the order they are first seen. Entries are not removed, so the list
// size plus one is never a number already given.
int CollisionEventHandler::IdentityOf(Softbody& piece) {
    for (const auto& [body, identity] : identities_) {
        if (body == &piece) return identity;
    }
    const int identity = static_cast<int>(identities_.size()) + 1;
    identities_.emplace_back(&piece, identity);
    return identity;
}

void CollisionEventHandler::PieceLanded() {
    SoundManager* snd = SoundManager::instance.Get();
    if (snd && Knf && !Knf->FallClips.empty()) snd->PlayRandomizedOneShot(Knf->FallClips, snd->sfx_src.Get(), 1.0f);
    if (PlatformEffects* table = PlatformEffects::Ins.Get()) table->PlaySurfaceHitSound();
}

}  // namespace bw
