/*
 * Turns a partial image fill into a triangle list inside the unit square. FillTriangles clamps the
 * amount and returns no vertices at zero, then cuts a rectangle for straight fills or hands a
 * partial radial fill to AddRadial, which builds a fan around the centre from angles projected
 * onto the square's edge.
 */
#include "platform/render/ImageFill.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace bw {

namespace {

void AddQuad(std::vector<glm::vec2>& out, glm::vec2 lo, glm::vec2 hi) {
    out.insert(out.end(), {lo, {hi.x, lo.y}, hi, lo, hi, {lo.x, hi.y}});
}

// Where a ray from the centre at this angle leaves the unit square.
glm::vec2 SquareEdgePoint(float angle) {
    const glm::vec2 dir(std::cos(angle), std::sin(angle));
    // Scaling the longer component to 0.5 lands on the nearest side: at 45 degrees t is about
    // 0.707, giving the corner (1, 1).
    const float t = 0.5f / std::max(std::abs(dir.x), std::abs(dir.y));
    return glm::vec2(0.5f) + dir * t;
}

float StartAngle(FillOrigin origin) {
    switch (origin) {
        case FillOrigin::Right:
            return 0.0f;
        case FillOrigin::Top:
            return glm::half_pi<float>();
        case FillOrigin::Left:
            return glm::pi<float>();
        case FillOrigin::Bottom:
            return -glm::half_pi<float>();
    }
    return 0.0f;
}

void AddRadial(std::vector<glm::vec2>& out, const ImageFill& fill, float amount) {
    // Angles grow counterclockwise, so a clockwise sweep is negative. FillTriangles has already
    // returned for zero, which keeps the division by sweep below valid.
    const float sweep = amount * glm::two_pi<float>() * (fill.clockwise ? -1.0f : 1.0f);
    const float start = StartAngle(fill.origin);
    // Split the sweep at the square's corners so that each fan triangle has a straight outer edge.
    std::vector<float> angles{start};
    const float quarter = glm::half_pi<float>();
    const float firstCorner = fill.clockwise ? std::floor((start - quarter * 0.5f) / quarter - 1e-4f)
                                             : std::ceil((start - quarter * 0.5f) / quarter + 1e-4f);
    for (float k = firstCorner;; k += fill.clockwise ? -1.0f : 1.0f) {
        const float corner = k * quarter + quarter * 0.5f;
        // Both differences carry the sweep's sign, so one test serves both directions. Clockwise
        // from Top with amount 0.5, the corners at 45 and -45 degrees give 0.25 and 0.75; -135
        // gives 1.25 and stops, leaving three triangles.
        if ((corner - start) / sweep >= 1.0f) break;
        angles.push_back(corner);
    }
    angles.push_back(start + sweep);
    for (size_t i = 0; i + 1 < angles.size(); ++i) {
        out.insert(out.end(), {glm::vec2(0.5f), SquareEdgePoint(angles[i]), SquareEdgePoint(angles[i + 1])});
    }
}

}  // namespace

std::vector<glm::vec2> FillTriangles(const ImageFill& fill) {
    std::vector<glm::vec2> out;
    const float amount = std::clamp(fill.amount, 0.0f, 1.0f);
    if (amount <= 0.0f) return out;
    switch (fill.method) {
        case FillMethod::Horizontal:
            // Any origin but Right grows from the left; 0.25 from Right covers x from 0.75 to 1.
            if (fill.origin == FillOrigin::Right)
                AddQuad(out, {1.0f - amount, 0.0f}, {1.0f, 1.0f});
            else
                AddQuad(out, {0.0f, 0.0f}, {amount, 1.0f});
            break;
        case FillMethod::Vertical:
            if (fill.origin == FillOrigin::Top)
                AddQuad(out, {0.0f, 1.0f - amount}, {1.0f, 1.0f});
            else
                AddQuad(out, {0.0f, 0.0f}, {1.0f, amount});
            break;
        case FillMethod::Radial360:
            if (amount >= 1.0f)
                AddQuad(out, {0.0f, 0.0f}, {1.0f, 1.0f});
            else
                AddRadial(out, fill, amount);
            break;
    }
    return out;
}

}  // namespace bw
