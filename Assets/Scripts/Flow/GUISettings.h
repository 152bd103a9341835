#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Scripts/Features/Kinds/TaskType.h"
#include "Assets/Scripts/Flow/Kinds/FeatureType.h"
#include "Assets/Scripts/Profile/Settings/AbstractSettings.h"
#include "Assets/Scripts/Profile/Settings/MoneyType.h"
#include "Vantor/Render/Sprite.h"
#include "Vantor/UI/TextSpriteAsset.h"

// The game interface's data: the sprite names inside rich texts, the delays of the level end and
// the victory, the retry timing of the defeat popups, reward and task icons and the feature
// presentation contents. Every accessor is static and reads the one registered asset; without it
// the construction defaults (and no sprites) answer.
class GUISettings : public AbstractSettings {
public:
    using Sprite = std::shared_ptr<Vantor::Sprite>;

    struct TaskItem {
        TaskType type = TaskType::PassLevelMain;
        Sprite icon;
    };
    struct PopupMeetValues {
        // The template path the presentation popup instantiates; empty for none.
        std::string content;
        std::string localeName;
        std::string localeDescription;
        bool hasDescription = false;
    };
    struct PopupMeetFeature {
        FeatureTypeRef feature;
        PopupMeetValues values;
    };
    struct PreviewFeatureIcon {
        FeatureTypeRef feature;
        Sprite icon;
    };

    std::shared_ptr<Vantor::TextSpriteAsset> textSpriteAsset;
    std::string textSpriteScore;
    std::string textSpriteCoins;
    std::string textSpriteTickets;
    std::string textSpriteComplete;
    std::string textSpriteTime;
    std::string textSpritePoints;
    std::string textSpriteHeart;
    std::string textSpriteHeartFull;
    std::string textSpriteHeartEmpty;
    std::string textSpriteVideo;
    float popupDelayLevelFail = 0.25f;
    float popupDelayLevelEnd = 1.25f;
    float victoryDelayClose = 1.0f;
    float victoryDelayBeforeOpenInter = 0.7f;
    float victoryDelayClaimReward = 0.8f;
    float popupDelayCloseGift = 1.0f;
    float popupDelayLuckyBox = 1.5f;
    float buttonSkipAdDelay = 2.2f;
    float victoryRewardCountingTime = 1.0f;
    float seasonVictoryExitDelay = 1.0f;
    float seasonRewardExitDelay = 1.0f;
    int32_t hardModeGameReward = 1;
    int32_t monthlyChallengeGameReward = 1;
    std::vector<Sprite> iconsSheet;
    Sprite rewardSpriteTickets;
    Sprite rewardSpriteCoins;
    Sprite rewardSpriteHints;
    Sprite rewardSpriteSirens;
    Sprite rewardSpriteCups;
    Sprite rewardSpriteGift;
    std::vector<TaskItem> questTaskItems;
    std::vector<PopupMeetFeature> popupMeetFeatures;
    std::vector<PopupMeetFeature> popupInfoFeatures;
    float notNowTime = 2.0f;
    float popupCloseTimeOnComplete = 0.7f;
    float notificationViewTime = 0.9f;
    float retryCountdownTextAlpha = 0.6f;
    std::vector<PreviewFeatureIcon> previewIcons;

    static bool RegisterTypes();
    bool ReadAsset(const Json& data, std::string& error);

    // The sprite asset's name; the empty text without one.
    static std::string TextSpriteAsset();
    static std::string TextSpriteScore();
    static std::string TextSpriteCoins();
    static std::string TextSpriteTickets();
    static std::string TextSpriteComplete();
    static std::string TextSpriteTime();
    static std::string TextSpritePoints();
    static std::string TextSpriteHeart();
    static std::string TextSpriteVideo();
    static std::string FormatTextSpriteHeart(bool isFull);
    // The coins or tickets sprite name; false and no name for other types and without the asset.
    static bool TextSpriteMoney(MoneyType type, std::string& sprite);

    static float PopupDelayLevelFail();
    static float PopupDelayLevelEnd();
    static float VictoryDelayClose();
    static float VictoryDelayClosePopup();
    static float VictoryDelayBeforeOpenInter();
    static float VictoryDelayClaimReward();
    static float PopupDelayCloseGift();
    static float PopupDelayLuckyBox();
    static float ButtonSkipAdDelay();
    static float VictoryRewardCountingTime();
    static float SeasonVictoryExitDelay();
    static float SeasonRewardExitDelay();
    static int32_t HardModeGameReward();
    static int32_t MonthlyChallengeGameReward();
    static float NotNowTime();
    static float PopupCloseTimeOnComplete();
    static float NotificationViewTime();
    static float RetryCountdownTextAlpha();

    // The first sheet sprite named key; false for an empty key or none.
    static bool IconSheet(const std::string& key, Sprite& sprite);
    static Sprite IconSheetItem(const std::string& key);
    // A reward sprite is set for the money type.
    static bool IconSheet(MoneyType type);
    static Sprite RewardSpriteMoney(MoneyType type);
    static Sprite IconGift();
    static Sprite TaskIcon(TaskType type);
    // The first entry's values for the feature; an empty record when none matches.
    static PopupMeetValues MeetFeature(FeatureTypeRef feature);
    static PopupMeetValues InfoFeature(FeatureTypeRef feature);
    static Sprite FeaturePreviewIcon(FeatureTypeRef feature);

private:
    static GUISettings* Asset();
};
