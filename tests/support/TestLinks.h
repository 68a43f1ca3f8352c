#pragma once
#include <string>
#include <vector>

#include "core/links/Spawner.h"
#include "core/links/Tutorial.h"
#include "platform/scene/Component.h"

namespace bw {

// A spawn manager for a test's own toy: the record it paints and what the painter asked of it.
class TestSpawner : public Component, public Spawner {
public:
    PaintedToyRecord Toy;
    int NameRequests = 0;
    bool PaintingView = false;
    std::vector<std::string> Spawned;  // "mode toy icon double" per SpawnObject

    void SpawnObject(GameModes mode, int Index, int iconIden, bool DoubleSize) override {
        Spawned.push_back(std::to_string(static_cast<int>(mode)) + " " + std::to_string(Index) + " " +
                          std::to_string(iconIden) + " " + (DoubleSize ? "x2" : "x1"));
    }
    void DonePainting() override {}
    void ClearObjects() override {}
    void ClearLevel() override {}
    GameObject* CurrentToy() const override { return nullptr; }
    PaintedToyRecord ToyBeingPainted() const override { return Toy; }
    void AskForToyName() override { ++NameRequests; }
    void CameraPaintingMode(bool painting) override { PaintingView = painting; }
};

// Tips whose flags a test sets; the calls a test looks at are counted, the others do nothing.
class TestTips : public Component, public Tutorial {
public:
    int HowToPaintShows = 0, PlayAfterPaintShows = 0, PlayAfterPaintHides = 0, EndGameShows = 0;

    void SetTipsInSettings(bool enabled) override { TipsEnabled = enabled; }
    void Show_WelcomeGallery() override {}
    void Show_MakeNew() override {}
    void Show_ChooseToy() override {}
    void Hide_ChooseToy() override {}
    void Show_HowToPaint() override { ++HowToPaintShows; }
    void Show_PlayAfterPaint() override { ++PlayAfterPaintShows; }
    void Hide_PlayAfterPaint() override { ++PlayAfterPaintHides; }
    void Show_GamePlay() override {}
    void Hide_GamePlay_V() override {}
    void Hide_GamePlay_H() override {}
    void Hide_GamePlay_Switch() override {}
    void Hide_GamePlay_SlideKnife() override {}
    void Show_GamePlay_EndGame() override {
        ++EndGameShows;
        Gameplay_EndGame_Shown = true;
    }
    void Hide_GamePlay_EndGame() override {}
};

}  // namespace bw
