#include "Assets/Scripts/Flow/GUISettings.h"

#include <utility>

#include "Assets/Scripts/Flow/FormatUtils.h"
#include "Runtime/Engine/Setting/SettingGlobal.h"

using namespace Quorvik::Engine;

namespace {

using Json = GUISettings::Json;

// Readers of one authored member: absent leaves the default, a wrong kind fails the asset.
class Reader {
public:
    Reader(const Json& data, std::string& error) : data(data), error(error) {}

    bool Text(const char* name, std::string& value) {
        return Read(name, [&value](const Json& v) {
            if (!v.is_string()) return false;
            value = v.get<std::string>();
            return true;
        });
    }
    bool Float(const char* name, float& value) {
        return Read(name, [&value](const Json& v) {
            if (!v.is_number()) return false;
            value = v.get<float>();
            return true;
        });
    }
    bool Int(const char* name, int32_t& value) {
        return Read(name, [&value](const Json& v) {
            if (!v.is_number_integer()) return false;
            value = v.get<int32_t>();
            return true;
        });
    }
    // A sprite by its name; null or an empty name for none.
    static bool SpriteOf(const Json& v, GUISettings::Sprite& sprite) {
        if (v.is_null()) return true;
        if (!v.is_string()) return false;
        const std::string name = v.get<std::string>();
        sprite = name.empty() ? nullptr : std::make_shared<Vantor::Sprite>(Vantor::Sprite{name, {}});
        return true;
    }
    static bool FeatureOf(const Json& v, FeatureTypeRef& feature) {
        FeatureType type = FeatureType::None;
        if (!v.is_string() || !EnumUtils::TryParse(v.get<std::string>(), type)) return false;
        feature = type;
        return true;
    }
    static bool TextOf(const Json& object, const char* name, std::string& value) {
        auto it = object.find(name);
        if (it == object.end()) return true;
        if (!it->is_string()) return false;
        value = it->get<std::string>();
        return true;
    }
    bool Sprite(const char* name, GUISettings::Sprite& sprite) {
        return Read(name, [&sprite](const Json& v) { return SpriteOf(v, sprite); });
    }
    template <typename T, typename F>
    bool List(const char* name, std::vector<T>& values, F entry) {
        return Read(name, [&values, &entry](const Json& v) {
            if (!v.is_array()) return false;
            std::vector<T> list;
            for (const Json& item : v) {
                T value{};
                if (!entry(item, value)) return false;
                list.push_back(std::move(value));
            }
            values = std::move(list);
            return true;
        });
    }

private:
    template <typename F>
    bool Read(const char* name, F parse) {
        auto it = data.find(name);
        if (it == data.end() || parse(*it)) return true;
        error = std::string("field ") + name + ": wrong kind of value";
        return false;
    }

    const Json& data;
    std::string& error;
};

bool MeetFeatureOf(const Json& v, GUISettings::PopupMeetFeature& entry) {
    if (!v.is_object()) return false;
    auto feature = v.find("feature");
    if (feature == v.end() || !Reader::FeatureOf(*feature, entry.feature)) return false;
    auto values = v.find("values");
    if (values == v.end()) return true;
    if (!values->is_object()) return false;
    auto& out = entry.values;
    if (auto it = values->find("hasDescription"); it != values->end()) {
        if (!it->is_boolean()) return false;
        out.hasDescription = it->get<bool>();
    }
    return Reader::TextOf(*values, "content", out.content) && Reader::TextOf(*values, "localeName", out.localeName) &&
           Reader::TextOf(*values, "localeDescription", out.localeDescription);
}

template <typename F>
auto Value(F selector, decltype(selector(std::declval<GUISettings&>())) fallback) {
    return SettingAsset::SettingsValue<GUISettings>(selector, fallback);
}

const GUISettings::PopupMeetValues* FindFeature(const std::vector<GUISettings::PopupMeetFeature>& list,
                                                FeatureTypeRef feature) {
    for (const auto& entry : list) {
        if (entry.feature == feature) return &entry.values;
    }
    return nullptr;
}

}  // namespace

bool GUISettings::RegisterTypes() {
    static const bool once = [] {
        AbstractSettings::RegisterType();
        return SettingAsset::Register<GUISettings, AbstractSettings>("GUISettings", "GUISettings");
    }();
    return once;
}

bool GUISettings::ReadAsset(const Json& data, std::string& error) {
    if (!SettingAsset::ReadAsset(data, error)) return false;
    Reader read(data, error);
    std::string asset;
    if (!read.Text("textSpriteAsset", asset)) return false;
    if (!asset.empty()) textSpriteAsset = std::make_shared<Vantor::TextSpriteAsset>(asset);
    const bool texts = read.Text("textSpriteScore", textSpriteScore) && read.Text("textSpriteCoins", textSpriteCoins) &&
                       read.Text("textSpriteTickets", textSpriteTickets) &&
                       read.Text("textSpriteComplete", textSpriteComplete) && read.Text("textSpriteTime", textSpriteTime) &&
                       read.Text("textSpritePoints", textSpritePoints) && read.Text("textSpriteHeart", textSpriteHeart) &&
                       read.Text("textSpriteHeartFull", textSpriteHeartFull) &&
                       read.Text("textSpriteHeartEmpty", textSpriteHeartEmpty) && read.Text("textSpriteVideo", textSpriteVideo);
    const bool numbers =
        read.Float("popupDelayLevelFail", popupDelayLevelFail) && read.Float("popupDelayLevelEnd", popupDelayLevelEnd) &&
        read.Float("victoryDelayClose", victoryDelayClose) &&
        read.Float("victoryDelayBeforeOpenInter", victoryDelayBeforeOpenInter) &&
        read.Float("victoryDelayClaimReward", victoryDelayClaimReward) &&
        read.Float("popupDelayCloseGift", popupDelayCloseGift) && read.Float("popupDelayLuckyBox", popupDelayLuckyBox) &&
        read.Float("buttonSkipAdDelay", buttonSkipAdDelay) &&
        read.Float("victoryRewardCountingTime", victoryRewardCountingTime) &&
        read.Float("seasonVictoryExitDelay", seasonVictoryExitDelay) &&
        read.Float("seasonRewardExitDelay", seasonRewardExitDelay) && read.Int("hardModeGameReward", hardModeGameReward) &&
        read.Int("monthlyChallengeGameReward", monthlyChallengeGameReward) && read.Float("notNowTime", notNowTime) &&
        read.Float("popupCloseTimeOnComplete", popupCloseTimeOnComplete) &&
        read.Float("notificationViewTime", notificationViewTime) &&
        read.Float("retryCountdownTextAlpha", retryCountdownTextAlpha);
    const bool sprites =
        read.List("iconsSheet", iconsSheet, Reader::SpriteOf) && read.Sprite("rewardSpriteTickets", rewardSpriteTickets) &&
        read.Sprite("rewardSpriteCoins", rewardSpriteCoins) && read.Sprite("rewardSpriteHints", rewardSpriteHints) &&
        read.Sprite("rewardSpriteSirens", rewardSpriteSirens) && read.Sprite("rewardSpriteCups", rewardSpriteCups) &&
        read.Sprite("rewardSpriteGift", rewardSpriteGift);
    const bool lists =
        read.List("questTaskItems", questTaskItems,
                  [](const Json& v, TaskItem& item) {
                      auto type = v.is_object() ? v.find("type") : v.end();
                      if (type == v.end() || !type->is_number_integer()) return false;
                      item.type = static_cast<TaskType>(type->get<int32_t>());
                      auto icon = v.find("icon");
                      return icon == v.end() || Reader::SpriteOf(*icon, item.icon);
                  }) &&
        read.List("popupMeetFeatures", popupMeetFeatures, MeetFeatureOf) &&
        read.List("popupInfoFeatures", popupInfoFeatures, MeetFeatureOf) &&
        read.List("previewIcons", previewIcons, [](const Json& v, PreviewFeatureIcon& item) {
            auto feature = v.is_object() ? v.find("feature") : v.end();
            if (feature == v.end() || !Reader::FeatureOf(*feature, item.feature)) return false;
            auto icon = v.find("icon");
            return icon == v.end() || Reader::SpriteOf(*icon, item.icon);
        });
    return texts && numbers && sprites && lists;
}

GUISettings* GUISettings::Asset() {
    GUISettings* asset = nullptr;
    return SettingGlobal::Is<GUISettings>(asset) ? asset : nullptr;
}

std::string GUISettings::TextSpriteAsset() {
    return Value([](GUISettings& a) { return a.textSpriteAsset ? a.textSpriteAsset->name() : std::string(); },
                 std::string());
}

#define TREVALO_SPRITE_NAME(property, field) \
    std::string GUISettings::property() { return Value([](GUISettings& a) { return a.field; }, std::string()); }
TREVALO_SPRITE_NAME(TextSpriteScore, textSpriteScore)
TREVALO_SPRITE_NAME(TextSpriteCoins, textSpriteCoins)
TREVALO_SPRITE_NAME(TextSpriteTickets, textSpriteTickets)
TREVALO_SPRITE_NAME(TextSpriteComplete, textSpriteComplete)
TREVALO_SPRITE_NAME(TextSpriteTime, textSpriteTime)
TREVALO_SPRITE_NAME(TextSpritePoints, textSpritePoints)
TREVALO_SPRITE_NAME(TextSpriteHeart, textSpriteHeart)
TREVALO_SPRITE_NAME(TextSpriteVideo, textSpriteVideo)
#undef TREVALO_SPRITE_NAME

std::string GUISettings::FormatTextSpriteHeart(bool isFull) {
    const std::string name =
        Value([isFull](GUISettings& a) { return isFull ? a.textSpriteHeartFull : a.textSpriteHeartEmpty; }, std::string());
    return FormatUtils::TextSpriteFormat(TextSpriteAsset(), name);
}

bool GUISettings::TextSpriteMoney(MoneyType type, std::string& sprite) {
    sprite.clear();
    const GUISettings* asset = Asset();
    if (asset == nullptr) return false;
    if (type == MoneyType::Tickets) sprite = asset->textSpriteTickets;
    else if (type == MoneyType::Coins) sprite = asset->textSpriteCoins;
    else return false;
    return true;
}

#define TREVALO_NUMBER(property, field, fallback) \
    decltype(GUISettings::field) GUISettings::property() { return Value([](GUISettings& a) { return a.field; }, fallback); }
TREVALO_NUMBER(PopupDelayLevelFail, popupDelayLevelFail, 0.25f)
TREVALO_NUMBER(PopupDelayLevelEnd, popupDelayLevelEnd, 1.25f)
TREVALO_NUMBER(VictoryDelayClose, victoryDelayClose, 1.0f)
TREVALO_NUMBER(VictoryDelayClosePopup, victoryDelayClose, 1.0f)
TREVALO_NUMBER(VictoryDelayBeforeOpenInter, victoryDelayBeforeOpenInter, 0.7f)
TREVALO_NUMBER(VictoryDelayClaimReward, victoryDelayClaimReward, 0.8f)
TREVALO_NUMBER(PopupDelayCloseGift, popupDelayCloseGift, 1.0f)
TREVALO_NUMBER(PopupDelayLuckyBox, popupDelayLuckyBox, 1.5f)
TREVALO_NUMBER(ButtonSkipAdDelay, buttonSkipAdDelay, 2.2f)
TREVALO_NUMBER(VictoryRewardCountingTime, victoryRewardCountingTime, 1.0f)
TREVALO_NUMBER(SeasonVictoryExitDelay, seasonVictoryExitDelay, 1.0f)
TREVALO_NUMBER(SeasonRewardExitDelay, seasonRewardExitDelay, 1.0f)
TREVALO_NUMBER(HardModeGameReward, hardModeGameReward, 1)
TREVALO_NUMBER(MonthlyChallengeGameReward, monthlyChallengeGameReward, 1)
TREVALO_NUMBER(NotNowTime, notNowTime, 2.0f)
TREVALO_NUMBER(PopupCloseTimeOnComplete, popupCloseTimeOnComplete, 0.7f)
TREVALO_NUMBER(NotificationViewTime, notificationViewTime, 0.9f)
TREVALO_NUMBER(RetryCountdownTextAlpha, retryCountdownTextAlpha, 0.6f)
#undef TREVALO_NUMBER

bool GUISettings::IconSheet(const std::string& key, Sprite& sprite) {
    sprite = nullptr;
    if (key.empty()) return false;
    const GUISettings* asset = Asset();
    if (asset == nullptr) return false;
    for (const Sprite& item : asset->iconsSheet) {
        if (item && item->name == key) {
            sprite = item;
            return true;
        }
    }
    return false;
}

GUISettings::Sprite GUISettings::IconSheetItem(const std::string& key) {
    Sprite sprite;
    IconSheet(key, sprite);
    return sprite;
}

bool GUISettings::IconSheet(MoneyType type) { return RewardSpriteMoney(type) != nullptr; }

GUISettings::Sprite GUISettings::RewardSpriteMoney(MoneyType type) {
    const GUISettings* asset = Asset();
    if (asset == nullptr) return nullptr;
    switch (type) {
        case MoneyType::Coins: return asset->rewardSpriteCoins;
        case MoneyType::Tickets: return asset->rewardSpriteTickets;
        case MoneyType::Cups: return asset->rewardSpriteCups;
        case MoneyType::Hints: return asset->rewardSpriteHints;
        case MoneyType::Sirens: return asset->rewardSpriteSirens;
        default: return nullptr;
    }
}

GUISettings::Sprite GUISettings::IconGift() { return Value([](GUISettings& a) { return a.rewardSpriteGift; }, Sprite()); }

GUISettings::Sprite GUISettings::TaskIcon(TaskType type) {
    const GUISettings* asset = Asset();
    if (asset == nullptr) return nullptr;
    for (const TaskItem& item : asset->questTaskItems) {
        if (item.type == type) return item.icon;
    }
    return nullptr;
}

GUISettings::PopupMeetValues GUISettings::MeetFeature(FeatureTypeRef feature) {
    const GUISettings* asset = Asset();
    const PopupMeetValues* values = asset ? FindFeature(asset->popupMeetFeatures, feature) : nullptr;
    return values ? *values : PopupMeetValues();
}

GUISettings::PopupMeetValues GUISettings::InfoFeature(FeatureTypeRef feature) {
    const GUISettings* asset = Asset();
    const PopupMeetValues* values = asset ? FindFeature(asset->popupInfoFeatures, feature) : nullptr;
    return values ? *values : PopupMeetValues();
}

GUISettings::Sprite GUISettings::FeaturePreviewIcon(FeatureTypeRef feature) {
    const GUISettings* asset = Asset();
    if (asset == nullptr) return nullptr;
    for (const PreviewFeatureIcon& item : asset->previewIcons) {
        if (item.feature == feature) return item.icon;
    }
    return nullptr;
}
