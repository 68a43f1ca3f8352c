#pragma once
#include <string>

namespace bw {

// The settings of this build that name the game to the world. None of them is secret.
struct BuildSettings {
    // The game's identifier in the stores; the share and rating links end with it.
    static constexpr const char* ApplicationIdentifier = "com.ollamark.brindlewick";
    // The makers' address for the contact control (BW_CONTACT_EMAIL of the build).
    static constexpr const char* ContactEmail = BW_CONTACT_EMAIL;
    // The application the push-notification service knows the game by.
    static constexpr const char* PushApplicationId = "brindlewick";
    // The privacy page that ships in the asset folder, as a file: URL for the system's browser.
    static std::string PrivacyPolicyURL() { return std::string("file://") + BW_ASSET_DIR + "/privacy.html"; }
};

}  // namespace bw
