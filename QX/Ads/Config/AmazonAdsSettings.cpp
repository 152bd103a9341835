/*
 * Fills the Amazon settings from JSON and registers their asset type under TypeName. The key table
 * is built on the first FromJson call and reused after that.
 */
#include "QX/Ads/Config/AmazonAdsSettings.h"

#include "QX/Utilities/ConfigJson.h"

namespace QX::Ads::Config {

using Utilities::ConfigJson;

bool AmazonAdsSettings::FromJson(const nlohmann::ordered_json& json, AmazonAdsSettings& out, std::string& error) {
    static const auto table = [] {
        using S = AmazonAdsSettings;
        Vantor::AssetFieldTable<S> t;
        // The first pair fixes the element type for the rest, so only string members fit this
        // list; the float timeout is added on its own below.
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
    // Read into a copy that starts from out, so a failed read leaves out unchanged, and a value
    // the read doesn't touch survives, such as the 3.0 timeout of a new object.
    AmazonAdsSettings read = out;
    if (!table.Read(json, read, error)) return false;
    out = std::move(read);
    return true;
}

bool AmazonAdsSettings::Register() { return ConfigJson::RegisterAsset<AmazonAdsSettings>(TypeName); }

}  // namespace QX::Ads::Config
