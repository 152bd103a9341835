#pragma once

#include "Runtime/Engine/Setting/SettingAsset.h"
#include "Vantor/Core/Type.h"

// The base of the game's settings assets; the two texts are the settings editor's.
class AbstractSettings : public Quorvik::Engine::SettingAsset {
public:
    static constexpr const char* MENU = "Trevalo/Settings/";
    static constexpr const char* SheetEditor = "editor";

    // Known as "AbstractSettings" below the engine's settings asset.
    static const Vantor::Type& RegisterType() {
        static const Vantor::Type& type = Vantor::Type::Register<AbstractSettings>(
            "AbstractSettings", "AbstractSettings", &Quorvik::Engine::SettingAsset::RegisterType());
        return type;
    }
};
