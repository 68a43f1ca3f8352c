/*
 * Records interface drawing as vertices, indices and commands for a renderer to replay in order.
 * Each drawing call first lets Batch choose or open a command for the current clip, mask and
 * texture, then appends geometry and raises that command's index count. Clip and mask are stored
 * in the command, whereas rotation is applied to the vertices as they are added, so a turn does
 * not split a batch. Pushes affect only what is drawn before their matching pop.
 */
#include "platform/render/DrawList2D.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

namespace bw {

namespace {

constexpr float kShapeMode = 1.0f;
constexpr float kEdgeSoftness = 1.0f;  // one pixel of anti-aliasing on shape edges

// Clamping comes first because a channel above 1 would not fit in a byte. An alpha of 0.5 becomes
// 128.
glm::u8vec4 ToBytes(const glm::vec4& c) { return glm::u8vec4(glm::round(glm::clamp(c, 0.0f, 1.0f) * 255.0f)); }

glm::vec4 Intersect(const glm::vec4& a, const glm::vec4& b) {
    const glm::vec2 lo = glm::max(glm::vec2(a.x, a.y), glm::vec2(b.x, b.y));
    const glm::vec2 hi = glm::min(glm::vec2(a.x + a.z, a.y + a.w), glm::vec2(b.x + b.z, b.y + b.w));
    // Rectangles that do not overlap give a zero size, never a negative one. For example, (0, 0,
    // 100, 100) and (80, 50, 100, 100) give (80, 50, 20, 50).
    return {lo, glm::max(hi - lo, glm::vec2(0.0f))};
}

glm::vec2 Lerp2(const glm::vec2& a, const glm::vec2& b, const glm::vec2& t) { return a + (b - a) * t; }

}  // namespace

// Also empties the state stacks, so a push left without its pop does not carry over into the next
// frame.
void DrawList2D::Clear() {
    vertices_.clear();
    indices_.clear();
    commands_.clear();
    clipStack_.clear();
    maskStack_.clear();
    maskSoftness_.clear();
    rotationStack_.clear();
}

void DrawList2D::PushRotation(const glm::vec2& pivot, float degrees) {
    const float a = glm::radians(degrees);
    const float c = std::cos(a), s = std::sin(a);
    // Column-major: p' = R (p - pivot) + pivot.
    const glm::mat3 turn(c, s, 0.0f, -s, c, 0.0f, pivot.x - c * pivot.x + s * pivot.y,
                         pivot.y - s * pivot.x - c * pivot.y, 1.0f);
    // The new turn is applied first and the enclosing ones after it, so a nested pivot is given in
    // coordinates from before any turn. Storing the whole product lets a pop simply drop the last
    // entry. A turn of 90 degrees about (10, 0) takes (20, 0) to (10, 10).
    rotationStack_.push_back(rotationStack_.empty() ? turn : rotationStack_.back() * turn);
}

void DrawList2D::PopRotation() {
    if (rotationStack_.empty()) {
        log::Warning("DrawList2D: PopRotation without a pushed rotation");
        return;
    }
    rotationStack_.pop_back();
}

glm::vec2 DrawList2D::Placed(const glm::vec2& position) const {
    if (rotationStack_.empty()) return position;
    return glm::vec2(rotationStack_.back() * glm::vec3(position, 1.0f));
}

void DrawList2D::PushClipRect(const glm::vec4& rect) {
    // Each entry is already cut by those below it, so the top alone is the effective clip and a
    // pop restores the outer one.
    clipStack_.push_back(clipStack_.empty() ? rect : Intersect(clipStack_.back(), rect));
}

void DrawList2D::PopClipRect() {
    if (clipStack_.empty()) {
        log::Warning("DrawList2D: PopClipRect without a pushed clip rectangle");
        return;
    }
    clipStack_.pop_back();
}

void DrawList2D::PushSoftMask(const glm::vec4& rect, float softnessPx) {
    // Stored as edges rather than a size, and not intersected with the outer mask. The softness
    // stack must grow and shrink together with this one.
    maskStack_.push_back({rect.x, rect.y, rect.x + rect.z, rect.y + rect.w});
    maskSoftness_.push_back(std::max(softnessPx, 0.0f));
}

void DrawList2D::PopSoftMask() {
    if (maskStack_.empty()) {
        log::Warning("DrawList2D: PopSoftMask without a pushed mask");
        return;
    }
    maskStack_.pop_back();
    maskSoftness_.pop_back();
}

// Must run before any geometry is added, because AddQuad, AddShape and FilledImage count their
// indices on the last command.
void DrawList2D::Batch(const TexturePtr* texture) {
    DrawCommand2D next;
    next.clipped = !clipStack_.empty();
    if (next.clipped) next.clip = clipStack_.back();
    next.masked = !maskStack_.empty();
    if (next.masked) {
        next.mask = maskStack_.back();
        next.maskSoftness = maskSoftness_.back();
    }
    next.firstIndex = static_cast<uint32_t>(indices_.size());
    if (!commands_.empty()) {
        DrawCommand2D& last = commands_.back();
        // Unused clip and mask fields keep their zero defaults, so comparing them is meaningful
        // even when neither is set.
        const bool sameState = last.clipped == next.clipped && last.clip == next.clip && last.masked == next.masked &&
                               last.mask == next.mask && last.maskSoftness == next.maskSoftness;
        if (sameState && (!texture || last.texture == *texture)) return;
        // The last command has drawn nothing yet, for instance after a fully transparent rounded
        // rectangle, so it can take the new texture instead of being left empty. The pointer is
        // not null here, since a null one returned above when the state matched.
        if (sameState && last.indexCount == 0) {
            last.texture = *texture;
            return;
        }
    }
    if (texture) next.texture = *texture;
    commands_.push_back(next);
}

void DrawList2D::AddQuad(const glm::vec4& rect, const glm::vec4& uvRect, glm::u8vec4 color) {
    const auto base = static_cast<uint32_t>(vertices_.size());
    const glm::vec2 lo(rect.x, rect.y), hi(rect.x + rect.z, rect.y + rect.w);
    vertices_.push_back({Placed(lo), {uvRect.x, uvRect.y}, color, {}, {}, {}});
    vertices_.push_back({Placed({hi.x, lo.y}), {uvRect.z, uvRect.y}, color, {}, {}, {}});
    vertices_.push_back({Placed(hi), {uvRect.z, uvRect.w}, color, {}, {}, {}});
    vertices_.push_back({Placed({lo.x, hi.y}), {uvRect.x, uvRect.w}, color, {}, {}, {}});
    // Two triangles share the diagonal from the lower left to the upper right corner. The empty
    // shape fields leave the quad in textured mode.
    indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    commands_.back().indexCount += 6;
}

// Expects a rectangle of positive size, which RoundedRect ensures; a negative one would give the
// radius clamp an upper bound below its lower one.
void DrawList2D::AddShape(const glm::vec4& rect, float radius, float softness, float ring, glm::u8vec4 color) {
    const glm::vec2 half(rect.z * 0.5f, rect.w * 0.5f);
    const glm::vec2 center(rect.x + half.x, rect.y + half.y);
    const glm::vec2 grow(softness + 1.0f);  // room for the fade outside the edge
    const float r = std::clamp(radius, 0.0f, std::min(half.x, half.y));
    const auto base = static_cast<uint32_t>(vertices_.size());
    const glm::vec2 corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (const glm::vec2& c : corners) {
        // The quad reaches beyond the shape while half keeps the true size. At 100 by 40 with
        // softness 1, half is (50, 20) and the corners lie at plus and minus (52, 22).
        const glm::vec2 local = c * (half + grow);
        // The shape is measured in its own upright frame (local), so it turns with its corners.
        vertices_.push_back({Placed(center + local), {}, color, local, half, {r, softness, ring, kShapeMode}});
    }
    indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    commands_.back().indexCount += 6;
}

void DrawList2D::RoundedRect(const glm::vec4& rect, const RoundedRectStyle& style) {
    if (rect.z <= 0.0f || rect.w <= 0.0f) return;
    // Shapes sample no texture, so they join whichever command is open and do not break a run of
    // images.
    Batch(nullptr);
    // Shadow, fill and outline are added in this order because later geometry covers earlier.
    if (style.shadowColor.a > 0.0f) {
        const glm::vec4 shadowRect(rect.x + style.shadowOffset.x, rect.y + style.shadowOffset.y, rect.z, rect.w);
        AddShape(shadowRect, style.radius, std::max(style.shadowBlur, kEdgeSoftness), 0.0f, ToBytes(style.shadowColor));
    }
    if (style.color.a > 0.0f) AddShape(rect, style.radius, kEdgeSoftness, 0.0f, ToBytes(style.color));
    if (style.outlineWidth > 0.0f && style.outlineColor.a > 0.0f) {
        AddShape(rect, style.radius, kEdgeSoftness, style.outlineWidth, ToBytes(style.outlineColor));
    }
}

void DrawList2D::Image(const glm::vec4& rect, const TexturePtr& texture, const glm::vec4& tint,
                       const glm::vec4& uvRect) {
    if (rect.z <= 0.0f || rect.w <= 0.0f) return;
    Batch(&texture);
    AddQuad(rect, uvRect, ToBytes(tint));
}

glm::vec4 DrawList2D::SpriteUv(const Sprite& sprite) {
    // Without a usable size the whole texture is taken, which also avoids dividing by zero.
    if (!sprite.texture || sprite.texture->width <= 0 || sprite.texture->height <= 0) return {0, 0, 1, 1};
    const glm::vec2 size(sprite.texture->width, sprite.texture->height);
    const glm::vec2 lo = glm::vec2(sprite.rect.x, sprite.rect.y) / size;
    const glm::vec2 hi = glm::vec2(sprite.rect.x + sprite.rect.z, sprite.rect.y + sprite.rect.w) / size;
    return {lo, hi};
}

// Cuts the rectangle and the sprite's region at matching border lines and draws up to nine cells,
// all in one command.
void DrawList2D::SlicedImage(const glm::vec4& rect, const Sprite& sprite, const glm::vec4& tint, float borderScale) {
    if (rect.z <= 0.0f || rect.w <= 0.0f) return;
    Batch(&sprite.texture);
    const glm::vec4 uv = SpriteUv(sprite);
    const glm::vec2 region(std::max(sprite.rect.z, 1.0f), std::max(sprite.rect.w, 1.0f));
    // Borders (left, bottom, right, top) shrink together when the rectangle is smaller than they are.
    glm::vec4 border = sprite.border * borderScale;
    // Borders of 30 and 30 in a width of 40 are scaled by 2/3 to 20 each. The divisor exceeds a
    // positive width whenever it is used, so it cannot be zero.
    const float fitX = border.x + border.z > rect.z ? rect.z / (border.x + border.z) : 1.0f;
    const float fitY = border.y + border.w > rect.w ? rect.w / (border.y + border.w) : 1.0f;
    border *= glm::vec4(fitX, fitY, fitX, fitY);
    const float xs[4] = {rect.x, rect.x + border.x, rect.x + rect.z - border.z, rect.x + rect.z};
    const float ys[4] = {rect.y, rect.y + border.y, rect.y + rect.w - border.w, rect.y + rect.w};
    // Uses the sprite's own border, not the scaled one: borderScale changes the size on screen but
    // not the part of the texture shown.
    const glm::vec2 uvBorderLo = glm::vec2(sprite.border.x, sprite.border.y) / region;
    const glm::vec2 uvBorderHi = glm::vec2(sprite.border.z, sprite.border.w) / region;
    // The far border is measured back from the far edge. With a border of 16 in a region 64 wide,
    // the cuts fall at 1/4 and 3/4 of the uv range.
    const float us[4] = {uv.x, glm::mix(uv.x, uv.z, uvBorderLo.x), glm::mix(uv.z, uv.x, uvBorderHi.x), uv.z};
    const float vs[4] = {uv.y, glm::mix(uv.y, uv.w, uvBorderLo.y), glm::mix(uv.w, uv.y, uvBorderHi.y), uv.w};
    const glm::u8vec4 color = ToBytes(tint);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const glm::vec4 cell(xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]);
            // A border of zero, or borders that meet in the middle, leave cells with no area.
            if (cell.z <= 0.0f || cell.w <= 0.0f) continue;
            AddQuad(cell, {us[col], vs[row], us[col + 1], vs[row + 1]}, color);
        }
    }
}

void DrawList2D::FilledImage(const glm::vec4& rect, const TexturePtr& texture, const glm::vec4& tint,
                             const ImageFill& fill, const glm::vec4& uvRect) {
    if (rect.z <= 0.0f || rect.w <= 0.0f) return;
    const std::vector<glm::vec2> triangles = FillTriangles(fill);
    // Returning before Batch keeps an empty fill from opening a command.
    if (triangles.empty()) return;
    Batch(&texture);
    const glm::u8vec4 color = ToBytes(tint);
    const glm::vec2 lo(rect.x, rect.y), hi(rect.x + rect.z, rect.y + rect.w);
    const glm::vec2 uvLo(uvRect.x, uvRect.y), uvHi(uvRect.z, uvRect.w);
    for (const glm::vec2& t : triangles) {
        indices_.push_back(static_cast<uint32_t>(vertices_.size()));
        // Each point is a fraction of the rectangle, so the same value places the vertex and picks
        // its uv. A t of (0.5, 1) is the middle of the top edge, and the image is cut off rather
        // than squeezed.
        vertices_.push_back({Placed(Lerp2(lo, hi, t)), Lerp2(uvLo, uvHi, t), color, {}, {}, {}});
    }
    commands_.back().indexCount += static_cast<uint32_t>(triangles.size());
}

void DrawList2D::Text(const Font& font, std::string_view utf8, const glm::vec4& rect, const TextStyle& style) {
    if (utf8.empty() || style.color.a <= 0.0f) return;
    const TextLayout layout = font.Layout(utf8, rect, style);
    if (!layout.atlas || layout.glyphs.empty()) return;
    Batch(&layout.atlas);
    const glm::u8vec4 color = ToBytes(style.color);
    // Glyphs that carry their own colours are drawn with a white tint, so they keep those colours
    // and take only the style's alpha.
    const glm::u8vec4 asDrawn = ToBytes(glm::vec4(1.0f, 1.0f, 1.0f, style.color.a));
    for (const GlyphQuad& glyph : layout.glyphs) AddQuad(glyph.rect, glyph.uv, glyph.color ? asDrawn : color);
}

}  // namespace bw
