/*
 * Fixes the interface's look in compile-time constants: RGBA colours with components from 0 to 1,
 * a reference width and height, text sizes and corner radii.
 */
#pragma once
#include <glm/glm.hpp>

namespace bw::ui_style {

// The interface's palette: soft pastels on a warm cream, dark plum text.
inline constexpr glm::vec4 kCream{1.0f, 0.97f, 0.92f, 1.0f};
inline constexpr glm::vec4 kPanel{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr glm::vec4 kInk{0.29f, 0.20f, 0.33f, 1.0f};
inline constexpr glm::vec4 kInkSoft{0.48f, 0.40f, 0.52f, 1.0f};
inline constexpr glm::vec4 kPink{1.0f, 0.55f, 0.66f, 1.0f};
inline constexpr glm::vec4 kMint{0.42f, 0.86f, 0.72f, 1.0f};
inline constexpr glm::vec4 kSky{0.47f, 0.73f, 1.0f, 1.0f};
inline constexpr glm::vec4 kLemon{1.0f, 0.84f, 0.36f, 1.0f};
inline constexpr glm::vec4 kLilac{0.72f, 0.62f, 1.0f, 1.0f};
inline constexpr glm::vec4 kPeach{1.0f, 0.71f, 0.52f, 1.0f};
inline constexpr glm::vec4 kTrack{0.90f, 0.87f, 0.92f, 1.0f};
// The one colour here that is not opaque: under ordinary alpha blending 0.45 leaves 55% of what
// lies behind it visible.
inline constexpr glm::vec4 kShade{0.18f, 0.10f, 0.22f, 0.45f};
// A single argument fills all four components, alpha included.
inline constexpr glm::vec4 kWhite{1.0f};

// Portrait, 9 to 16.
inline constexpr float kReferenceWidth = 1080.0f;
inline constexpr float kReferenceHeight = 1920.0f;

inline constexpr int kTitleSize = 72;
inline constexpr int kHeadingSize = 56;
inline constexpr int kBodySize = 44;
inline constexpr int kSmallSize = 34;

inline constexpr int kPanelRadius = 48;
inline constexpr int kButtonRadius = 40;

}  // namespace bw::ui_style
