/*
 * Groups the tuning of ads and offers into six nested value types, each of which can fill itself
 * from a sheet line and lists its fields for JSON. Five of the groups are held as single objects,
 * while the feature proposals form a list. The asset overrides ImportBundle and ImportSheet to
 * take new data, and game code asks the static getters, which need no instance at the call. The
 * skip price lies outside the groups, in two members of the asset itself, and one price answers
 * for both kinds of skip.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Assets/Scripts/Flow/Kinds/FeatureType.h"
#include "Assets/Scripts/Profile/Settings/AbstractSettings.h"
#include "Assets/Scripts/Profile/Settings/MoneyType.h"
#include "Runtime/Engine/Push/PushDate.h"
#include "Runtime/Engine/Values/CostValue.h"

// Advertisement and offer tuning: defeat bonuses and prices, proposal intervals, the
// interstitial level count, push-reminder delays, feature proposal levels and the skip price.
class AdsSettings : public AbstractSettings {
public:
    using Line = Quorvik::Engine::SettingValue::Line;
    using SheetLine = Quorvik::Engine::SettingAsset::IImportSheetTableLine;

    // Of the six groups this alone also derives from ImportBundleJsonOf, which is why it has a
    // second TryParse for a JSON text beside the one for a sheet line.
    struct Setup : Quorvik::Engine::SettingValue, Quorvik::Engine::SettingAsset::ImportBundleJsonOf<Setup>, SheetLine {
        static constexpr const char* FullTypeName = "AdsSettings+Setup";
        int32_t bonusMovesDefeat = 0;
        int32_t bonusLivesDefeat = 0;
        // A price is split over two fields, currency and amount, and starts as None with 0. Set
        // both halves together, since an amount means nothing without its currency.
        MoneyType bonusMovesCostType = MoneyType::None;
        int32_t bonusMovesCostValue = 0;
        // Starts at 1, the neutral factor. If the field holds 2 and a sheet line brings 0, it
        // stays 2, so code that multiplies by it does not wipe out a reward through such a line.
        float victoryRewardMultiplier = 1.0f;
        int32_t calendarGiftBeginLevel = 0;
        MoneyType bonusPedestrianCostType = MoneyType::None;
        int32_t bonusPedestrianCostValue = 0;
        MoneyType bonusLivesCostType = MoneyType::None;
        int32_t bonusLivesCostValue = 0;
        MoneyType bonusGasTruckCostType = MoneyType::None;
        int32_t bonusGasTruckCostValue = 0;
        MoneyType bonusAmbulanceCostType = MoneyType::None;
        int32_t bonusAmbulanceCostValue = 0;
        // A victoryRewardMultiplier not finite or not above 0 is refused with a warning: the
        // earlier one stays, the other fields are read.
        bool TryParse(const Line& line, const std::string& head, int32_t iter) override;
        bool TryParse(const std::string& json) override;
        // Static because the table describes the type through member pointers and not the values
        // of one object.
        static void JsonFields(Quorvik::Engine::JsonAttribute::Table<Setup>& table);
    };
    struct SetupAds : Quorvik::Engine::SettingValue, SheetLine {
        // Outer and nested name joined by a plus sign. It is a plain string, so renaming the C++
        // type does not change it.
        static constexpr const char* FullTypeName = "AdsSettings+SetupAds";
        int32_t bannerStartLevel = 0;
        // Intervals start at -1, which no real count can equal, while levels and limits start at
        // 0. A remainder by -1 is 0 for every count, so a bare modulo test on the unset value
        // would match at each victory; check the sign first.
        int32_t offerNoAdsPerInter = -1;
        int32_t offerStarterPerVictory = -1;
        int32_t boosterPerVictory = -1;
        int32_t rateUsPerVictory = -1;
        int32_t proposalRacePerVictory = -1;
        int32_t bonusTaskRewardLimit = 0;
        int32_t presentationVehiclePerVictory = -1;
        int32_t victoryRewardBegin = 0;
        int32_t victoryRewardPerLevel = 0;
        bool TryParse(const Line& line, const std::string& head, int32_t iter) override;
        static void JsonFields(Quorvik::Engine::JsonAttribute::Table<SetupAds>& table);
    };
    struct SetupPush : Quorvik::Engine::SettingValue, SheetLine {
        static constexpr const char* FullTypeName = "AdsSettings+SetupPush";
        // Both reminder times are kept as text. A malformed one can therefore sit here unnoticed
        // and shows itself as the zero push time of the getter.
        std::string settingsAwayBack;
        std::string settingsReturn;
        bool TryParse(const Line& line, const std::string& head, int32_t iter) override;
        static void JsonFields(Quorvik::Engine::JsonAttribute::Table<SetupPush>& table);
    };
    // Units differ between neighbours: the two fields ending in Sec are times in seconds, the
    // others are levels or counts.
    struct SetupInterstitial : Quorvik::Engine::SettingValue, SheetLine {
        static constexpr const char* FullTypeName = "AdsSettings+SetupInterstitial";
        int32_t interStartLevel = 0;
        int32_t interRepeatTimeSec = 0;
        int32_t interRepeatLevelCount = 0;
        int32_t inter2RepeatInterCount = 0;
        int32_t inter2StartLevel = 0;
        int32_t interBackgroundTimeSec = 0;
        bool TryParse(const Line& line, const std::string& head, int32_t iter) override;
        static void JsonFields(Quorvik::Engine::JsonAttribute::Table<SetupInterstitial>& table);
    };
    // One row of the features list, pairing a level with a feature; the other groups exist once
    // per asset.
    struct SetupFeatures : Quorvik::Engine::SettingValue, SheetLine {
        static constexpr const char* FullTypeName = "AdsSettings+SetupFeatures";
        int32_t level = 0;
        FeatureTypeRef type;
        bool TryParse(const Line& line, const std::string& head, int32_t iter) override;
        static void JsonFields(Quorvik::Engine::JsonAttribute::Table<SetupFeatures>& table);
    };
    struct SetupRevive : Quorvik::Engine::SettingValue, SheetLine {
        static constexpr const char* FullTypeName = "AdsSettings+SetupRevive";
        bool adsOnlyDefeatMoves = false;
        bool adsOnlyDefeatPedestrian = false;
        bool adsOnlyDefeatLives = false;
        bool TryParse(const Line& line, const std::string& head, int32_t iter) override;
        static void JsonFields(Quorvik::Engine::JsonAttribute::Table<SetupRevive>& table);
    };

    // These four numbers are compile-time constants, so no sheet or bundle can tune them. The day
    // marks rise in the order 0, 8, 31.
    static constexpr int32_t RewardLevelStart() { return 1; }
    static constexpr int32_t RetentionDays0() { return 0; }
    static constexpr int32_t RetentionDays1() { return 8; }
    static constexpr int32_t RetentionDays2() { return 31; }

    Quorvik::Engine::SettingValue::Object<Setup> setup;
    Quorvik::Engine::SettingValue::Object<SetupAds> ads;
    Quorvik::Engine::SettingValue::Object<SetupPush> push;
    Quorvik::Engine::SettingValue::Object<SetupInterstitial> interstitial;
    Quorvik::Engine::SettingValue::Array<SetupFeatures> features;
    Quorvik::Engine::SettingValue::Object<SetupRevive> revive;
    // Unlike the prices in Setup, which start at None, this one is a real price before an import:
    // one ticket.
    MoneyType costRewardSkipType = MoneyType::Tickets;
    int32_t costRewardSkipValue = 1;

    static bool RegisterTypes();
    bool ReadAsset(const Json& data, std::string& error);

    static int32_t BonusMovesDefeat();
    static int32_t BonusLivesDefeat();
    static float VictoryRewardMultiplier();
    // Returns a float although Setup::calendarGiftBeginLevel is an int32_t. A float holds whole
    // numbers exactly up to 16777216, so ordinary levels lose nothing.
    static float CalendarGiftBeginLevel();
    static int32_t BannerLevelStart();
    static int32_t OfferNoAdsPerInter();
    static int32_t OfferStarterPerVictory();
    static int32_t BoosterPerVictory();
    static int32_t RateUsPerVictory();
    static int32_t RacePerVictory();
    static int32_t BonusTaskRewardLimit();
    static int32_t PresentationVehiclePerVictory();
    static int32_t InterRepeatLevelCount();
    // Hands out a reference, not a copy; copy the rows if they must be kept across a new import.
    static const std::vector<SetupFeatures>& AdsFeatures();
    static bool AdsOnlyDefeatMoves();
    static bool AdsOnlyDefeatPedestrian();
    static bool AdsOnlyDefeatLives();
    // The push times of the reminders; the zero push time when a text does not parse.
    static Quorvik::Engine::PushDate PushSettingsAwayBack();
    static Quorvik::Engine::PushDate PushSettingsReturn();
    static Quorvik::Engine::CostValue CostSkipAdvertisement();
    // Shares the advertisement's price, so changing that one changes the reward skip as well.
    static Quorvik::Engine::CostValue CostSkipReward() { return CostSkipAdvertisement(); }

    void ImportBundle(const Quorvik::Engine::ISettingBundle& bundle) override;
    void ImportSheet(const Quorvik::Engine::ISettingSheet& sheet) override;

    std::string SettingsType() override { return "AdsSettings"; }

protected:
    void SettingsMembers(Members& members) override;
};
