#pragma once

#include <string>

#include "Runtime/Engine/Setting/SettingAsset.h"

namespace Quorvik::Engine {

// The studio's pages and support address that the link service opens; deployment values.
class LinkSetting : public SettingAsset {
public:
    static constexpr const char* FullTypeName = "Quorvik.Engine.LinkSetting";

    std::string instagram;
    std::string facebook;
    std::string reddit;
    std::string email;
    std::string homepage;

    // Known as "LinkSetting"; asset files give the five texts under their field names.
    static bool Register();

    const std::string& Instagram() const { return instagram; }
    const std::string& Facebook() const { return facebook; }
    const std::string& Reddit() const { return reddit; }
    const std::string& Email() const { return email; }
    const std::string& Homepage() const { return homepage; }

    std::string SettingsType() override { return "LinkSetting"; }
};

}  // namespace Quorvik::Engine
