/*
 * Rasterises shapes, paints and other canvases into an array of float pixels and converts that
 * array to and from textures. Fill, Shadow and FillAll convert units to pixels and then share
 * Cover, which turns signed distance into coverage and passes each touched pixel to Blend. Draw
 * and DrawRotated work the other way round: they visit destination pixels and look up the source
 * through Sample. The unit scale affects only drawing calls made after it is set, so it belongs
 * before the first of them.
 */
#include "content/pictures/PictureCanvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

namespace bw {
namespace {

// A pixel takes 16 bytes, so a canvas at this limit in both directions already needs 1 GiB.
constexpr int kMaxSide = 8192;

// Clamping comes before the cast because a float outside the byte range would not convert to a
// meaningful value.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

float SmoothStep(float e0, float e1, float x) {
    const float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

}  // namespace

PictureCanvas::PictureCanvas(int width, int height, glm::vec4 clear) : width_(width), height_(height) {
    if (width_ <= 0 || height_ <= 0 || width_ > kMaxSide || height_ > kMaxSide) {
        log::Warning("PictureCanvas: size " + std::to_string(width) + "x" + std::to_string(height) +
                     " out of range, using 1x1");
        // Falling back to one pixel keeps both sides at least 1, which Sample needs for its clamp
        // to the last row and column.
        width_ = height_ = 1;
    }
    pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), clear);
}

// The position is not checked, so callers must clip to the canvas first. Black at alpha 0.5 over
// opaque white gives sa 0.5, da 0.5 and outA 1, so the result is opaque mid grey. Returning early
// on zero sa also keeps the division by outA from meeting zero.
void PictureCanvas::Blend(int x, int y, glm::vec4 color, float coverage) {
    glm::vec4& dst = pixels_[Index(x, y)];
    const float sa = std::clamp(color.a * coverage, 0.0f, 1.0f);
    if (sa <= 0.0f) return;
    const float da = dst.a * (1.0f - sa);
    const float outA = sa + da;
    const glm::vec3 rgb = (glm::vec3(color) * sa + glm::vec3(dst) * da) / outA;
    dst = glm::vec4(rgb, outA);
}

// Coverage is a function of the signed distance that is 0 at and beyond `band` outside the edge and 1 at
// and beyond `band` inside. Blocks of pixels whose centre lies far enough from the edge are skipped or
// filled without asking the shape per pixel (distances here change by at most about one per pixel).
template <typename CoverageFn>
void PictureCanvas::Cover(glm::vec2 lo, glm::vec2 hi, const Paint& paint, const Shape* shape, float band,
                          CoverageFn coverage) {
    constexpr int kBlock = 8;
    // This is about 7.35 pixels, against a true half diagonal of 5.66 for a full block. The excess
    // allows for shapes whose distance changes slightly faster than one per pixel.
    constexpr float kBlockReach = 1.3f * 0.70711f * kBlock;  // half diagonal with a safety margin
    // The bounds grow by a pixel for the soft edge and are then clipped to the canvas. A shape
    // wholly outside leaves an empty range and draws nothing.
    const int x0 = std::max(0, static_cast<int>(std::floor(lo.x)) - 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(lo.y)) - 1);
    const int x1 = std::min(width_ - 1, static_cast<int>(std::ceil(hi.x)) + 1);
    const int y1 = std::min(height_ - 1, static_cast<int>(std::ceil(hi.y)) + 1);
    for (int by = y0; by <= y1; by += kBlock) {
        for (int bx = x0; bx <= x1; bx += kBlock) {
            const int ex = std::min(bx + kBlock - 1, x1);
            const int ey = std::min(by + kBlock - 1, y1);
            bool solid = shape == nullptr;
            if (shape != nullptr) {
                // The + 1 accounts for the width of the last pixel: a block over columns 8 to 15
                // spans 8 to 16 and has its middle at 12.
                const glm::vec2 mid(static_cast<float>(bx + ex + 1) * 0.5f, static_cast<float>(by + ey + 1) * 0.5f);
                const float d = shape->Distance(mid);
                if (d - kBlockReach >= band) continue;
                solid = d + kBlockReach <= -band;
            }
            for (int y = by; y <= ey; ++y) {
                for (int x = bx; x <= ex; ++x) {
                    const glm::vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
                    // A solid block passes a distance beyond the inner band, where coverage has
                    // reached its full value, so one formula serves both cases and the opacity
                    // still applies.
                    const float c = solid ? coverage(-kBlockReach - band) : coverage(shape->Distance(p));
                    if (c > 0.0f) Blend(x, y, paint.At(p), c);
                }
            }
        }
    }
}

void PictureCanvas::SetUnitScale(float pixelsPerUnit) {
    if (pixelsPerUnit <= 0.0f) {
        log::Warning("PictureCanvas: unit scale " + std::to_string(pixelsPerUnit) + " is not positive, using 1");
        pixelsPerUnit = 1.0f;
    }
    scale_ = pixelsPerUnit;
}

Shape PictureCanvas::ToPixels(const Shape& shape) const {
    return scale_ == 1.0f ? shape : shape.Scaled(glm::vec2(0.0f), scale_);
}

Paint PictureCanvas::ToPixels(const Paint& paint) const { return scale_ == 1.0f ? paint : paint.Scaled(scale_); }

void PictureCanvas::Fill(const Shape& unitShape, const Paint& unitPaint, float opacity) {
    const Shape shape = ToPixels(unitShape);
    const Paint paint = ToPixels(unitPaint);
    // Coverage falls across one pixel: 1 at half a pixel inside, 0.5 on the edge and 0 at half a
    // pixel outside.
    Cover(shape.boundsMin, shape.boundsMax, paint, &shape, 0.5f,
          [opacity](float d) { return std::clamp(0.5f - d, 0.0f, 1.0f) * opacity; });
}

// The width is applied before Fill scales the outline, so a stroke thickens along with the
// picture.
void PictureCanvas::Stroke(const Shape& shape, float width, const Paint& paint) { Fill(shape.Outline(width), paint); }

void PictureCanvas::Shadow(const Shape& shape, glm::vec2 offset, float blurPx, glm::vec4 color) {
    // The floor keeps SmoothStep from dividing by zero and leaves a smooth edge even when no blur
    // is asked for.
    const float blur = std::max(blurPx * scale_, 0.5f);
    const Shape moved = ToPixels(shape.Moved(offset));
    // Blur spreads outwards as well as inwards, so the bounds must grow by it or the shadow would
    // be cut off square.
    Cover(moved.boundsMin - blur, moved.boundsMax + blur, Paint::Solid(color), &moved, blur,
          [blur](float d) { return 1.0f - SmoothStep(-blur, blur, d); });
}

void PictureCanvas::FillAll(const Paint& paint) {
    Cover(glm::vec2(0.0f), glm::vec2(static_cast<float>(width_), static_cast<float>(height_)), ToPixels(paint), nullptr,
          0.0f, [](float) { return 1.0f; });
}

// Pixel centres sit at half positions, hence the 0.5 taken off before interpolating. Positions
// outside the canvas are clamped and repeat its edge pixels.
glm::vec4 PictureCanvas::Sample(glm::vec2 p) const {
    // Bilinear in straight alpha, weighting colour by alpha so transparent texels do not bleed dark.
    const float fx = std::clamp(p.x - 0.5f, 0.0f, static_cast<float>(width_ - 1));
    const float fy = std::clamp(p.y - 0.5f, 0.0f, static_cast<float>(height_ - 1));
    const int ix = static_cast<int>(fx);
    const int iy = static_cast<int>(fy);
    // On the last column the right neighbour is the pixel itself, which keeps the read inside the
    // row.
    const int jx = std::min(ix + 1, width_ - 1);
    const int jy = std::min(iy + 1, height_ - 1);
    const float tx = fx - static_cast<float>(ix);
    const float ty = fy - static_cast<float>(iy);
    glm::vec4 sum(0.0f);
    const int xs[2] = {ix, jx};
    const int ys[2] = {iy, jy};
    const float wx[2] = {1.0f - tx, tx};
    const float wy[2] = {1.0f - ty, ty};
    for (int j = 0; j < 2; ++j) {
        for (int i = 0; i < 2; ++i) {
            const glm::vec4 c = At(xs[i], ys[j]);
            const float w = wx[i] * wy[j];
            sum += glm::vec4(glm::vec3(c) * c.a, c.a) * w;
        }
    }
    // The sum holds colour multiplied by alpha, so it is divided back to straight alpha; a fully
    // transparent result has no colour to recover.
    return sum.a > 0.0f ? glm::vec4(glm::vec3(sum) / sum.a, sum.a) : glm::vec4(0.0f);
}

void PictureCanvas::Draw(const PictureCanvas& source, glm::vec2 unitTopLeft, glm::vec2 unitSize, float opacity) {
    const glm::vec2 topLeft = unitTopLeft * scale_;
    const glm::vec2 size = unitSize * scale_;
    if (size.x <= 0.0f || size.y <= 0.0f) return;
    // Source pixels per destination pixel: above 1 the picture shrinks.
    const glm::vec2 scale(static_cast<float>(source.width_) / size.x, static_cast<float>(source.height_) / size.y);
    // Several taps per destination pixel when shrinking, so small copies stay smooth.
    const int tapsX = std::max(1, static_cast<int>(std::ceil(scale.x)));
    // Shrinking 100 pixels to 40 gives a scale of 2.5 and so 3 taps on that axis; with the same
    // ratio both ways, nine samples are averaged per pixel. Enlarging uses a single tap.
    const int tapsY = std::max(1, static_cast<int>(std::ceil(scale.y)));
    const float tapWeight = 1.0f / static_cast<float>(tapsX * tapsY);
    const int x0 = std::max(0, static_cast<int>(std::floor(topLeft.x)));
    const int y0 = std::max(0, static_cast<int>(std::floor(topLeft.y)));
    const int x1 = std::min(width_, static_cast<int>(std::ceil(topLeft.x + size.x)));
    const int y1 = std::min(height_, static_cast<int>(std::ceil(topLeft.y + size.y)));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            glm::vec4 sum(0.0f);
            for (int ty = 0; ty < tapsY; ++ty) {
                for (int tx = 0; tx < tapsX; ++tx) {
                    const glm::vec2 d(static_cast<float>(x) + (static_cast<float>(tx) + 0.5f) / tapsX,
                                      static_cast<float>(y) + (static_cast<float>(ty) + 0.5f) / tapsY);
                    const glm::vec4 c = source.Sample((d - topLeft) * scale);
                    // Taps are summed with colour weighted by alpha, for the same reason as in
                    // Sample, and divided back before Blend, which expects straight alpha.
                    sum += glm::vec4(glm::vec3(c) * c.a, c.a);
                }
            }
            sum *= tapWeight;
            if (sum.a > 0.0f) Blend(x, y, glm::vec4(glm::vec3(sum) / sum.a, sum.a), opacity);
        }
    }
}

void PictureCanvas::DrawRotated(const PictureCanvas& source, float angle) {
    const glm::vec2 mine(static_cast<float>(width_) * 0.5f, static_cast<float>(height_) * 0.5f);
    const glm::vec2 theirs(static_cast<float>(source.width_) * 0.5f, static_cast<float>(source.height_) * 0.5f);
    // Each destination pixel is turned back by the angle to find its source, which leaves no holes
    // as pushing source pixels forward could. At a quarter turn, a pixel right of the centre reads
    // from above the source's centre, so the top moves to the right.
    const float c = std::cos(-angle);
    const float s = std::sin(-angle);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const glm::vec2 d = glm::vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f) - mine;
            const glm::vec2 p = theirs + glm::vec2(c * d.x - s * d.y, s * d.x + c * d.y);
            // Sample would repeat the edge pixels out here, smearing the border across the
            // corners, so these pixels are left as they were.
            if (p.x < 0.0f || p.y < 0.0f || p.x > theirs.x * 2.0f || p.y > theirs.y * 2.0f) continue;
            const glm::vec4 sample = source.Sample(p);
            if (sample.a > 0.0f) Blend(x, y, sample, 1.0f);
        }
    }
}

TexturePtr PictureCanvas::ToTexture(const std::string& name) const {
    auto texture = std::make_shared<Texture>();
    texture->name = name;
    texture->Resize(width_, height_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const glm::vec4 c = At(x, y);
            texture->SetPixel(x, height_ - 1 - y, {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)});
        }
    }
    return texture;
}

// The canvas is made before the pixel data is checked, so a texture with no usable pixels still
// yields a transparent canvas that callers can draw without a special case.
PictureCanvas PictureCanvas::FromTexture(const Texture& texture) {
    PictureCanvas canvas(texture.width, texture.height);
    const size_t expected =
        static_cast<size_t>(std::max(texture.width, 0)) * static_cast<size_t>(std::max(texture.height, 0)) * 4;
    // Negative sides count as zero in the expected size, since casting them to size_t would give a
    // huge number. The comparison also catches a buffer whose length does not match its sides.
    if (expected == 0 || texture.pixels.size() != expected) {
        log::Warning("PictureCanvas: texture '" + texture.name + "' has no pixels, using an empty canvas");
        return canvas;
    }
    for (int y = 0; y < canvas.height_; ++y) {
        for (int x = 0; x < canvas.width_; ++x) {
            const glm::u8vec4 c = texture.GetPixel(x, canvas.height_ - 1 - y);
            canvas.Set(x, y, glm::vec4(c) / 255.0f);
        }
    }
    return canvas;
}

}  // namespace bw
