#pragma once
#include "content/pictures/PictureCanvas.h"
#include "content/pictures/Pictures.h"

namespace bw {

// Paints one icon into a kIconSize square canvas (transparent where the icon is not).
void PaintIcon(IconId id, PictureCanvas& canvas);

// The individual icons, split by theme over IconArtRewards.cpp, IconArtButtons.cpp and IconArtControls.cpp.
namespace icon_art {
void Coin(PictureCanvas& c);
void Star(PictureCanvas& c);
void StarOutline(PictureCanvas& c);
void Cards(PictureCanvas& c);
void Wheel(PictureCanvas& c);
void Chest(PictureCanvas& c);
void Trophy(PictureCanvas& c);
void Crown(PictureCanvas& c);
void Heart(PictureCanvas& c);
void Gift(PictureCanvas& c);
void Knife(PictureCanvas& c);
void Table(PictureCanvas& c);
void Sky(PictureCanvas& c);
void Clock(PictureCanvas& c);
void Lock(PictureCanvas& c);
void Video(PictureCanvas& c);

void Gear(PictureCanvas& c);
void Gallery(PictureCanvas& c);
void Brush(PictureCanvas& c);
void Play(PictureCanvas& c);
void Close(PictureCanvas& c);
void Back(PictureCanvas& c);
void Share(PictureCanvas& c);
void Music(PictureCanvas& c);
void Sound(PictureCanvas& c);
void Vibrate(PictureCanvas& c);
void Tips(PictureCanvas& c);
void Check(PictureCanvas& c);
void Plus(PictureCanvas& c);
void Trash(PictureCanvas& c);
void GuideLine(PictureCanvas& c);
void Mail(PictureCanvas& c);
void Privacy(PictureCanvas& c);

// In-level controls and navigation, in IconArtControls.cpp.
void Replay(PictureCanvas& c);
void Home(PictureCanvas& c);
void Flag(PictureCanvas& c);
void Palette(PictureCanvas& c);
void ArrowUp(PictureCanvas& c);
void ArrowDown(PictureCanvas& c);
void SwapDirection(PictureCanvas& c);
void Hand(PictureCanvas& c);
void Pause(PictureCanvas& c);
}  // namespace icon_art

}  // namespace bw
