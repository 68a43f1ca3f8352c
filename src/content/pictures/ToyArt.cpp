#include "content/pictures/ToyArt.h"

#include <array>

#include "content/pictures/Pictures.h"

namespace bw {
namespace {

using V = glm::vec2;
using S = ToySubject;
constexpr int kToys = Pictures::kToysPerMode;

// Each set mixes animals, food and objects; colours keep each mode's pastel family.
constexpr std::array<std::array<ToyPortrait, kToys>, kGameModeCount> kSets = {{
    {{{S::Heart, 0xFF8FB8, 0xFFFFFF},
      {S::Duck, 0xFFE066, 0xFF9F43},
      {S::Bear, 0xFFB38A, 0xFFE1CC},
      {S::Star, 0xC3A6FF, 0xFFFFFF},
      {S::Fish, 0x8FD3FF, 0xFFFFFF},
      {S::Bunny, 0xF7C6E0, 0xFF8FB8},
      {S::Apple, 0x9FE2A4, 0x6BBF59},
      {S::Cat, 0xFFCC99, 0xFF9AA2},
      {S::Cupcake, 0xFFB3D1, 0xA6E3FF},
      {S::Car, 0x9AD0FF, 0xE6F4FF},
      {S::IceCream, 0xFFD1DC, 0xF6C28B},
      {S::Phone, 0xC9B6FF, 0x8FD3FF}}},
    {{{S::IceCream, 0xFF9EB5, 0xE8B071},
      {S::Bear, 0xD9A066, 0xF2D2A9},
      {S::IceCream, 0x9EE6C4, 0xE8B071},
      {S::Star, 0xFFC15E, 0xFFFFFF},
      {S::Cupcake, 0xB89CFF, 0xFFB3C7},
      {S::IceCream, 0xA9794F, 0xE8B071},
      {S::Bunny, 0xFFC4A3, 0xFF8FA3},
      {S::Apple, 0xFF7F7F, 0x6BBF59},
      {S::Duck, 0xFFD966, 0xFF9F43},
      {S::Heart, 0xFF8FA3, 0xFFFFFF},
      {S::Fish, 0x7FC8F8, 0xFFE08A},
      {S::Cat, 0xC9A27E, 0xFFB3B3}}},
    {{{S::Star, 0x59E38C, 0xFFFFFF},
      {S::Heart, 0xFF4FA3, 0xFFFFFF},
      {S::Fish, 0x3FD0FF, 0xFFE14D},
      {S::Bear, 0xB166FF, 0xE6CCFF},
      {S::Duck, 0xFFE14D, 0xFF8A3D},
      {S::Apple, 0xFF5E5E, 0x3FBF4F},
      {S::Bunny, 0x4DE3D0, 0xFF8FC8},
      {S::Cupcake, 0xFF8FC8, 0x59E38C},
      {S::Cat, 0xFF9E3D, 0xFFD1A3},
      {S::IceCream, 0x8F7FFF, 0xFFC46B},
      {S::Car, 0xFF5E8A, 0xD9F7FF},
      {S::Phone, 0x3FD0FF, 0xFFFFFF}}},
    {{{S::Heart, 0xFF9CC2, 0xFFFFFF},
      {S::Cat, 0xF2F2F7, 0xFFB3C7},
      {S::Star, 0x9ED8FF, 0xFFFFFF},
      {S::Fish, 0x8ED1C6, 0xFFD27F},
      {S::Apple, 0xFF8A8A, 0x7CC576},
      {S::Bear, 0xE9C9A8, 0xFFF3E6},
      {S::Phone, 0xB8E1FF, 0x8FD3FF},
      {S::Duck, 0xFFE38A, 0xFF9F43},
      {S::Bunny, 0xD9C2FF, 0xFF9CC2},
      {S::Cupcake, 0x9ED8FF, 0xFFB3C7},
      {S::Car, 0xA6F0D8, 0xFFFFFF},
      {S::IceCream, 0xFFC2D9, 0xF2C48D}}},
    {{{S::Car, 0xFF6B6B, 0xD9F2FF},
      {S::Bear, 0xC89A72, 0xF7E1CC},
      {S::Duck, 0xFFD93D, 0xFF8C1A},
      {S::Phone, 0x6C8CFF, 0x8FD3FF},
      {S::Star, 0xFFC83D, 0xFFFFFF},
      {S::Bunny, 0xF2F2F2, 0xFF9CC2},
      {S::Fish, 0x3FB8FF, 0xFFFFFF},
      {S::Apple, 0x7ED957, 0x4FA83D},
      {S::Heart, 0xFF4F8B, 0xFFFFFF},
      {S::Cat, 0xFFB36B, 0xFFE0C2},
      {S::Cupcake, 0xFF9CC2, 0x8FD3FF},
      {S::IceCream, 0xB8F2E6, 0xE8B071}}},
}};

glm::vec4 C(uint32_t rgb) {
    return Hex(rgb);
}

Shape Bear(const ToyLook& look, PictureCanvas& c, const ToyPortrait& t) {
    const Shape head = Shape::Circle(V(128, 146), 70.0f);
    const Shape ears = Shape::Union(Shape::Circle(V(70, 88), 28.0f), Shape::Circle(V(186, 88), 28.0f));
    const Shape all = Shape::Union(head, ears);
    look.Base(c, all, C(t.main));
    look.Body(c, ears, C(t.main));
    look.Detail(c, Shape::Union(Shape::Circle(V(70, 88), 14.0f), Shape::Circle(V(186, 88), 14.0f)),
                C(t.accent));
    look.Body(c, head, C(t.main));
    look.Detail(c, Shape::Ellipse(V(128, 178), V(32, 24)), C(t.accent));
    c.Fill(Shape::Ellipse(V(128, 166), V(11, 8)), Hex(0x4A2F5A));
    look.Face(c, V(128, 140), 1.15f);
    return all;
}

Shape Bunny(const ToyLook& look, PictureCanvas& c, const ToyPortrait& t) {
    const Shape head = Shape::Ellipse(V(128, 164), V(72, 62));
    const Shape ears = Shape::Union(Shape::Capsule(V(100, 120), V(88, 42), 20.0f),
                                    Shape::Capsule(V(156, 120), V(168, 42), 20.0f));
    const Shape all = Shape::SmoothUnion(head, ears, 10.0f);
    look.Base(c, all, C(t.main));
    look.Body(c, ears, C(t.main));
    look.Detail(c,
                Shape::Union(Shape::Capsule(V(98, 104), V(90, 50), 8.0f),
                             Shape::Capsule(V(158, 104), V(166, 50), 8.0f)),
                C(t.accent));
    look.Body(c, head, C(t.main));
    c.Fill(Shape::Heart(V(128, 172), 18.0f), C(t.accent));
    look.Face(c, V(128, 160), 1.1f);
    return all;
}

Shape Cat(const ToyLook& look, PictureCanvas& c, const ToyPortrait& t) {
    const Shape head = Shape::Ellipse(V(128, 154), V(84, 66));
    const Shape ears = Shape::Union(Shape::Polygon({V(52, 124), V(62, 50), V(112, 96)}).Grown(8.0f),
                                    Shape::Polygon({V(204, 124), V(194, 50), V(144, 96)}).Grown(8.0f));
    const Shape all = Shape::Union(head, ears);
    look.Base(c, all, C(t.main));
    look.Body(c, all, C(t.main));
    look.Detail(c,
                Shape::Union(Shape::Polygon({V(66, 106), V(70, 70), V(96, 96)}).Grown(3.0f),
                             Shape::Polygon({V(190, 106), V(186, 70), V(160, 96)}).Grown(3.0f)),
                C(t.accent));
    for (const float side : {-1.0f, 1.0f}) {
        for (const float dy : {-6.0f, 6.0f}) {
            c.Fill(Shape::Capsule(V(128 + side * 58, 170), V(128 + side * 92, 170 + dy * 2.0f), 2.0f),
                   Hex(0x4A2F5A, 0.7f));
        }
    }
    c.Fill(Shape::Polygon({V(120, 164), V(136, 164), V(128, 172)}).Grown(2.0f), C(t.accent));
    look.Face(c, V(128, 152), 1.2f);
    return all;
}

Shape Duck(const ToyLook& look, PictureCanvas& c, const ToyPortrait& t) {
    const Shape body =
        Shape::SmoothUnion(Shape::Ellipse(V(142, 178), V(82, 50)),
                           Shape::Polygon({V(196, 150), V(232, 120), V(222, 176)}).Grown(6.0f), 12.0f);
    const Shape head = Shape::Circle(V(104, 102), 46.0f);
    const Shape beak = Shape::Ellipse(V(48, 112), V(24, 12));
    const Shape all = Shape::Union(Shape::SmoothUnion(body, head, 14.0f), beak);
    look.Base(c, all, C(t.main));
    look.Detail(c, beak, C(t.accent));
    look.Body(c, Shape::SmoothUnion(body, head, 14.0f), C(t.main));
    look.Detail(c, Shape::Ellipse(V(150, 176), V(40, 22)).Rotated(V(150, 176), 0.25f),
                Shade(C(t.main), -0.1f));
    c.Fill(Shape::Ellipse(V(94, 96), V(8, 10)), Hex(0x4A2F5A));
    c.Fill(Shape::Circle(V(97, 92), 3.0f), Hex(0xFFFFFF));
    c.Fill(Shape::Ellipse(V(80, 120), V(10, 6)), Hex(0xFF6F9A, 0.45f));
    return all;
}

Shape Fish(const ToyLook& look, PictureCanvas& c, const ToyPortrait& t) {
    const Shape body = Shape::Ellipse(V(112, 136), V(80, 56));
    const Shape tail = Shape::Polygon({V(176, 136), V(232, 92), V(222, 136), V(232, 180)}).Grown(8.0f);
    const Shape fin = Shape::Polygon({V(96, 84), V(136, 64), V(142, 96)}).Grown(6.0f);
    const Shape all = Shape::Union(Shape::Union(body, tail), fin);
    look.Base(c, all, C(t.main));
    look.Body(c, Shape::Union(tail, fin), Shade(C(t.main), -0.08f));
    look.Body(c, body, C(t.main));
    for (const float x : {120.0f, 148.0f}) {
        look.Detail(c,
                    Shape::Intersect(body.Grown(-2.0f), Shape::Arc(V(x - 60, 136), 60.0f, 9.0f, -0.9f, 0.9f)),
                    C(t.accent));
    }
    look.Face(c, V(76, 132), 0.9f);
    return all;
}

Shape Car(const ToyLook& look, PictureCanvas& c, const ToyPortrait& t) {
    const Shape body = Shape::RoundedBox(V(128, 156), V(98, 34), 26.0f);
    const Shape cabin = Shape::RoundedBox(V(124, 110), V(58, 34), 26.0f);
    const Shape wheels = Shape::Union(Shape::Circle(V(76, 190), 24.0f), Shape::Circle(V(180, 190), 24.0f));
    const Shape all = Shape::Union(Shape::SmoothUnion(body, cabin, 10.0f), wheels);
    look.Base(c, all, C(t.main));
    look.Body(c, Shape::SmoothUnion(body, cabin, 10.0f), C(t.main));
    look.Detail(c,
                Shape::Union(Shape::RoundedBox(V(100, 110), V(22, 20), 10.0f),
                             Shape::RoundedBox(V(150, 110), V(22, 20), 10.0f)),
                C(t.accent));
    for (const V at : {V(76, 190), V(180, 190)}) {
        c.Fill(Shape::Circle(at, 22.0f), Hex(0x5A4A6A));
        c.Fill(Shape::Circle(at, 9.0f), Hex(0xD5DEEC));
    }
    c.Fill(Shape::Ellipse(V(218, 150), V(8, 10)), Hex(0xFFE58A));
    look.Face(c, V(128, 158), 0.8f);
    return all;
}

Shape IceCream(const ToyLook& look, PictureCanvas& c, const ToyPortrait& t) {
    const Shape cone = Shape::Polygon({V(82, 136), V(174, 136), V(128, 238)}).Grown(6.0f);
    const Shape scoop = Shape::SmoothUnion(Shape::Circle(V(128, 104), 58.0f),
                                           Shape::RoundedBox(V(128, 142), V(70, 14), 14.0f), 12.0f);
    const Shape all = Shape::Union(cone, Shape::Union(scoop, Shape::Circle(V(146, 40), 14.0f)));
    look.Base(c, all, C(t.main));
    look.Detail(c, cone, C(t.accent));
    for (int i = -2; i <= 2; ++i) {
        const float x = 128.0f + 22.0f * static_cast<float>(i);
        const Shape line = Shape::Union(Shape::Capsule(V(x - 40, 140), V(x + 40, 220), 2.5f),
                                        Shape::Capsule(V(x + 40, 140), V(x - 40, 220), 2.5f));
        c.Fill(Shape::Intersect(line, cone.Grown(-3.0f)), Shade(C(t.accent), -0.25f));
    }
    look.Body(c, scoop, C(t.main));
    look.Body(c, Shape::Circle(V(146, 40), 14.0f), Hex(0xFF4F6D));
    look.Face(c, V(128, 112), 1.0f);
    return all;
}

Shape Cupcake(const ToyLook& look, PictureCanvas& c, const ToyPortrait& t) {
    const Shape wrapper = Shape::Polygon({V(72, 150), V(184, 150), V(168, 222), V(88, 222)}).Grown(6.0f);
    const Shape frosting =
        Shape::UnionOf({Shape::Circle(V(84, 138), 28.0f), Shape::Circle(V(172, 138), 28.0f),
                        Shape::Circle(V(128, 112), 48.0f), Shape::Circle(V(128, 62), 20.0f)});
    const Shape all = Shape::Union(wrapper, frosting);
    look.Base(c, all, C(t.main));
    look.Detail(c, wrapper, C(t.accent));
    for (int i = 0; i < 5; ++i) {
        const float x = 90.0f + 19.0f * static_cast<float>(i);
        c.Fill(Shape::Intersect(wrapper.Grown(-3.0f), Shape::Capsule(V(x, 150), V(x + 4.0f, 226), 3.0f)),
               Shade(C(t.accent), -0.2f));
    }
    look.Body(c, frosting, C(t.main));
    const uint32_t sprinkles[] = {0xFFE14D, 0x6FD6FF, 0x7ED957, 0xFFFFFF};
    for (int i = 0; i < 8; ++i) {
        const V at(94.0f + 10.0f * static_cast<float>(i), 98.0f + 12.0f * static_cast<float>((i * 5) % 3));
        c.Fill(Shape::Capsule(at, at + V(6.0f, (i % 2 == 0) ? 4.0f : -4.0f), 2.5f), Hex(sprinkles[i % 4]));
    }
    look.Face(c, V(128, 178), 0.9f);
    return all;
}

Shape Apple(const ToyLook& look, PictureCanvas& c, const ToyPortrait& t) {
    const Shape body =
        Shape::SmoothUnion(Shape::Circle(V(100, 150), 62.0f), Shape::Circle(V(156, 150), 62.0f), 20.0f);
    const Shape stem = Shape::Capsule(V(128, 92), V(136, 52), 7.0f);
    const Shape leaf = Shape::Ellipse(V(162, 60), V(26, 12)).Rotated(V(162, 60), -0.4f);
    const Shape all = Shape::Union(Shape::Union(body, stem), leaf);
    look.Base(c, all, C(t.main));
    look.Detail(c, stem, Hex(0x9A6A4A));
    look.Detail(c, leaf, C(t.accent));
    look.Body(c, body, C(t.main));
    look.Face(c, V(128, 156), 1.15f);
    return all;
}

Shape HeartToy(const ToyLook& look, PictureCanvas& c, const ToyPortrait& t) {
    const Shape heart = Shape::Heart(V(128, 132), 190.0f);
    look.Base(c, heart, C(t.main));
    look.Body(c, heart, C(t.main));
    look.Face(c, V(128, 132), 1.1f);
    return heart;
}

Shape StarToy(const ToyLook& look, PictureCanvas& c, const ToyPortrait& t) {
    const Shape star = Shape::Star(V(128, 138), 110.0f, 60.0f, 5, 16.0f);
    look.Base(c, star, C(t.main));
    look.Body(c, star, C(t.main));
    look.Face(c, V(128, 142), 1.0f);
    return star;
}

Shape Phone(const ToyLook& look, PictureCanvas& c, const ToyPortrait& t) {
    const Shape body = Shape::RoundedBox(V(128, 132), V(62, 106), 24.0f);
    look.Base(c, body, C(t.main));
    look.Body(c, body, C(t.main));
    const V screenMin(76, 44);
    const V screenSize(104, 170);
    c.Fill(Shape::RoundedBox(screenMin + screenSize * 0.5f, screenSize * 0.5f + 3.0f, 12.0f), Hex(0x4A2F5A));
    c.Draw(PictureCanvas::FromTexture(*Pictures::PhoneScreen(PhoneScreenState::Normal)), screenMin,
           screenSize);
    c.Fill(Shape::Capsule(V(116, 226), V(140, 226), 3.0f), Shade(C(t.main), -0.4f));
    return body;
}

}  // namespace

ToyPortrait ToyPortraitFor(GameModes mode, int identifier) {
    const auto& set = kSets[static_cast<size_t>(mode)];
    return set[static_cast<size_t>(identifier) % set.size()];
}

Shape PaintToySubject(const ToyPortrait& toy, const ToyLook& look, PictureCanvas& c) {
    switch (toy.subject) {
        case S::Bear:
            return Bear(look, c, toy);
        case S::Bunny:
            return Bunny(look, c, toy);
        case S::Cat:
            return Cat(look, c, toy);
        case S::Duck:
            return Duck(look, c, toy);
        case S::Fish:
            return Fish(look, c, toy);
        case S::Car:
            return Car(look, c, toy);
        case S::IceCream:
            return IceCream(look, c, toy);
        case S::Cupcake:
            return Cupcake(look, c, toy);
        case S::Apple:
            return Apple(look, c, toy);
        case S::Heart:
            return HeartToy(look, c, toy);
        case S::Star:
            return StarToy(look, c, toy);
        case S::Phone:
            return Phone(look, c, toy);
    }
    return HeartToy(look, c, toy);
}

}  // namespace bw
