/*
 * Finds an icon's painter in a table indexed by the id's number and runs it, leaving the canvas
 * untouched for ids out of range.
 */
#include "content/pictures/IconArt.h"

#include <array>

namespace bw {

// Position is the only link between an id and its painter, so swapping two entries swaps two
// pictures without a compile error. Too many entries fail to compile, but missing ones become
// null, which the range check does not catch; a new id needs its entry at the same place.
void PaintIcon(IconId id, PictureCanvas& canvas) {
    using Painter = void (*)(PictureCanvas&);
    // In IconId order.
    static constexpr std::array<Painter, kIconCount> kPainters = {
        icon_art::Coin,    icon_art::Star,    icon_art::StarOutline, icon_art::Gear,      icon_art::Gallery,
        icon_art::Brush,   icon_art::Play,    icon_art::Close,       icon_art::Back,      icon_art::Share,
        icon_art::Cards,   icon_art::Wheel,   icon_art::Chest,       icon_art::Music,     icon_art::Sound,
        icon_art::Vibrate, icon_art::Tips,    icon_art::Check,       icon_art::Plus,      icon_art::Trash,
        icon_art::Lock,    icon_art::Video,   icon_art::Trophy,      icon_art::Clock,     icon_art::Heart,
        icon_art::Crown,   icon_art::Knife,   icon_art::Table,       icon_art::Sky,       icon_art::GuideLine,
        icon_art::Mail,    icon_art::Privacy, icon_art::Gift,        icon_art::Replay,    icon_art::Home,
        icon_art::Flag,    icon_art::Palette, icon_art::ArrowUp,     icon_art::ArrowDown, icon_art::SwapDirection,
        icon_art::Hand,    icon_art::Pause};
    const int index = static_cast<int>(id);
    if (index >= 0 && index < kIconCount) kPainters[static_cast<size_t>(index)](canvas);
}

}  // namespace bw
