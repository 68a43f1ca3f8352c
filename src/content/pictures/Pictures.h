#pragma once
#include <future>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "core/GameModes.h"
#include "platform/render/Texture.h"

namespace bw {

// Replay: play again; Flag: finish the level; ArrowUp/ArrowDown: move the knife forward/back;
// SwapDirection: switch the cutting direction; Hand: the tutorial's pointing hand.
enum class IconId {
    Coin,
    Star,
    StarOutline,
    Gear,
    Gallery,
    Brush,
    Play,
    Close,
    Back,
    Share,
    Cards,
    Wheel,
    Chest,
    Music,
    Sound,
    Vibrate,
    Tips,
    Check,
    Plus,
    Trash,
    Lock,
    Video,
    Trophy,
    Clock,
    Heart,
    Crown,
    Knife,
    Table,
    Sky,
    GuideLine,
    Mail,
    Privacy,
    Gift,
    Replay,
    Home,
    Flag,
    Palette,
    ArrowUp,
    ArrowDown,
    SwapDirection,
    Hand,
    Pause
};
inline constexpr int kIconCount = static_cast<int>(IconId::Pause) + 1;

enum class MascotMood { Happy, Cheer, Wink, Think };
inline constexpr int kMascotMoodCount = 4;

enum class PhoneScreenState { Normal, Corrupted, Cracked };

// The game's procedural pictures. Each is made on first request and then shared: callers must not change
// the returned pixels. Thread-safe: pictures are painted outside the cache's lock, and two threads asking
// for one picture at once get the same one.
// Sizes are in pixels of the 1080 x 1920 reference layout.
class Pictures {
public:
    static constexpr int kIconSize = 256;
    static constexpr int kMascotSize = 512;
    static constexpr int kLoadingBackgroundCount = 4;
    // Soft pastel art: drawn at a phone's size and stretched, it takes less than half the memory of 1080 x 1920.
    static constexpr int kLoadingBackgroundWidth = 720;
    static constexpr int kLoadingBackgroundHeight = 1280;
    static constexpr int kRewardCardSize = 256;
    static constexpr int kThemeCount = 8;  // knives, platforms and environments each

    // White rounded rectangle to tint; nine-slice borders (margin + radius) keep the corners. radiusPx is
    // clamped to [1, 256]. ShadowMarginPx pixels surround the box on every side: 1 clear pixel for a
    // clean edge, or with shadow a wider margin whose soft shadow falls below the box. An image showing
    // the shadowed sprite should be that much larger than the box on each side.
    static SpritePtr RoundedRect(int radiusPx, bool shadow);
    static int ShadowMarginPx(int radiusPx, bool shadow = true);
    // White anti-aliased disc, 128 x 128, no borders.
    static SpritePtr Circle();
    // White capsule 256 x 128 whose borders (64 each side) keep the round ends when stretched.
    static SpritePtr Pill();
    // Vertical gradient, 4 x 256, top colour at the top; straight-alpha colours in [0, 1].
    static SpritePtr Gradient(glm::vec4 top, glm::vec4 bottom);
    // Full-colour icon, kIconSize square, no borders.
    static SpritePtr Icon(IconId id);
    // The soap-bar mascot, kMascotSize square, no borders.
    static SpritePtr Mascot(MascotMood mood);
    // Full-screen pastel loading scene, kLoadingBackgroundWidth x kLoadingBackgroundHeight, no borders;
    // index wraps into [0, kLoadingBackgroundCount). About 0.1 s to make: ask for the next one ahead.
    static SpritePtr LoadingBackground(int index = 0);

    // Reward pictures, kRewardCardSize square flat illustrated cards with clear rounded corners. Toys and
    // knives are sprites, platforms (tables) and environments (skies) textures, as the reward sets hold
    // them. An identifier out of range is logged and shows identifier 0.
    static SpritePtr ToyCard(GameModes mode, int identifier);
    // Starts painting every toy card on the painters and returns at once: whoever asks for a card later
    // waits only for that one. The cards as they will be, in mode order, kToysPerMode a mode, so that
    // what shows them can take each when it is done instead of waiting.
    static std::vector<std::shared_future<SpritePtr>> PaintToyCardsAhead();
    // The same for every icon, every mood of the mascot, the toys' surface textures, the wheel, the
    // playing cards and the knife and table cards: what the scene's build places, painted side by side
    // instead of one after another on the thread that builds.
    static void PaintInterfaceAhead();
    static SpritePtr KnifeCard(int identifier);
    static TexturePtr PlatformCard(int identifier);
    static TexturePtr EnvironmentCard(int identifier);

    // The fortune wheel's disc, kWheelDiscSize square: eight wedges of 45 degrees, one centred straight up
    // and the others every 45 degrees round from it, a rim with studs; no borders.
    static constexpr int kWheelDiscSize = 512;
    static SpritePtr WheelDisc();
    // The back of a daily playing card, kCardBackWidth x kCardBackHeight, opaque.
    static constexpr int kCardBackWidth = 256;
    static constexpr int kCardBackHeight = 384;
    static TexturePtr CardBack();
    // The front of a daily playing card, the size of its back, opaque: a gilt border round a cream field.
    static TexturePtr CardFront();

    // Glitter flakes on transparency (alpha is the flake mask), 256 x 256, tileable.
    static TexturePtr Glitter();
    // Near-white fur strands to tint, 256 x 256, tileable, opaque.
    static TexturePtr Fur();
    // Near-white soap speckle to multiply with the soap colour, 256 x 256, tileable, opaque.
    static TexturePtr SoapGrain();
    // Warm sand grain to multiply with the sand colour, 256 x 256, tileable, opaque.
    static TexturePtr SandGrain();
    // The inside of kinetic sand where it is cut: coarser grains with shadows between them, 256 x 256, tileable.
    static TexturePtr SandCut();
    // The toy phone's screen, 256 x 512 portrait, opaque.
    static TexturePtr PhoneScreen(PhoneScreenState state);
    // A soft round blot of shade, darkest in the middle and gone at the rim, 128 x 128: the cheap
    // shadow under a toy.
    static TexturePtr SoftShadow();

    // Everything above on one sheet, for looking at the pictures during development (not cached).
    static TexturePtr ContactSheetPicture();
    // Writes ContactSheetPicture() as a PNG file; false and a log line when it cannot.
    static bool ContactSheet(const std::string& path);
    // Forgets every cached picture (tests); pictures already handed out stay valid.
    static void ClearCache();
};

}  // namespace bw
