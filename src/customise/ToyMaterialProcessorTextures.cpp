// The processor's pixel work: recoloured fur and glitter blended over a slot's main texture.
#include <algorithm>
#include <cmath>

#include "customise/ColorBytes.h"
#include "customise/ToyMaterialProcessor.h"
#include "platform/core/Log.h"
#include "platform/render/MeshRenderer.h"

namespace bw {
namespace {

constexpr uint8_t kOpaque = 255;

// An RGB picture: our textures are RGBA8, so "no alpha channel" is alpha held at 255.
TexturePtr NewRgbTexture(const std::string& name, int width, int height) {
    auto texture = std::make_shared<Texture>();
    texture->name = name;
    texture->repeat = true;
    texture->Resize(width, height);
    return texture;
}

// Moves linearly from one byte to the other: amount 0 gives from, 1 gives to, and 100 to 200 at
// 0.5 gives 150. The amount must stay within 0 to 1, or the rounded result may not fit a byte.
uint8_t Blend(uint8_t from, uint8_t to, float amount) {
    return static_cast<uint8_t>(std::lround(static_cast<float>(from) + (static_cast<float>(to) - from) * amount));
}

// Slots without a main texture show plain white, so glitter goes over white.
TexturePtr WhiteLike(const Texture& size) {
    TexturePtr white = NewRgbTexture("White", size.width, size.height);
    std::fill(white->pixels.begin(), white->pixels.end(), kOpaque);
    return white;
}

}  // namespace

// Multiplies each channel of the stored fur picture by the tint, so white fur takes the full tint
// and black stays black: tint 200 on fur 128 gives 200 * 128 / 255 = 100, rounded down. The tex
// argument is ignored; starting from FurTexHigh each time keeps repeated recolouring from
// darkening the result. Returns null when there is no fur picture.
TexturePtr ToyMaterialProcessor::ChangeColorOfFurTex(const TexturePtr& /*tex*/, glm::vec4 col) const {
    if (!FurTexHigh) {
        log::Warning("Painting: no fur texture to recolour");
        return nullptr;
    }
    const Texture& source = *FurTexHigh;
    TexturePtr tinted = NewRgbTexture("FurTinted", source.width, source.height);
    const glm::u8vec4 tint = ColorToBytes(col);
    for (int y = 0; y < source.height; ++y) {
        for (int x = 0; x < source.width; ++x) {
            const glm::u8vec4 p = source.GetPixel(x, y);
            tinted->SetPixel(x, y,
                             {static_cast<uint8_t>(tint.r * p.r / 255), static_cast<uint8_t>(tint.g * p.g / 255),
                              static_cast<uint8_t>(tint.b * p.b / 255), kOpaque});
        }
    }
    tinted->MarkChanged();
    return tinted;
}

// The mixed picture replaces the slot's main texture, so a second call lays glitter over the
// already glittered one.
void ToyMaterialProcessor::AddGlitterToTexture(MeshRenderer* renderer, int slot) {
    Material* material = SlotMaterial(renderer, slot);
    if (!material || !GlitterTex) return;
    const TexturePtr main = material->GetTexture("_MainTex");
    const TexturePtr background = main ? main : WhiteLike(*GlitterTex);
    material->SetTexture("_MainTex", AddGlitterOnTex(*background, *GlitterTex, 0, 0));
}

TexturePtr ToyMaterialProcessor::AddGlitterOnTex(const Texture& background, const Texture& foreground, int startX,
                                                 int startY) {
    TexturePtr result = NewRgbTexture(background.name + "Glitter", background.width, background.height);
    for (int x = 0; x < background.width; ++x) {
        for (int y = 0; y < background.height; ++y) {
            const glm::u8vec4 back = background.GetPixel(x, y);
            // Position inside the foreground: with startX 10, column 9 gives -1 and is outside,
            // column 10 gives 0.
            const int fx = x - startX;
            const int fy = y - startY;
            // The foreground is neither tiled nor stretched; where it does not reach, the
            // background colour is copied as it is.
            if (fx < 0 || fy < 0 || fx >= foreground.width || fy >= foreground.height) {
                result->SetPixel(x, y, {back.r, back.g, back.b, kOpaque});
                continue;
            }
            const glm::u8vec4 front = foreground.GetPixel(fx, fy);
            // Only the foreground's alpha weighs the mix; the background's alpha is dropped and
            // the result is opaque.
            const float amount = static_cast<float>(front.a) / 255.0f;
            result->SetPixel(x, y,
                             {Blend(back.r, front.r, amount), Blend(back.g, front.g, amount),
                              Blend(back.b, front.b, amount), kOpaque});
        }
    }
    result->MarkChanged();
    return result;
}

}  // namespace bw
