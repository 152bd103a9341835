/*
 * Defines the feature flags, their names for text conversion, and a small wrapper that settings
 * rows use to hold one flag. Text goes in through FromText, which parses against the EnumNames
 * table, and comes out through ToText or the wrapper's ToString, which look names up by value. The
 * enum and the table therefore have to change together: a new flag needs its own unused bit and a
 * row in Members.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "Runtime/Engine/Json/JsonAttribute.h"
#include "Runtime/Engine/Json/JsonEnum.h"
#include "Runtime/Engine/Values/EnumExtension.h"
#include "Runtime/Engine/Values/EnumUtils.h"

// The features and level elements the game opens one after another: a 64-bit flag set whose
// text form is its members' names in ascending value order joined by ", " ("None" when empty).
enum class FeatureType : int64_t {
    None = 0, DailyReward = 1, DailyQuests = 2, MonthlyChallenge = 4, LeaderboardChallenge = 8,
    RaceChallenge = 16, HardMode = 32, FortuneWheel = 64, Garage = 128, PlayerProfile = 256,
    ElementOneWayRoad = 512, OfferNoAds = 1024, BoosterSpeed = 2048, RateUs = 4096, OfferStarter = 8192,
    // From here the bits are written as shifts of 1LL. The 64-bit literal matters from SeasonEvent
    // on: bit 31 is 2147483648, one more than a 32-bit int can hold.
    Hearts = 1LL << 14, OfferLuxury = 1LL << 15, OfferPremium = 1LL << 16, ElementLuckyBox = 1LL << 17,
    ElementSchoolBus = 1LL << 18, ElementTrain = 1LL << 19, BonusHint = 1LL << 20, BonusSiren = 1LL << 21,
    ElementPedestrian = 1LL << 22, ElementLight = 1LL << 23, ElementTwoLane = 1LL << 24,
    ElementBulldozer = 1LL << 25, ElementGasTruck = 1LL << 26, ElementTruckMixer = 1LL << 27,
    ElementZigZag = 1LL << 28, ElementAmbulance = 1LL << 29, Tickets = 1LL << 30, SeasonEvent = 1LL << 31,
    ElementCashVan = 1LL << 32, ElementFireTruck = 1LL << 33, ElementRetroCar = 1LL << 34,
    // Bits 0 to 36 are all taken, so the next free one is 37. Renumbering a flag changes the
    // meaning of any set kept as a number.
    ElementArrowBoard = 1LL << 35, StagedLevel = 1LL << 36,
};

// A scoped enum has no bit operators of its own. DailyReward | MonthlyChallenge is 1 | 4, the set
// with value 5.
constexpr FeatureType operator|(FeatureType a, FeatureType b) {
    return static_cast<FeatureType>(static_cast<int64_t>(a) | static_cast<int64_t>(b));
}
// Gives the shared bits: a set of value 5 with MonthlyChallenge gives 4, and with DailyQuests (2)
// gives 0, which is None.
constexpr FeatureType operator&(FeatureType a, FeatureType b) {
    return static_cast<FeatureType>(static_cast<int64_t>(a) & static_cast<int64_t>(b));
}

template <>
struct Quorvik::Engine::EnumNames<FeatureType> {
    // Marks the enum as combinable, so a value such as 5 is treated as "DailyReward,
    // MonthlyChallenge" and not as one unknown member.
    static constexpr bool Flags = true;
    // Rows follow ascending value order, the order in which names are joined. Changing a string
    // here changes which texts can be read back.
    static constexpr EnumMember<FeatureType> Members[] = {
        {FeatureType::None, "None"}, {FeatureType::DailyReward, "DailyReward"},
        {FeatureType::DailyQuests, "DailyQuests"}, {FeatureType::MonthlyChallenge, "MonthlyChallenge"},
        {FeatureType::LeaderboardChallenge, "LeaderboardChallenge"}, {FeatureType::RaceChallenge, "RaceChallenge"},
        {FeatureType::HardMode, "HardMode"}, {FeatureType::FortuneWheel, "FortuneWheel"},
        {FeatureType::Garage, "Garage"}, {FeatureType::PlayerProfile, "PlayerProfile"},
        {FeatureType::ElementOneWayRoad, "ElementOneWayRoad"}, {FeatureType::OfferNoAds, "OfferNoAds"},
        {FeatureType::BoosterSpeed, "BoosterSpeed"}, {FeatureType::RateUs, "RateUs"},
        {FeatureType::OfferStarter, "OfferStarter"}, {FeatureType::Hearts, "Hearts"},
        {FeatureType::OfferLuxury, "OfferLuxury"}, {FeatureType::OfferPremium, "OfferPremium"},
        {FeatureType::ElementLuckyBox, "ElementLuckyBox"}, {FeatureType::ElementSchoolBus, "ElementSchoolBus"},
        {FeatureType::ElementTrain, "ElementTrain"}, {FeatureType::BonusHint, "BonusHint"},
        {FeatureType::BonusSiren, "BonusSiren"}, {FeatureType::ElementPedestrian, "ElementPedestrian"},
        {FeatureType::ElementLight, "ElementLight"}, {FeatureType::ElementTwoLane, "ElementTwoLane"},
        {FeatureType::ElementBulldozer, "ElementBulldozer"}, {FeatureType::ElementGasTruck, "ElementGasTruck"},
        {FeatureType::ElementTruckMixer, "ElementTruckMixer"}, {FeatureType::ElementZigZag, "ElementZigZag"},
        {FeatureType::ElementAmbulance, "ElementAmbulance"}, {FeatureType::Tickets, "Tickets"},
        {FeatureType::SeasonEvent, "SeasonEvent"}, {FeatureType::ElementCashVan, "ElementCashVan"},
        {FeatureType::ElementFireTruck, "ElementFireTruck"}, {FeatureType::ElementRetroCar, "ElementRetroCar"},
        {FeatureType::ElementArrowBoard, "ElementArrowBoard"}, {FeatureType::StagedLevel, "StagedLevel"}};
};

class FeatureTypeExtension {
public:
    // Every bit of the feature is in the set; None is in every set.
    static bool Contains(FeatureType set, FeatureType feature) {
        return Quorvik::Engine::EnumExtension::ExtFlagSet(set, feature);
    }
    static std::string ToText(FeatureType set) { return Quorvik::Engine::EnumUtils::Name(set); }
    // A missing or unreadable text is the empty set; so is a number, which is no name form.
    static FeatureType FromText(const std::string& text) {
        // Leading blanks are skipped first, so " 5" is recognised as a number just like "5".
        const size_t first = text.find_first_not_of(" \t\r\n");
        if (first == std::string::npos) return FeatureType::None;
        const char c = text[first];
        // Tested before the parser sees the text: a leading digit or sign ends here as None.
        if ((c >= '0' && c <= '9') || c == '-' || c == '+') return FeatureType::None;
        FeatureType set{};
        // On failure the local set is dropped, so nothing the parser may have written to it
        // reaches the caller.
        if (!Quorvik::Engine::EnumUtils::TryParse(text, set)) return FeatureType::None;
        return set;
    }
};

// One feature flag as settings rows hold it; equal when the bits are equal.
struct FeatureTypeRef {
    FeatureType type = FeatureType::None;

    FeatureTypeRef() = default;
    // This constructor and the conversion operator below are both implicit, so a plain FeatureType
    // can be passed where a FeatureTypeRef is expected, and the other way round.
    FeatureTypeRef(FeatureType type) : type(type) {}
    operator FeatureType() const { return type; }
    FeatureType Value() const { return type; }
    friend bool operator==(const FeatureTypeRef&, const FeatureTypeRef&) = default;
    bool Equals(const FeatureTypeRef& other) const { return *this == other; }
    // Hashes the same bits that equality compares, so equal refs have equal hashes.
    size_t GetHashCode() const { return std::hash<int64_t>{}(static_cast<int64_t>(type)); }
    // The member name; a set as names joined by ", ".
    std::string ToString() const { return Quorvik::Engine::EnumUtils::Name(type); }
    // Binds the JSON key "type" to the flag, converted through JsonEnum.
    static void JsonFields(Quorvik::Engine::JsonAttribute::Table<FeatureTypeRef>& table) {
        table.Json<Quorvik::Engine::JsonEnum<FeatureType>>("type", &FeatureTypeRef::type);
    }
};
