/*
 * Turns the attribution service's answer into a campaign type and a network, stores the pair,
 * copies it to a second pair of preference keys and then restarts the game server's
 * initialisation. Initialize starts the path: it republishes what is stored and asks the service
 * only when something is missing. The answer comes back through OnAttributionUpdated, which picks
 * the type by the configured regular expressions. The preferences store is the only memory between
 * runs, so Load reads it afresh on each call.
 */
#include "Assets/Packages/Adjust/Runtime/UserSegmentation.h"

#include <regex>

#include "Pelvane/GameServer/GameServer.h"
#include "Pelvane/SDK.h"
#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Helpers/StringExtension.h"
#include "Vantor/Prefs/Prefs.h"

namespace Quorvik::Third {
namespace {

constexpr const char* Sender = "UserSegmentation";

void Message(const std::string& text) {
    if (auto* log = Quorvik::Engine::Dev::Log()) log->Message(Sender, text);
}
void Warning(const std::string& text) {
    if (auto* log = Quorvik::Engine::Dev::Log()) log->Warning(Sender, text);
}
bool Blank(const std::string& text) { return Quorvik::Engine::StringExtension::ExtIsBlank(text); }
// Outside text is kept to a bounded length.
std::string Bounded(std::string text) {
    // The size is in bytes: a text of 300 is cut to its first 256, and a shorter one passes
    // unchanged.
    if (text.size() > UserSegmentation::MaxLength) text.resize(UserSegmentation::MaxLength);
    return text;
}
std::string Lower(std::string text) {
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which a plain char can hold for non-ASCII bytes.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

// One blank half is enough: a stored type with a blank network still makes Initialize ask the
// service again.
bool UserSegmentation::AttributionData::HasMissingProperties() const { return Blank(CampaignType) || Blank(Network); }

std::string UserSegmentation::AttributionData::ToString() const {
    return "CampaignType=" + CampaignType + ", Network=" + Network;
}

UserSegmentation::AttributionData UserSegmentation::Load() const {
    // Bounded on reading as well as on saving, so an overlong text already in the store is cut
    // too.
    return {Bounded(Vantor::Prefs::GetString(QX_CAMPAIGN_KEY)), Bounded(Vantor::Prefs::GetString(QX_NETWORK_KEY))};
}

void UserSegmentation::Save(const std::string& campaignType, const std::string& network) {
    Vantor::Prefs::SetString(QX_CAMPAIGN_KEY, Bounded(campaignType));
    Vantor::Prefs::SetString(QX_NETWORK_KEY, Bounded(network));
}

void UserSegmentation::ApplyToPvsProperties(const std::string& campaignType, const std::string& network) {
    Vantor::Prefs::SetString(PVS_CAMPAIGN_KEY, Bounded(campaignType));
    Vantor::Prefs::SetString(PVS_MEDIA_SOURCE_KEY, Bounded(network));
}

// Blanks both key pairs, so the next Initialize finds the data missing and asks again. It does not
// restart the game server's initialisation itself.
void UserSegmentation::ResetAttribution() {
    Save("", "");
    ApplyToPvsProperties("", "");
}

void UserSegmentation::ForceReinit() {
    Message("Force reinit");
    Pelvane::SDK::GameServer().ForceReinit();
}

void UserSegmentation::OnAttributionUpdated(const ServiceAttribution* attribution) {
    std::optional<std::string> campaign = CampaignOverride;
    // An override wins even when it holds an empty text, since only its presence is tested. An
    // empty campaign from the service counts as none, which leads to the default type.
    if (!campaign && attribution != nullptr && !attribution->campaign.empty()) campaign = attribution->campaign;
    const std::string type = DetermineCampaignType(campaign ? &*campaign : nullptr);
    std::string network;
    if (NetworkOverride) network = *NetworkOverride;
    else if (attribution != nullptr) network = attribution->network;
    // Only the network is lower-cased, so "Facebook Ads" is stored as "facebook ads"; the campaign
    // type keeps the configured spelling.
    network = Lower(Bounded(network));
    Save(type, network);
    ApplyToPvsProperties(type, network);
    // Must come last: the initialisation reads the preference keys, so both pairs have to be
    // written before it runs again.
    ForceReinit();
}

// Rules are tried in order and the first match wins: with "^brand" giving A and "summer" giving B,
// the campaign "brand_summer" yields A. The search is case-sensitive and may match anywhere in the
// text unless the expression is anchored. A null campaign skips the rules and yields the default
// type. The whole calculation is gathered in one text and logged with its result.
std::string UserSegmentation::DetermineCampaignType(const std::string* campaign) const {
    std::string text = "Campaign type calculation:\n";
    text += "\tadjust campaign: " + (campaign ? *campaign : std::string("<not available>")) + "\n";
    text += "Segmentation config:\n";
    for (const auto& rule : config.AttributionCampaigns) text += "\t" + rule.CampaignType + " regex: " + rule.Regex + "\n";
    text += "\tdefault campaign type: " + config.DefaultCampaignType + "\n";
    if (campaign != nullptr) {
        for (const auto& rule : config.AttributionCampaigns) {
            // A rule that does not compile is passed over, with a line; it never stops the others.
            std::regex expression;
            try {
                expression = std::regex(rule.Regex);
            } catch (const std::regex_error&) {
                Warning("Skip campaign rule <" + rule.CampaignType + ">: regex <" + rule.Regex + "> does not compile");
                continue;
            }
            if (std::regex_search(*campaign, expression)) {
                text += "Result: " + rule.CampaignType;
                Message(text);
                return Bounded(rule.CampaignType);
            }
        }
    }
    text += "Result: " + config.DefaultCampaignType;
    Message(text);
    return Bounded(config.DefaultCampaignType);
}

void UserSegmentation::Initialize() {
    const AttributionData stored = Load();
    // Done before the completeness check, so the copied keys reflect the store even when half of
    // the pair is missing.
    ApplyToPvsProperties(stored.CampaignType, stored.Network);
    if (!stored.HasMissingProperties()) {
        Message("Attribution data is already fetched: " + stored.ToString());
        return;
    }
    // With no callback set, nothing is requested and the stored values stand.
    if (requestAttribution) requestAttribution();
}

}  // namespace Quorvik::Third
