#include "QX/Ads/Config/AmazonAdsSettings.h"

#include "QX/Ads/Config/ConfigJson.h"
#include "Vantor/Resources/AssetRegistry.h"

namespace QX::Ads::Config {

bool AmazonAdsSettings::FromJson(const nlohmann::ordered_json& json, AmazonAdsSettings& out, std::string& error) {
    static const auto table = [] {
        using S = AmazonAdsSettings;
        Vantor::AssetFieldTable<S> t;
        for (auto [name, member] : {std::pair{"androidAmazonAppId", &S::androidAmazonAppId},
                                    {"androidInterstitialSlotId", &S::androidInterstitialSlotId},
                                    {"androidRewardedSlotId", &S::androidRewardedSlotId},
                                    {"androidBannerPhoneSlotId", &S::androidBannerPhoneSlotId},
                                    {"androidBannerTabletSlotId", &S::androidBannerTabletSlotId},
                                    {"iosAmazonAppId", &S::iosAmazonAppId},
                                    {"iosInterstitialSlotId", &S::iosInterstitialSlotId},
                                    {"iosRewardedSlotId", &S::iosRewardedSlotId},
                                    {"iosBannerPhoneSlotId", &S::iosBannerPhoneSlotId},
                                    {"iosBannerTabletSlotId", &S::iosBannerTabletSlotId}})
            ConfigJson::Field(t, name, member);
        ConfigJson::Field(t, "prebidTimeoutSeconds", &S::prebidTimeoutSeconds);
        return t;
    }();
    AmazonAdsSettings read = out;
    if (!table.Read(json, read, error)) return false;
    out = std::move(read);
    return true;
}

bool AmazonAdsSettings::Register() {
    if (Vantor::AssetRegistry::Has(TypeName)) return true;
    return Vantor::AssetRegistry::Register(
        TypeName, [](const nlohmann::ordered_json& data, std::string& error) -> std::shared_ptr<Vantor::Asset> {
            auto settings = std::make_shared<AmazonAdsSettings>();
            if (!FromJson(data, *settings, error)) return nullptr;
            return settings;
        });
}

}  // namespace QX::Ads::Config
