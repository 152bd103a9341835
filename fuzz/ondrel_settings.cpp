// Any texts as the ad SDK's four settings documents (split at NUL bytes, in the order
// "ondrel_config", "postbid_config", "early_inters_config", "audio_ads_config"): the import keeps
// or replaces each document, the merged reader never crashes and every read document writes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Assets/Packages/Ondrel/OndrelSettings.h"
#include "Runtime/Engine/Json/JsonUtils.h"
#include "Runtime/Engine/Setting/ISettingBundle.h"

namespace {

class Texts : public Quorvik::Engine::ISettingBundle {
public:
    std::vector<std::string> texts;
    std::string SourceBundle() const override { return "Fuzz"; }
    int32_t PriorityBundle() const override { return 10; }
    bool TryBundleJson(const std::string& key, std::string& json) const override {
        static const char* const keys[] = {"ondrel_config", "postbid_config", "early_inters_config", "audio_ads_config"};
        for (std::size_t i = 0; i < texts.size() && i < 4; ++i)
            if (key == keys[i]) {
                json = texts[i];
                return true;
            }
        return false;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Texts bundle;
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    while (bundle.texts.size() < 4) {
        const std::size_t cut = rest.find('\0');
        bundle.texts.emplace_back(rest.substr(0, cut));
        if (cut == std::string_view::npos) break;
        rest.remove_prefix(cut + 1);
    }
    Quorvik::Third::OndrelSettings settings;
    settings.ImportBundle(bundle);
    auto& config = settings.ConfigOf();
    if (config.config) (void)config.config->ToJson().dump();
    std::string text;
    Quorvik::Engine::JsonUtils::VantorObjectEncode(config, text);
    Quorvik::Engine::JsonUtils::VantorObjectEncode(settings.EarlyIntersOf(), text);
    Quorvik::Engine::JsonUtils::VantorObjectEncode(settings.AudioAdsOf(), text);
    return 0;
}
