#pragma once
// The settings room's language-pack keys (locale/*/strings/settings.json); every pack defines
// all of them.

#include <array>
#include <string_view>

namespace hm {

inline constexpr std::string_view kLangSettingsTitle = "settings.title";
inline constexpr std::string_view kLangSettingsOn = "settings.on";
inline constexpr std::string_view kLangSettingsOff = "settings.off";
inline constexpr std::string_view kLangSettingsScaleFit = "settings.scale.fit";
inline constexpr std::string_view kLangSettingsBack = "settings.back";
inline constexpr std::string_view kLangSettingsHint = "settings.hint";
inline constexpr std::string_view kLangSettingsControlsTitle = "settings.controls.title";
inline constexpr std::string_view kLangSettingsKeyboard = "settings.controls.keyboard";
inline constexpr std::string_view kLangSettingsGamepad = "settings.controls.gamepad";
inline constexpr std::string_view kLangSettingsReset = "settings.controls.reset";
inline constexpr std::string_view kLangSettingsWaitKey = "settings.controls.wait.key";
inline constexpr std::string_view kLangSettingsWaitPad = "settings.controls.wait.pad";

// The rows of the first page, in order: the seven settings, then Controls and Back.
inline constexpr std::array<std::string_view, 7> kLangSettingsRows = {
    "settings.language",     "settings.border",          "settings.fullscreen",
    "settings.window_scale", "settings.integer_scaling", "settings.music_volume",
    "settings.sound_volume",
};
inline constexpr std::string_view kLangSettingsControls = "settings.controls";
// The seven buttons by number (INPUT_UP ... INPUT_MENU).
inline constexpr std::array<std::string_view, 7> kLangSettingsButtons = {
    "settings.controls.up",    "settings.controls.down",    "settings.controls.left",
    "settings.controls.right", "settings.controls.confirm", "settings.controls.cancel",
    "settings.controls.menu",
};

}  // namespace hm
