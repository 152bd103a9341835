#include "Runtime/Engine/Date/Global/LinkSetting.h"

#include "Vantor/Core/Type.h"
#include "Vantor/Resources/AssetRegistry.h"

namespace Quorvik::Engine {

bool LinkSetting::Register() {
    const Vantor::Type& base = Vantor::Type::Of<SettingAsset>() != nullptr ? *Vantor::Type::Of<SettingAsset>()
                                                                           : SettingAsset::RegisterType();
    Vantor::Type::Register<LinkSetting>("LinkSetting", FullTypeName, &base);
    if (Vantor::AssetRegistry::Has(FullTypeName)) return true;
    return Vantor::AssetRegistry::Register(FullTypeName, [](const Json& data, std::string& error) -> std::shared_ptr<Vantor::Asset> {
        auto asset = std::make_shared<LinkSetting>();
        if (!asset->ReadAsset(data, error)) return nullptr;
        for (auto [key, field] : {std::pair{"instagram", &asset->instagram}, std::pair{"facebook", &asset->facebook},
                                  std::pair{"reddit", &asset->reddit}, std::pair{"email", &asset->email},
                                  std::pair{"homepage", &asset->homepage}}) {
            const auto it = data.find(key);
            if (it == data.end() || it->is_null()) continue;
            if (!it->is_string()) {
                error = std::string("field ") + key + ": not a text";
                return nullptr;
            }
            *field = it->get<std::string>();
        }
        return asset;
    });
}

}  // namespace Quorvik::Engine
