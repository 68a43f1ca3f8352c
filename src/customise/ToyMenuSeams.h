#pragma once
#include <functional>
#include <string>
#include <vector>

namespace bw {

// Calls from the toy menus and the paint screen into components built elsewhere (graphics sampler,
// tutorial, spawn manager).
// A call that is not filled logs once per seam and does nothing.
class ToyMenuSeams {
public:
    // Graphics sampler: CheckForLowShadows.
    std::function<void(bool)> checkForLowShadows;
    // Tutorial manager: Show_HowToPaint.
    std::function<void()> showHowToPaint;
    // Spawn manager: DonePainting (the paint screen's play control) and putting the unpainted toy away
    // (its back control).
    std::function<void()> donePainting;
    std::function<void()> cancelPainting;

    void CheckForLowShadows(bool enable) const;
    void ShowHowToPaint() const;
    void DonePainting() const;
    void CancelPainting() const;

private:
    void Run(const std::function<void()>& seam, const char* name) const;
    void Unwired(const char* seam) const;
    mutable std::vector<std::string> reported_;
};

}  // namespace bw
