/*
 * Paints the mascot, a soap-coloured body with limbs, face and bubbles, in one of several moods.
 * The mood selects a Pose for hands and eyes, and the mouth and extras branch on it again.
 * Painting runs from back to front: ground shadow, feet, arms, body, bubbles, face, extras. Only
 * the thinking pose changes that order, by drawing the right arm after the face. Coordinates
 * centre on x = 256, twice the icons' 128.
 */
#include <numbers>

#include "content/pictures/PicturePainters.h"
#include "content/pictures/ToyStyle.h"

namespace bw {
namespace {

using V = glm::vec2;
constexpr float kPi = std::numbers::pi_v<float>;
const ToyStyle kStyle(2.0f);

const glm::vec4 kSoap = Hex(0xFFB0D0);
const glm::vec4 kInk = Hex(0x4A2F5A);
const glm::vec4 kWhite = Hex(0xFFFFFF);

struct Pose {
    V leftHand;
    V rightHand;
    // Added to the eye's centre. The white measures 40 by 48 and the pupil 27 by 31, so along one
    // axis a shift may reach 13 sideways or 17 vertically before the pupil leaves the white.
    V pupilShift;
    bool winking;
};

Pose PoseFor(MascotMood mood) {
    switch (mood) {
        case MascotMood::Cheer:
            return {V(70, 150), V(442, 150), V(0, 4), false};
        case MascotMood::Wink:
            return {V(62, 390), V(446, 170), V(0, 4), true};
        case MascotMood::Think:
            return {V(62, 390), V(300, 376), V(-8, -12), false};
        case MascotMood::Happy:
            break;
    }
    return {V(62, 390), V(450, 390), V(0, 6), false};
}

void Limb(PictureCanvas& c, V shoulder, V hand) {
    kStyle.Base(c, Shape::Capsule(shoulder, hand, 20.0f), ToyStyle::OutlineOf(kSoap));
    kStyle.Body(c, Shape::Capsule(shoulder, hand, 20.0f), Shade(kSoap, -0.06f));
    kStyle.Body(c, Shape::Circle(hand, 26.0f), kSoap);
}

void Bubble(PictureCanvas& c, V at, float radius) {
    c.Fill(Shape::Circle(at, radius), Paint::Radial(at, radius, Hex(0xFFFFFF, 0.15f), Hex(0xD8ECFF, 0.55f)));
    // A line of width 4 on radius - 2 puts its outer edge exactly at the bubble's radius.
    c.Stroke(Shape::Circle(at, radius - 2.0f), 4.0f, Paint::Solid(Hex(0x9CCBFF, 0.9f)));
    c.Fill(Shape::Arc(at, radius * 0.62f, radius * 0.18f, kPi * 1.1f, kPi * 1.45f), Hex(0xFFFFFF, 0.95f));
}

void Eye(PictureCanvas& c, V at, V pupilShift, bool closed) {
    if (closed) {
        // These angles lie in the upper half circle, so the closed eye arches upwards. The pupil
        // shift has no effect here.
        c.Fill(Shape::Arc(at + V(0, 12), 30.0f, 13.0f, kPi * 1.15f, kPi * 1.85f), kInk);
        return;
    }
    c.Fill(Shape::Ellipse(at, V(40, 48)).Grown(6.0f), Shade(kSoap, -0.5f));
    c.Fill(Shape::Ellipse(at, V(40, 48)), kWhite);
    const V pupil = at + pupilShift;
    c.Fill(Shape::Ellipse(pupil, V(27, 31)), Paint::Linear(pupil - V(0, 30), Hex(0x6A4A8C), pupil + V(0, 30), kInk));
    c.Fill(Shape::Circle(pupil + V(10, -12), 10.0f), kWhite);
    c.Fill(Shape::Circle(pupil + V(-9, 11), 5.0f), Hex(0xFFFFFF, 0.8f));
}

void Mouth(PictureCanvas& c, MascotMood mood) {
    const V at(256, 318);
    // There is no default: a new mood would get the Happy pose from PoseFor but no mouth until it
    // has a case here.
    switch (mood) {
        case MascotMood::Cheer: {
            // The box begins at at.y - 6, level with the circle's centre, so the intersection is
            // its lower half: an open mouth with a flat top at y = 312.
            const Shape open = Shape::Intersect(Shape::Circle(at + V(0, -6), 46.0f),
                                                Shape::RoundedBox(at + V(0, 40), V(60, 46), 0.0f));
            c.Fill(open.Grown(2.0f), kInk);
            // The tongue is clipped to the ungrown mouth, so the 2 units added to the ink remain
            // as a dark rim beneath it.
            c.Fill(Shape::Intersect(open, Shape::Circle(at + V(0, 44), 26.0f)), Hex(0xFF7A9C));
            break;
        }
        case MascotMood::Think:
            c.Fill(Shape::Ellipse(at + V(-12, 8), V(11, 13)), kInk);  // a small pondering "o"
            c.Fill(Shape::Ellipse(at + V(-12, 12), V(6, 6)), Hex(0xFF7A9C));
            break;
        case MascotMood::Wink:
            c.Fill(Shape::Circle(at + V(4, 28), 15.0f), Hex(0xFF7A9C));
            c.Fill(Shape::Arc(at, 34.0f, 13.0f, kPi * 0.15f, kPi * 0.85f), kInk);
            break;
        case MascotMood::Happy:
            c.Fill(Shape::Arc(at, 36.0f, 13.0f, kPi * 0.12f, kPi * 0.88f), kInk);
            break;
    }
}

void Extras(PictureCanvas& c, MascotMood mood) {
    if (mood == MascotMood::Cheer) {
        kStyle.Sparkle(c, V(70, 70), 26.0f);
        kStyle.Sparkle(c, V(452, 62), 22.0f);
        kStyle.Sparkle(c, V(400, 120), 12.0f);
    }
    if (mood == MascotMood::Think) {
        Bubble(c, V(402, 120), 12.0f);
        Bubble(c, V(436, 78), 18.0f);
        Bubble(c, V(470, 30), 24.0f);
    }
    if (mood == MascotMood::Wink) kStyle.Sparkle(c, V(120, 118), 18.0f);
}

}  // namespace

void PaintMascot(MascotMood mood, PictureCanvas& c) {
    const Pose pose = PoseFor(mood);
    c.Shadow(Shape::Ellipse(V(256, 470), V(160, 20)), V(0, 0), 16.0f, Hex(0x4A2F5A, 0.25f));
    // The feet reach up to y = 424 and the body down to 436, so the body, painted later, overlaps
    // their tops.
    for (const float x : {190.0f, 322.0f}) kStyle.Toy(c, Shape::Ellipse(V(x, 448), V(44, 24)), Shade(kSoap, -0.12f));
    Limb(c, V(110, 320), pose.leftHand);
    // Arms go beneath the body so that it hides the shoulders. A thinking mascot's right arm has
    // to lie over the chin and therefore waits until the mouth is done.
    if (mood != MascotMood::Think) Limb(c, V(402, 320), pose.rightHand);

    const Shape body = Shape::RoundedBox(V(256, 300), V(172, 136), 96.0f);
    kStyle.Base(c, body, ToyStyle::OutlineOf(kSoap));
    // The gradient runs over the body's full height, 300 - 136 = 164 to 300 + 136 = 436.
    c.Fill(body, Paint::Linear(V(0, 164), Shade(kSoap, 0.4f), V(0, 436), Shade(kSoap, -0.1f)));
    c.Stroke(Shape::RoundedBox(V(256, 294), V(140, 104), 70.0f), 5.0f, Paint::Solid(Hex(0xFFFFFF, 0.45f)));
    kStyle.Gloss(c, body, 0.5f);
    c.Fill(Shape::Ellipse(V(150, 214), V(22, 12)).Rotated(V(150, 214), -0.5f), Hex(0xFFFFFF, 0.8f));

    Bubble(c, V(330, 148), 36.0f);
    Bubble(c, V(384, 118), 22.0f);
    Bubble(c, V(292, 124), 16.0f);

    Eye(c, V(196, 262), pose.pupilShift, false);
    // Just this eye can close; the other is passed a fixed false.
    Eye(c, V(316, 262), pose.pupilShift, pose.winking);
    for (const float x : {140.0f, 372.0f}) {
        c.Fill(Shape::Ellipse(V(x, 326), V(28, 16)), Hex(0xFF6F9A, 0.45f));
    }
    Mouth(c, mood);
    // Thinking: the hand rests under the chin, the arm coming up from the lower side.
    if (mood == MascotMood::Think) Limb(c, V(392, 408), pose.rightHand);
    Extras(c, mood);
}

}  // namespace bw
