#pragma once

#include "Assets/Packages/Pelvane/Runtime/PelvaneConst.h"
#include "Runtime/Engine/Setting/SettingAsset.h"

namespace Quorvik::Third {

// The publisher integration's one layered setting.
class PelvaneSetting : public Quorvik::Engine::SettingAsset {
public:
    static constexpr const char* FullTypeName = "Quorvik.Third.PelvaneSetting";

    Quorvik::Engine::SettingValue::Object<PelvaneConst::ConfigJson> config;

    static bool RegisterTypes();
    // The current record; the defaults (SDK off) without an asset.
    static const PelvaneConst::ConfigJson& Config();

    void ImportBundle(const Quorvik::Engine::ISettingBundle& bundle) override;
    std::string SettingsType() override { return "PelvaneSetting"; }

protected:
    void SettingsMembers(Members& members) override;
};

}  // namespace Quorvik::Third
