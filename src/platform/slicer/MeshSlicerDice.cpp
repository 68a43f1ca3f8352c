#include <algorithm>
#include <string>

#include "platform/core/Log.h"
#include "platform/slicer/MeshSlicer.h"

namespace bw {
namespace {

int AtLeastOne(int count, const char* what) {
    if (count >= 1) return count;
    log::Warning("MeshSlicer: dice into " + std::to_string(count) + " " + what + "; using 1");
    return 1;
}

}  // namespace

// Halving rather than peeling one cell off at a time: every level of cuts reads the mesh once, so n cells
// along an axis cost log2(n) passes instead of n / 2. The columns' cut faces are made with edges along the
// rows to come, so that the row cuts pass between their triangles.
std::vector<DiceCell> MeshSlicer::Dice(const Mesh& mesh, int columns, int rows, SliceSettings settings) {
    columns = AtLeastOne(columns, "columns");
    rows = AtLeastOne(rows, "rows");
    std::vector<DiceCell> cells;
    if (!Validate(mesh)) return cells;
    settings.capSubMesh = CapSlot(mesh, settings);
    const Bounds bounds = mesh.ComputeBounds();
    const GridAxis across{0, bounds.min.x, bounds.Size().x / static_cast<float>(columns)};
    const GridAxis along{2, bounds.min.z, bounds.Size().z / static_cast<float>(rows)};

    std::vector<MeshPtr> strips(static_cast<size_t>(columns));
    laterCuts_.clear();
    CutOrder(along, 0, rows, laterCuts_);
    DiceAlong(mesh, nullptr, across, 0, columns, settings, strips);
    laterCuts_.clear();
    std::vector<MeshPtr> strip(static_cast<size_t>(rows));
    for (int column = 0; column < columns; ++column) {
        if (!strips[column]) continue;
        std::fill(strip.begin(), strip.end(), nullptr);
        DiceAlong(*strips[column], strips[column], along, 0, rows, settings, strip);
        for (int row = 0; row < rows; ++row) {
            if (strip[row]) cells.push_back({column, row, std::move(strip[row])});
        }
    }
    return cells;
}

Plane MeshSlicer::GridAxis::PlaneAt(int boundary) const {
    glm::vec3 normal(0.0f);
    normal[axis] = 1.0f;
    return Plane(normal, origin + step * static_cast<float>(boundary));
}

void MeshSlicer::CutOrder(const GridAxis& axis, int first, int last, std::vector<Plane>& out) {
    if (last - first < 2) return;
    const int middle = (first + last) / 2;
    out.push_back(axis.PlaneAt(middle));
    CutOrder(axis, first, middle, out);
    CutOrder(axis, middle, last, out);
}

// Puts `piece` (owned by `owner`, or the caller's mesh when null) into out[first..last) along `axis`.
void MeshSlicer::DiceAlong(const Mesh& piece, MeshPtr owner, const GridAxis& axis, int first, int last,
                           const SliceSettings& settings, std::vector<MeshPtr>& out) {
    if (last - first == 1) {
        out[first] = owner ? std::move(owner) : std::make_shared<Mesh>(piece);
        return;
    }
    const int middle = (first + last) / 2;
    const Plane plane = axis.PlaneAt(middle);
    SliceResult result = Cut(piece, plane, settings);
    if (result) {
        DiceAlong(*result.lower, result.lower, axis, first, middle, settings, out);
        DiceAlong(*result.upper, result.upper, axis, middle, last, settings, out);
    } else if (plane.SignedDistance(piece.ComputeBounds().Center()) > 0.0f) {
        DiceAlong(piece, std::move(owner), axis, middle, last, settings, out);
    } else {
        DiceAlong(piece, std::move(owner), axis, first, middle, settings, out);
    }
}

}  // namespace bw
