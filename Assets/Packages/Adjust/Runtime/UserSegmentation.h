#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Quorvik::Third {

// The install's attribution as a campaign type and a network, kept in the preferences store
// and copied to the keys the publisher's game-server init call reads.
class UserSegmentation {
public:
    static constexpr const char* QX_NETWORK_KEY = "attribution_network";
    static constexpr const char* QX_CAMPAIGN_KEY = "attribution_campaign";
    static constexpr const char* PVS_MEDIA_SOURCE_KEY = "PVS_AppsFlyer_MediaSource";
    static constexpr const char* PVS_CAMPAIGN_KEY = "PVS_AppsFlyer_Campaign";
    // Stored texts are kept to this many characters.
    static constexpr size_t MaxLength = 256;

    struct CampaignFilter {
        std::string CampaignType;
        std::string Regex;
    };
    struct Configuration {
        std::vector<CampaignFilter> AttributionCampaigns;
        std::string DefaultCampaignType;
    };
    struct AttributionData {
        std::string CampaignType;
        std::string Network;
        bool HasMissingProperties() const;
        std::string ToString() const;
    };
    // What the service reports.
    struct ServiceAttribution {
        std::string network;
        std::string campaign;
    };

    explicit UserSegmentation(Configuration config) : config(std::move(config)) {}

    AttributionData Attribution() const { return Load(); }
    void Initialize();
    void ResetAttribution();
    AttributionData Load() const;
    void Save(const std::string& campaignType, const std::string& network);
    void ApplyToPvsProperties(const std::string& campaignType, const std::string& network);
    void ForceReinit();
    // On the main thread.
    void OnAttributionUpdated(const ServiceAttribution* attribution);
    std::string DetermineCampaignType(const std::string* campaign) const;

    // How Initialize asks the service; its answer comes back through OnAttributionUpdated on the
    // main thread.
    std::function<void()> requestAttribution;
    std::optional<std::string> CampaignOverride;
    std::optional<std::string> NetworkOverride;

private:
    Configuration config;
};

}  // namespace Quorvik::Third
