/*
 * Holds only compile-time pointers to literals, so the constants need no object and have no
 * initialisation order to respect. The texts need different care when edited. Animator, shader and
 * tag names must match their assets character for character, while file names and preference keys
 * must match what is already stored on a device. Shown texts can be reworded if their placeholders
 * and edge spaces are kept, because several are fragments that are joined to others.
 */
#pragma once

namespace bw {

// The game's shared vocabulary: animator names, shader properties, file names, interface texts and
// preference keys. "{0}" in a text is replaced by its first argument.
struct StringConstants {
    // Animation parameters and states.
    static constexpr const char* CloseAnimStr = "close";
    // Capitalised, while "close" is not; use the constants instead of retyping names from memory.
    static constexpr const char* OpenAnimStr = "Open";
    static constexpr const char* IdleAnimStr = "Idle";
    static constexpr const char* CollectAnimStr = "collect";
    static constexpr const char* MoveAnimStr = "move";
    static constexpr const char* LevelUpAnimMotionName = "LevelUp";
    // The value does not resemble the constant's name, so search for "fast" when looking for its
    // counterpart in the animator assets.
    static constexpr const char* GlowRing = "fast";
    static constexpr const char* SwitchVAnimStr = "SetVMovement";
    static constexpr const char* SwitchHAnimStr = "SetHMovement";

    // Shader properties and object tag.
    static constexpr const char* MatColorPropStr = "_Color";
    // Shortened to "_EmisColor", unlike the constant's name; a shader property is found only by
    // its exact spelling.
    static constexpr const char* EmissionColor = "_EmisColor";
    static constexpr const char* GameTimeKey = "_gameTime";
    static constexpr const char* CombinedMeshTag = "CombinedSoapMesh";
    // The shader the plush toys' fur materials are made with.
    static constexpr const char* FurShaderStr = "FurShader";

    // Files, folders and paths.
    static constexpr const char* StatData_FileName = "StatData.json";
    // Renaming a record file leaves the earlier one unread, and the player would start with a new
    // record.
    static constexpr const char* UserCreatedData_FileName = "UserCreatedData.json";
    static constexpr const char* UnlocksData_FileName = "UnlocksData.json";
    static constexpr const char* PlatformData_FileName = "PlatformData.json";
    static constexpr const char* SlashStr = "/";
    // Has a slash at both ends, so it joins a root without a trailing slash to a file name: root,
    // "/Icons/", "7" and ".png" give root/Icons/7.png.
    static constexpr const char* IconFolderStr = "/Icons/";
    static constexpr const char* PNGStr = ".png";
    static constexpr const char* GetAllFilesDot = "*.*";
    // Ends in a slash but does not begin with one, as does the next folder; the name follows
    // directly.
    static constexpr const char* PlatformMaterial_Folder_Str = "PlatformMaterials/";
    static constexpr const char* EnvironmentMaterial_Folder_Str = "EnvironmentMaterials/";
    static constexpr const char* Low_Suffix_Str = "_Low";

    // Interface formats and messages.
    static constexpr const char* ZeroStr = "0";
    // The bare placeholder yields just the value: 12 gives "12".
    static constexpr const char* BrcktZeroStr = "{0}";
    // The percent sign is literal text, not a format code: 45 gives "45%".
    static constexpr const char* BrcktPercntZeroStr = "{0}%";
    static constexpr const char* ExpTxtStr = "EXP {0}";
    // The 9 is fixed in the text, so a different star goal needs an edit here too.
    static constexpr const char* StarTxtStr = "{0}/9";
    static constexpr const char* BestTxtStr = "BEST: {0}";
    static constexpr const char* NowTxtStr = "NOW: {0}";
    // Equals the initial PLAYERNAME of StatData, but as a separate literal; change both together
    // or a comparison with the default name stops matching.
    static constexpr const char* ToCompareDefaultName = "PLAYER";
    // Follows a name, hence the leading space: "ANNA", this text and LevelUpStr give "ANNA , you
    // are now at Level".
    static constexpr const char* MsgWithNameInitial = " , you";
    static constexpr const char* MsgWithoutNameInitial = "You";
    // Begins with a space to follow either opening, but has no placeholder and no space at its
    // end; a level number must bring its own space.
    static constexpr const char* LevelUpStr = " are now at Level";
    static constexpr const char* StarMgrMsgRemainingStr = "Collect {0} more stars to open Gift Chest";
    static constexpr const char* StrChst_New_Toy_Str = "New Toy";
    static constexpr const char* StrChst_New_Knife_Str = "New Knife";
    static constexpr const char* StrChst_New_Plat_Str = "New Platform";
    static constexpr const char* StrChst_New_Env_Str = "New Environment";
    static constexpr const char* StrChst_Coins_Str = "Raining Coins!";
    // Also continues one of the two openings, hence the leading space; the line break splits the
    // statement from the question.
    static constexpr const char* RatingStr = " seem to be liking the game!\nWould you mind taking a moment to rate it?";
    static constexpr const char* EverythingString = "Possible Objects";
    static constexpr const char* AllToyString = "Toys";
    static constexpr const char* KnivesString = "Knives";
    static constexpr const char* PlatformsString = "Platforms";
    static constexpr const char* EnvironmentsString = "Environments";

    // Separator, links and analytics. The two store links end just before the application identifier.
    static constexpr const char* AtTheRateStr = "@";
    static constexpr const char* GoToMarketLinkIniaitlsStr = "market://details?id=";
    static constexpr const char* GoToLinkIniaitlsStr = "https://play.google.com/store/apps/details?id=";
    // The placeholder sits inside the event name, so each different value produces a different
    // event.
    static constexpr const char* Firebase_LogStr = "Selected_{0}_Toy_To_Paint";
    static constexpr const char* SFXVolStr = "SFXVolume";

    // Preference keys (integers; see each writer for its values).
    static constexpr const char* CuttingGuideLineSettingsStr = "CutGuideLine";
    // Preference keys outlive an update: a renamed key no longer finds the value stored under the
    // old one, and the setting reads as unset.
    static constexpr const char* SoundStr = "Sounds";
    static constexpr const char* MusicStr = "Music";
    static constexpr const char* VibrationStr = "Vibrations";
    static constexpr const char* TipStr = "Tips";
    // Each tutorial has its own key, so one can be marked without affecting the others.
    static constexpr const char* WelcomeGallery_Pref_Shown_Str = "Tut_WelcomeGallery";
    static constexpr const char* MakeNewToy_Pref_Shown_Str = "Tut_MakeNewToy";
    static constexpr const char* ChooseToy_Pref_Shown_Str = "Tut_ChooseToy";
    static constexpr const char* HowToPaint_Pref_Shown_Str = "Tut_HowToPaint";
    static constexpr const char* GamePlay_V_Pref_Shown_Str = "Tut_GamePlay_V";
    static constexpr const char* GamePlay_H_Pref_Shown_Str = "Tut_GamePlay_H";
    static constexpr const char* GamePlay_Switch_Pref_Shown_Str = "Tut_GamePlay_Switch";
    static constexpr const char* GamePlay_SlideKnife_Pref_Shown_Str = "Tut_GamePlay_SlideKnife";
    static constexpr const char* GamePlay_EndGame_Pref_Shown_Str = "Tut_GamePlay_EndGame";
    static constexpr const char* RatedPrefStr = "isAppRated";
    static constexpr const char* NeverAskPrefStr = "NeverAskRating";
    static constexpr const char* No_HBAO_Str = "Graphics_No_HBAO";
    static constexpr const char* No_Reflections_Str = "Graphics_No_Reflections";
    static constexpr const char* Low_Shadows_Str = "Graphics_Low_Shadows";
    static constexpr const char* LowerResolutionFactor_Str = "Graphics_LowerResolutionFactor";
    static constexpr const char* SamplingDone_Str = "FPS_Sampling_Done";
};

}  // namespace bw
