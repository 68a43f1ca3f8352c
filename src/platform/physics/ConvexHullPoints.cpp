#include "platform/physics/ConvexHullPoints.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace bw {
namespace {

// Four lanes of floats or lane masks (GCC and Clang vector extensions): a point meets four directions at once.
using Lanes = float __attribute__((vector_size(16)));
using LaneMask = int32_t __attribute__((vector_size(16)));
constexpr int kLanes = 4;
constexpr int kGroups = kMaxHullPoints / kLanes;
static_assert(kMaxHullPoints % (4 * kLanes) == 0);

// Directions spread evenly over the sphere (a golden-angle spiral), the same for every hull, four at a time.
struct HullDirections {
    std::array<Lanes, kGroups> x, y, z;
};

const HullDirections& Directions() {
    static const HullDirections directions = [] {
        HullDirections out{};
        const float goldenAngle = 3.14159265f * (3.0f - std::sqrt(5.0f));
        for (int i = 0; i < kMaxHullPoints; ++i) {
            const float y = 1.0f - 2.0f * (static_cast<float>(i) + 0.5f) / kMaxHullPoints;
            const float r = std::sqrt(1.0f - y * y);
            const float a = goldenAngle * static_cast<float>(i);
            out.x[i / kLanes][i % kLanes] = r * std::cos(a);
            out.y[i / kLanes][i % kLanes] = y;
            out.z[i / kLanes][i % kLanes] = r * std::sin(a);
        }
        return out;
    }();
    return directions;
}

// Indices of the vertices extreme along some spread direction, each once; along each direction the first
// of equally extreme vertices. A shattered piece brings hundreds of shards of a thousand vertices in one
// step, so the points are walked once, each against every direction.
// Keeps the point where `along` beats the best so far, lane by lane.
inline void KeepFurther(Lanes along, LaneMask here, Lanes& best, LaneMask& index) {
    const LaneMask further = along > best;
    best = (Lanes)(((LaneMask)along & further) | ((LaneMask)best & ~further));
    index = (here & further) | (index & ~further);
}

// Four groups of directions (sixteen) over all points, written out so that their bests stay in registers.
void FindExtremes(const std::vector<glm::vec3>& points, const HullDirections& d, int first,
                  std::array<LaneMask, kGroups>& at) {
    const Lanes x0 = d.x[first], x1 = d.x[first + 1], x2 = d.x[first + 2], x3 = d.x[first + 3];
    const Lanes y0 = d.y[first], y1 = d.y[first + 1], y2 = d.y[first + 2], y3 = d.y[first + 3];
    const Lanes z0 = d.z[first], z1 = d.z[first + 1], z2 = d.z[first + 2], z3 = d.z[first + 3];
    const glm::vec3 p0 = points[0];
    Lanes b0 = x0 * p0.x + y0 * p0.y + z0 * p0.z, b1 = x1 * p0.x + y1 * p0.y + z1 * p0.z;
    Lanes b2 = x2 * p0.x + y2 * p0.y + z2 * p0.z, b3 = x3 * p0.x + y3 * p0.y + z3 * p0.z;
    LaneMask i0{}, i1{}, i2{}, i3{};
    for (int32_t i = 1; i < static_cast<int32_t>(points.size()); ++i) {
        const glm::vec3 p = points[static_cast<size_t>(i)];
        const LaneMask here = LaneMask{} + i;
        KeepFurther(x0 * p.x + y0 * p.y + z0 * p.z, here, b0, i0);
        KeepFurther(x1 * p.x + y1 * p.y + z1 * p.z, here, b1, i1);
        KeepFurther(x2 * p.x + y2 * p.y + z2 * p.z, here, b2, i2);
        KeepFurther(x3 * p.x + y3 * p.y + z3 * p.z, here, b3, i3);
    }
    at[first] = i0;
    at[first + 1] = i1;
    at[first + 2] = i2;
    at[first + 3] = i3;
}

std::vector<size_t> ExtremeVertices(const std::vector<glm::vec3>& points) {
    const HullDirections& d = Directions();
    std::array<LaneMask, kGroups> at{};
    for (int first = 0; first < kGroups; first += 4) FindExtremes(points, d, first, at);
    std::vector<size_t> chosen;
    for (const LaneMask& group : at) {
        for (int lane = 0; lane < kLanes; ++lane) {
            const auto i = static_cast<size_t>(group[lane]);
            if (std::find(chosen.begin(), chosen.end(), i) == chosen.end()) chosen.push_back(i);
        }
    }
    return chosen;
}

// Points worked out ahead, by mesh; an entry holds while its mesh lives unchanged.
struct Remembered {
    std::weak_ptr<const Mesh> mesh;
    uint64_t version = 0;
    std::vector<glm::vec3> points;
};

struct HullMemory {
    std::mutex mutex;
    std::unordered_map<const Mesh*, Remembered> byMesh;
};

HullMemory& Memory() {
    static HullMemory memory;
    return memory;
}

}  // namespace

std::vector<glm::vec3> HullPoints(const std::vector<glm::vec3>& vertices) {
    if (vertices.size() <= static_cast<size_t>(kMaxHullPoints)) return vertices;
    std::vector<glm::vec3> points;
    for (size_t i : ExtremeVertices(vertices)) points.push_back(vertices[i]);
    return points;
}

void RememberHullPoints(const MeshPtr& mesh) {
    if (!mesh || mesh->positions.size() <= static_cast<size_t>(kMaxHullPoints)) return;
    Remembered entry{mesh, mesh->version, HullPoints(mesh->positions)};
    HullMemory& memory = Memory();
    std::lock_guard lock(memory.mutex);
    std::erase_if(memory.byMesh, [](const auto& item) { return item.second.mesh.expired(); });
    memory.byMesh[mesh.get()] = std::move(entry);
}

std::optional<std::vector<glm::vec3>> RememberedHullPoints(const Mesh& mesh) {
    HullMemory& memory = Memory();
    std::lock_guard lock(memory.mutex);
    auto it = memory.byMesh.find(&mesh);
    if (it == memory.byMesh.end()) return std::nullopt;
    // A mesh freed and another made at its address, or the mesh changed since.
    if (it->second.mesh.lock().get() != &mesh || it->second.version != mesh.version) {
        memory.byMesh.erase(it);
        return std::nullopt;
    }
    return it->second.points;
}

}  // namespace bw
