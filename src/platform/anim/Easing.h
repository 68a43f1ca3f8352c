#pragma once

namespace bw {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, InBack, OutBack, Step };

// Maps progress t (clamped to 0..1) to eased progress; Back curves overshoot, Step holds 0 until t = 1.
float Evaluate(Ease ease, float t);

}  // namespace bw
