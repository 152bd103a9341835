#pragma once

#include <string>

#include "Assets/Scripts/Profile/AbstractSettings.h"

// The settings asset of the game's interface. So far the heart sprites of the lives display.
class GUISettings : public AbstractSettings {
public:
    // The name of the text sprite asset used in every sprite tag.
    std::string textSpriteAsset;
    std::string textSpriteHeartFull;
    std::string textSpriteHeartEmpty;

    static bool RegisterTypes();
    bool ReadAsset(const Json& data, std::string& error);

    // Each empty without the asset.
    static std::string TextSpriteAsset();
    static std::string TextSpriteHeartFull();
    static std::string TextSpriteHeartEmpty();
    // The sprite tag of a full or an empty heart.
    static std::string FormatTextSpriteHeart(bool isFull);

    std::string SettingsType() override { return "GUISettings"; }
};
