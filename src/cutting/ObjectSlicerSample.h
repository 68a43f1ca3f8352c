#pragma once
#include <cstddef>
#include <glm/glm.hpp>
#include <span>

#include "core/GameModes.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Component.h"
#include "platform/slicer/Plane.h"

namespace bw {

class GameObject;
class MeshRenderer;

// The sliceable component of every piece of a non-soap toy and of the soap block and its strips. A slice
// runs on the slicer's worker; when it reports back the piece is replaced by its two halves (copies of the
// piece with every copyable component, the halves' meshes and colliders) and the halves go to the cutting
// plane or to the soap cutter.
class ObjectSlicerSample : public Cloneable<ObjectSlicerSample> {
public:
    // Material of the cut faces.
    MaterialPtr defaultSliceMaterial;
    int _sliceId = 0;
    float _lastSliceTime = 0.0f;
    float delayBetweenSlices = 0.0f;
    bool IsSoapParticle = false;
    // The mode the piece was made with; the spawn manager keeps it current.
    GameModes CurrentMode = GameModes::Soap;
    // Colliders of the halves are convex.
    bool isConvex = true;

    // Soap, kinetic sand, glass and ceramic (and unknown modes) cut into convex halves; slime and plastic not.
    static bool ConvexFor(GameModes mode);
    // How far apart the points inside a cut face are (world units); 0 where the face stays flat.
    static float CapInnerSpacingFor(GameModes mode);
    static constexpr char kNegativeHalfMark = '-';
    static constexpr char kPositiveHalfMark = '+';

    uint8_t ContactCallsAnswered() const override { return kNoContactCalls; }
    // A new slice identifier from the slicer (not used further by the game).
    int NewSliceId();
    // The piece has a mesh the slicer can cut.
    bool IsSliceable() const;
    // Asks the slicer to cut the piece by a world plane; false when the piece cannot be sliced. The result
    // arrives some frames later through OnSlicerComplete. `worldLaterCuts`: the world planes that will cut
    // the halves next, in order (as for MeshSlicer::Slice).
    bool SliceAsync(const glm::vec3& worldPoint, const glm::vec3& worldNormal,
                    std::span<const Plane> worldLaterCuts = {});
    // The cut faces take the painted colour (except in glass and ceramic).
    void UpdateCSMaterialAfterPaint();
    // What the game does with a finished slice; the pieces may be null when nothing was cut.
    void OnSlicerComplete(bool sliced, GameObject* negative, GameObject* positive);
    // Blocks until every slice requested so far has been handed to the main-thread queue (tests, benches).
    static void WaitForPendingSlices();

protected:
    void Awake() override;

private:
    void RegisterWithSpawnManager();
    // A copy of this piece without its children: every copyable component, with the half's mesh. It is named
    // after the piece with `mark` added, so a half's name begins with the names of all the pieces it came from.
    GameObject* MakeHalf(const MeshPtr& mesh, char mark);
    // Children (stars and the like) stay in place on the half their origin lies in.
    void HandOverChildren(const Plane& worldPlane, GameObject& negative, GameObject& positive);
    void PassOnHalves(GameObject* negative, GameObject* positive);

    // Sub-mesh that holds the cut faces once the piece has been cut; copied to the halves.
    size_t capSubMesh_ = static_cast<size_t>(-1);
};

}  // namespace bw
