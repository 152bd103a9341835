/*
 * Translates game events into tracker events by looking up tokens shipped in an asset.
 * AdjustTokens::Read checks the JSON once and fills the maps; the manager copies them at
 * construction, and its ConfigSend methods then only search them. A level finish can yield several
 * proxy events, while the progress and purchase hooks give at most one and first need the base
 * class to agree. An event without a matching token produces nothing.
 */
#include "Assets/Scripts/Adjust/AdjustManager.h"

#include <climits>
#include <set>

#include "Assets/Packages/Ondrel/OndrelManager.h"
#include "Assets/Scripts/Analytics/AnalyticsManager.h"
#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Launcher/GameLauncher.h"
#include "Vantor/Resources/Resources.h"

using Quorvik::Engine::EventData;
using Quorvik::Engine::EventProperty;

namespace {

// Without a developer log the message is dropped here, but Read also keeps it in tokens.skipped.
void Warning(const std::string& text) {
    if (auto* log = Quorvik::Engine::Dev::Log()) log->Warning("AdjustManager", text);
}

bool Raw(const EventData& event, const char* name, std::string& text) {
    EventProperty field;
    return event.TryField(name, field) && field.TryRawValue(text);
}

}  // namespace

void AdjustTokens::RegisterTypes() {
    // The constructor calls this for each manager, so a type already present is left alone.
    if (Vantor::AssetRegistry::Has(TypeName)) return;
    Vantor::AssetRegistry::Register(TypeName, [](const Vantor::AssetRegistry::Json& data, std::string& error)
                                                  -> std::shared_ptr<Vantor::Asset> {
        auto tokens = std::make_shared<AdjustTokens>();
        if (!Read(data, *tokens, error)) return nullptr;
        return tokens;
    });
}

bool AdjustTokens::Read(const Vantor::AssetRegistry::Json& data, AdjustTokens& tokens, std::string& error) {
    if (!data.is_object()) {
        error = "the tokens are not an object";
        return false;
    }
    // One set spans all the lists, so a token is unique across the whole asset and the first use
    // wins in reading order: levels, level complete, purchases, then level rewards. A token given
    // to both a level and a product stays with the level.
    std::set<std::string> seen;
    // A token is kept once: a bad or repeated one is left out with a line.
    auto take = [&](const std::string& where, const Vantor::AssetRegistry::Json& value, std::string& into) {
        const std::string token = value.is_string() ? value.get<std::string>() : std::string();
        std::string why;
        // Validity is tested before the insert, so only well-formed tokens occupy a place in the
        // set.
        if (!Quorvik::Third::AdjustSetting::ValidToken(token, 6)) why = "is not a token";
        else if (!seen.insert(token).second) why = "is repeated";
        if (!why.empty()) {
            tokens.skipped.push_back("Skip token <" + token + "> of <" + where + ">: " + why);
            Warning(tokens.skipped.back());
            return false;
        }
        into = token;
        return true;
    };
    auto list = [&](const char* key) {
        // A missing list, or one that is not an array, reads as empty and adds no skip line.
        auto found = data.find(key);
        return found != data.end() && found->is_array() ? *found : Vantor::AssetRegistry::Json::array();
    };
    // An entry's key is a text (a level's or product's) or, for a pair's count, a whole number;
    // an entry whose key is neither is left out with a line as a bad token is.
    auto text = [](const Vantor::AssetRegistry::Json& entry, const char* name, std::string& out) {
        auto found = entry.is_object() ? entry.find(name) : entry.end();
        if (!entry.is_object() || found == entry.end() || !found->is_string()) return false;
        out = found->get<std::string>();
        return true;
    };
    auto token = [](const Vantor::AssetRegistry::Json& entry) {
        auto found = entry.is_object() ? entry.find("token") : entry.end();
        // A missing token becomes a null value rather than an error here, leaving the handling to
        // take, which knows the entry's name.
        return !entry.is_object() || found == entry.end() ? Vantor::AssetRegistry::Json() : *found;
    };
    auto bad = [&](const std::string& where) {
        tokens.skipped.push_back("Skip entry of <" + where + ">: its key does not read");
        Warning(tokens.skipped.back());
    };
    for (const auto& entry : list("levelKeys")) {
        std::string key, into;
        // The key is read before the token, so an entry with a bad key does not use up its token.
        // If a key appears twice with different valid tokens, the later one replaces the earlier.
        if (!text(entry, "key", key)) bad("levelKeys");
        else if (take("level " + key, token(entry), into)) tokens.levelKeys[key] = into;
    }
    // Without this member levelCompleteKey keeps its prior value; an empty one turns off the
    // general level-complete event.
    if (auto found = data.find("levelCompleteKey"); found != data.end()) take("level complete", *found, tokens.levelCompleteKey);
    for (const auto& entry : list("purchaseKeys")) {
        std::string key, into;
        if (!text(entry, "key", key)) bad("purchaseKeys");
        else if (take("product " + key, token(entry), into)) tokens.purchaseKeys[key] = into;
    }
    for (const auto& entry : list("levelRewardsKeys")) {
        std::string level, into;
        auto rewards = entry.is_object() ? entry.find("rewards") : entry.end();
        // The key check runs first and rejects anything but an object, so rewards is dereferenced
        // only for a real entry. The count is compared as 64 bits before narrowing: 2147483648 is
        // refused instead of wrapping to a negative number, and 3.0 is refused as not an integer.
        if (!text(entry, "level", level) || rewards == entry.end() || !rewards->is_number_integer() ||
            rewards->get<int64_t>() < INT32_MIN || rewards->get<int64_t>() > INT32_MAX) {
            bad("levelRewardsKeys");
            continue;
        }
        const Pair key{level, static_cast<int32_t>(rewards->get<int64_t>())};
        if (take("level " + key.first + " after " + std::to_string(key.second) + " ads", token(entry), into))
            tokens.levelRewardsKeys[key] = into;
    }
    return true;
}

AdjustManager::AdjustManager() {
    AdjustTokens::RegisterTypes();
    std::shared_ptr<AdjustTokens> shipped;
    // If the asset does not load, the token maps stay empty and the lookups simply find nothing.
    if (Vantor::Resources::TryLoad(AdjustTokens::Path, shipped) && shipped) tokens = *shipped;
}

int32_t AdjustManager::WatchedRewards() {
    auto* ondrel = Quorvik::Engine::GameLauncher::Manager<Quorvik::Third::OndrelManager>();
    // Without the ad manager the count is 0, which can still match a pair written for zero ads.
    return ondrel != nullptr ? ondrel->GetWatchedRewardsCount() : 0;
}

std::vector<EventData> AdjustManager::ConfigSendEventsAsset(const EventData& event) {
    std::vector<EventData> proxies;
    if (event.Identity() != ::AnalyticsManager::ProgressLevelFinish) return proxies;
    std::string mode, result, position;
    const bool success = Raw(event, "result", result) && result == ::AnalyticsManager::ProgressLevelFinishSuccess;
    // Level tokens need main mode, success and a position. For position "5" after 2 ads, the keys
    // tried are "5" and {"5", 2}; with levelCompleteKey set, up to three proxies result. The ad
    // count must match exactly, so 3 ads do not reach the entry for 2.
    if (Raw(event, "mode", mode) && mode == ::AnalyticsManager::ProgressTypeMain && success && Raw(event, "position", position)) {
        if (auto found = tokens.levelKeys.find(position); found != tokens.levelKeys.end())
            proxies.push_back(event.New(found->second));
        if (auto found = tokens.levelRewardsKeys.find({position, WatchedRewards()}); found != tokens.levelRewardsKeys.end())
            proxies.push_back(event.New(found->second));
    }
    // Outside the mode check: a successful finish in another mode sends this event too.
    if (success && !tokens.levelCompleteKey.empty()) proxies.push_back(event.New(tokens.levelCompleteKey));
    return proxies;
}

bool AdjustManager::ConfigSendEventUser(const EventData& event, EventData& proxy) {
    // The event is copied through, but the false result declines it as a user event.
    proxy = event;
    return false;
}

bool AdjustManager::ConfigSendEventProgress(const EventData& event, EventData& proxy) {
    EventData checked;
    proxy = EventData();
    std::string number;
    // The qualified call reaches the base version rather than recursing. Only its verdict matters:
    // its output goes to checked and is discarded, and proxy stays empty on each failing path.
    if (!Quorvik::Third::AdjustManager::ConfigSendEventProgress(event, checked) || !event.IsVariantProgressFinish() ||
        !event.TryRawProgressNumber(number))
        return false;
    auto found = tokens.levelKeys.find(number);
    if (found == tokens.levelKeys.end()) return false;
    proxy = event.New(found->second);
    return true;
}

bool AdjustManager::ConfigSendEventPurchase(const Quorvik::Engine::StoreItemPurchase& product, std::string& eventName) {
    eventName.clear();
    // The base may write its own name before the token lookup fails, so eventName is meaningful
    // only when the result is true.
    if (!Quorvik::Third::AdjustManager::ConfigSendEventPurchase(product, eventName)) return false;
    auto found = tokens.purchaseKeys.find(product.ProductIdentifier());
    if (found == tokens.purchaseKeys.end()) return false;
    eventName = found->second;
    return true;
}
