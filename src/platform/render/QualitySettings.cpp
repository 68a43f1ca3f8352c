/*
 * Writes the shared static settings: the level brings its shadow map size and softness along, the
 * tier stands apart from it, and Reset goes through both setters before restoring the switches.
 */
#include "platform/render/QualitySettings.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"

namespace bw {

namespace {
constexpr int kLowShadowMap = 1024;
constexpr int kHighShadowMap = 2048;
constexpr float kLowSoftness = 1.5f;
constexpr float kHighSoftness = 2.5f;
constexpr int kLowTier = 1;
constexpr int kHighTier = 3;
}  // namespace

void QualitySettings::SetQualityLevel(int newLevel) {
    if (newLevel != 0 && newLevel != 1) log::Warning("Quality: no level " + std::to_string(newLevel) + ", clamped");
    level = std::clamp(newLevel, 0, 1);
    // Overwrites values set one by one, so those have to be set after the level.
    shadowMapSize = level == 0 ? kLowShadowMap : kHighShadowMap;
    shadowSoftness = level == 0 ? kLowSoftness : kHighSoftness;
}

void QualitySettings::SetGraphicsTier(int tier) {
    if (tier != kLowTier && tier != kHighTier) log::Warning("Quality: no tier " + std::to_string(tier) + ", clamped");
    // A tier of 2 is logged and becomes 3; 0 becomes 1.
    graphicsTier = tier < 2 ? kLowTier : kHighTier;
}

void QualitySettings::Reset() {
    SetQualityLevel(1);
    SetGraphicsTier(kHighTier);
    shadows = true;
    antiAliasing = 4;
    ambientOcclusion = true;
    postEffects = true;
}

}  // namespace bw
