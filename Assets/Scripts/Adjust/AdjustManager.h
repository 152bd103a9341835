#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Assets/Packages/Adjust/Runtime/AdjustManager.h"
#include "Vantor/Resources/Asset.h"
#include "Vantor/Resources/AssetRegistry.h"

// The game's attribution event tables, shipped as configuration ("Settings/AdjustTokens"): the
// token of each milestone level, of the level completion, of each store product and of each
// (level, lifetime rewarded ads) pair. A token is six lower-case letters or digits; a bad or
// repeated one is left out with a line.
class AdjustTokens : public Vantor::Asset {
public:
    static constexpr const char* TypeName = "AdjustTokens";
    static constexpr const char* Path = "Settings/AdjustTokens";
    using Pair = std::pair<std::string, int32_t>;

    std::map<std::string, std::string> levelKeys;
    std::string levelCompleteKey;
    std::map<std::string, std::string> purchaseKeys;
    std::map<Pair, std::string> levelRewardsKeys;
    // The lines of what was left out.
    std::vector<std::string> skipped;

    static void RegisterTypes();
    // Reads the table's JSON; false with a reason when it is not one.
    static bool Read(const Vantor::AssetRegistry::Json& data, AdjustTokens& tokens, std::string& error);
};

// The game's attribution: successful main-track levels at milestones and at (level, rewarded
// ads) pairs, every successful level and store purchases become attribution events; user
// properties never do.
class AdjustManager : public Quorvik::Third::AdjustManager {
public:
    AdjustManager();

    std::vector<EventData> ConfigSendEventsAsset(const EventData& event) override;
    bool ConfigSendEventUser(const EventData& event, EventData& proxy) override;
    bool ConfigSendEventProgress(const EventData& event, EventData& proxy) override;
    bool ConfigSendEventPurchase(const Quorvik::Engine::StoreItemPurchase& product, std::string& eventName) override;

    // The ad SDK's lifetime count of watched rewarded ads; 0 without its manager.
    virtual int32_t WatchedRewards();

    AdjustTokens tokens;
};
