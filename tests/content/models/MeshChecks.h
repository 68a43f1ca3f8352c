#pragma once
#include "platform/render/Mesh.h"

namespace bw::test {

// V - E + F over the whole mesh; 2 for each closed surface of genus 0.
inline long EulerCharacteristic(const Mesh& mesh) {
    long faces = static_cast<long>(mesh.TriangleCount());
    return static_cast<long>(mesh.VertexCount()) - faces * 3 / 2 + faces;
}

}  // namespace bw::test
