#pragma once
#include "content/pictures/PictureCanvas.h"
#include "content/pictures/Pictures.h"

namespace bw {

// Each painter draws one finished picture onto a fresh canvas of the size the catalogue documents.
void PaintMascot(MascotMood mood, PictureCanvas& canvas);
// A loading scene laid out on kLoadingBackgroundUnitsWide x 960 units (the canvas's unit scale maps them).
inline constexpr float kLoadingBackgroundUnitsWide = 540.0f;
void PaintLoadingBackground(int index, PictureCanvas& canvas);
void PaintGlitter(PictureCanvas& canvas);
void PaintFur(PictureCanvas& canvas);
void PaintSoapGrain(PictureCanvas& canvas);
void PaintSandGrain(PictureCanvas& canvas);
void PaintSandCut(PictureCanvas& canvas);
void PaintPhoneScreen(PhoneScreenState state, PictureCanvas& canvas);
// Reward cards, kRewardCardSize square; identifiers are already in range.
void PaintToyCard(GameModes mode, int identifier, PictureCanvas& canvas);
void PaintKnifeCard(int identifier, PictureCanvas& canvas);
void PaintPlatformCard(int identifier, PictureCanvas& canvas);
void PaintEnvironmentCard(int identifier, PictureCanvas& canvas);
// The daily games: the wheel's disc (kWheelDiscSize square) and a playing card's two sides (kCardBack sizes).
void PaintWheelDisc(PictureCanvas& canvas);
void PaintCardBack(PictureCanvas& canvas);
void PaintCardFront(PictureCanvas& canvas);

}  // namespace bw
