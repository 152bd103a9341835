#include "Assets/Scripts/Profile/Settings/StoreSettings.h"

#include "Runtime/Engine/Extensions/LineExtension.h"
#include "Runtime/Engine/Json/JsonEnum.h"
#include "Runtime/Engine/Setting/SettingGlobal.h"
#include "Runtime/Engine/Setting/SettingUtils.h"
#include "Runtime/Engine/Values/MoneyValue.h"

using namespace Quorvik::Engine;
using L = LineExtension;

namespace {

template <typename F>
const auto& Read(F field) {
    return SettingAsset::SettingsValue<StoreSettings>(field, SettingAsset::CodeType::Local);
}

int32_t StepNumber(const StoreSettings::StoreGift::Reward& reward) { return reward.number; }

template <typename T>
std::vector<std::shared_ptr<T>> Shared(const std::vector<T>& rows) {
    std::vector<std::shared_ptr<T>> list;
    list.reserve(rows.size());
    for (const auto& row : rows) list.push_back(std::make_shared<T>(row));
    return list;
}

}  // namespace

bool StoreSettings::SetupBoost::TryParse(const Line& line, const std::string&, int32_t) {
    Line r = line;
    return L::ExtLineFirst(&r, type) && L::ExtLineFirst(&r, value);
}
bool StoreSettings::StoreProposal::TryParse(const Line& line, const std::string&, int32_t) {
    Line r = line;
    return L::ExtLineFirst(&r, identifier) && L::ExtLineFirst(&r, boostType) && L::ExtLineFirst(&r, boostTime) &&
           L::ExtLineFirst(&r, canSkip) && L::ExtLineFirst(&r, freeBoosts);
}
bool StoreSettings::StoreConversion::TryParse(const Line& line, const std::string&, int32_t) {
    Line r = line;
    return L::ExtLineFirst(&r, identifier) && L::ExtLineFirst(&r, costType) && L::ExtLineFirst(&r, costValue) &&
           L::ExtLineFirst(&r, productType) && L::ExtLineFirst(&r, productValue);
}
CostValue StoreSettings::StoreConversion::Cost() const { return CostValue::New({MoneyValue::New(costType, costValue)}); }
CostValue StoreSettings::StoreConversion::Product() const {
    return CostValue::New({MoneyValue::New(productType, productValue)});
}

bool StoreSettings::StoreGift::TryParse(const Table& table, const std::string& head) {
    if (head.empty()) return false;
    std::vector<Reward> steps;
    for (const Line& line : table) {
        Line r = line;
        Reward step;
        if (!L::ExtLineFirst(&r, step.number) || !L::ExtLineFirst(&r, step.type) || !L::ExtLineFirst(&r, step.value) ||
            !L::ExtLineFirst(&r, step.cooldown))
            return false;
        steps.push_back(step);
    }
    identifier = head;
    rewards = std::move(steps);
    return true;
}
StoreSettings::StoreGift::Reward StoreSettings::StoreGift::FindStoreGift(int32_t number) const {
    Reward step;
    SettingUtils::ClampMatch(rewards, StepNumber, number, step);
    return step;
}
std::pair<int32_t, int32_t> StoreSettings::StoreGift::RangeStoreGifts() const {
    return SettingUtils::RangeValue(rewards, StepNumber);
}

bool StoreSettings::StoreOffer::ParseOffer(Line& r) {
    return L::ExtLineFirst(&r, productId) && L::ExtLineFirst(&r, productIdGoogle) &&
           L::ExtLineFirst(&r, productIdApple) && L::ExtLineFirst(&r, productType) &&
           L::ExtLineFirst(&r, currencyPrice) && L::ExtLineFirst(&r, currencyCode) && L::ExtLineFirst(&r, itemType) &&
           L::ExtLineFirst(&r, itemValue);
}
bool StoreSettings::StoreOffer::TryParse(const Line& line, const std::string&, int32_t) {
    Line r = line;
    return ParseOffer(r);
}
bool StoreSettings::StoreOfferBundle::TryParse(const Line& line, const std::string&, int32_t) {
    Line r = line;
    return ParseOffer(r) && L::ExtLineFirst(&r, bundleType) && L::ExtLineFirst(&r, ticketsValue) &&
           L::ExtLineFirst(&r, hintsValue) && L::ExtLineFirst(&r, sirensValue) && L::ExtLineFirst(&r, speedBoostTimeMin);
}

void StoreSettings::SetupBoost::JsonFields(JsonAttribute::Table<SetupBoost>& t) {
    t.Json<JsonEnum<BoostType>>("type", &SetupBoost::type);
    t.Json("value", &SetupBoost::value);
}
void StoreSettings::StoreProposal::JsonFields(JsonAttribute::Table<StoreProposal>& t) {
    t.Json("identifier", &StoreProposal::identifier);
    t.Json<JsonEnum<BoostType>>("boostType", &StoreProposal::boostType);
    t.Json("boostTime", &StoreProposal::boostTime);
    t.Json("canSkip", &StoreProposal::canSkip);
    t.Json("freeBoosts", &StoreProposal::freeBoosts);
}
void StoreSettings::StoreConversion::JsonFields(JsonAttribute::Table<StoreConversion>& t) {
    t.Json("identifier", &StoreConversion::identifier);
    t.Json<JsonEnum<MoneyType>>("costType", &StoreConversion::costType);
    t.Json("costValue", &StoreConversion::costValue);
    t.Json<JsonEnum<MoneyType>>("productType", &StoreConversion::productType);
    t.Json("productValue", &StoreConversion::productValue);
}
void StoreSettings::StoreGift::Reward::JsonFields(JsonAttribute::Table<Reward>& t) {
    t.Json("number", &Reward::number);
    t.Json<JsonEnum<MoneyType>>("type", &Reward::type);
    t.Json("value", &Reward::value);
    t.Json("cooldown", &Reward::cooldown);
}
void StoreSettings::StoreGift::JsonFields(JsonAttribute::Table<StoreGift>& t) {
    t.Json("identifier", &StoreGift::identifier);
    t.Json("rewards", &StoreGift::rewards);
}
void StoreSettings::StoreOffer::JsonFields(JsonAttribute::Table<StoreOffer>& t) {
    t.Json<JsonEnum<StoreProductType>>("productType", &StoreOffer::productType);
    t.Json("productId", &StoreOffer::productId);
    t.Json("productIdApple", &StoreOffer::productIdApple);
    t.Json("productIdGoogle", &StoreOffer::productIdGoogle);
    t.Json("localeTitle", &StoreOffer::localeTitle);
    t.Json("localeDescription", &StoreOffer::localeDescription);
    t.Json("currencyCode", &StoreOffer::currencyCode);
    t.Json("currencyPrice", &StoreOffer::currencyPrice);
    t.Json("itemIcon", &StoreOffer::itemIcon);
    t.Json("itemValue", &StoreOffer::itemValue);
    t.Json("itemType", &StoreOffer::itemType);
}
void StoreSettings::StoreOfferMoney::JsonFields(JsonAttribute::Table<StoreOfferMoney>& t) { t.Inherit<StoreOffer>(); }
void StoreSettings::StoreOfferBundle::JsonFields(JsonAttribute::Table<StoreOfferBundle>& t) {
    t.Json<JsonEnum<BundleType>>("bundleType", &StoreOfferBundle::bundleType);
    t.Json("ticketsValue", &StoreOfferBundle::ticketsValue);
    t.Json("hintsValue", &StoreOfferBundle::hintsValue);
    t.Json("sirensValue", &StoreOfferBundle::sirensValue);
    t.Json("speedBoostTimeMin", &StoreOfferBundle::speedBoostTimeMin);
    t.Inherit<StoreOffer>();
}
void StoreSettings::ActiveBundlesConfigJson::JsonFields(JsonAttribute::Table<ActiveBundlesConfigJson>& t) {
    using A = ActiveBundlesConfigJson;
    t.Json("luxuryCarsEnabled", &A::luxuryCarsEnabled);
    t.Json("luxuryCarsDiscount", &A::luxuryCarsDiscount);
    t.Json("quickStartPack", &A::quickStartPack);
    t.Json("starterPackDiscount", &A::starterPackDiscount);
    t.Json("speedUpPack", &A::speedUpPack);
    t.Json("nitroOnPack", &A::nitroOnPack);
    t.Json("turboBoostPack", &A::turboBoostPack);
    t.Json("supersonicPack", &A::supersonicPack);
    t.Json("lightSpeedPack", &A::lightSpeedPack);
    t.Json("loseScreenOffer", &A::loseScreenOffer);
}
void StoreSettings::NoAdsBoostTimers::JsonFields(JsonAttribute::Table<NoAdsBoostTimers>& t) {
    using N = NoAdsBoostTimers;
    t.Json("QuickStartPack", &N::QuickStartPack);
    t.Json("SpeedUpPack", &N::SpeedUpPack);
    t.Json("NitroOnPack", &N::NitroOnPack);
    t.Json("TurboBoostPack", &N::TurboBoostPack);
    t.Json("SupersonicPack", &N::SupersonicPack);
    t.Json("LightSpeedPack", &N::LightSpeedPack);
    t.Json("LoseScreenOffer", &N::LoseScreenOffer);
}

bool StoreSettings::RegisterTypes() {
    static const bool once = [] {
        AbstractSettings::RegisterType();
        return SettingAsset::Register<StoreSettings, AbstractSettings>("StoreSettings", "StoreSettings");
    }();
    return once;
}

void StoreSettings::SettingsMembers(Members& m) {
    m.emplace_back("activeBundles", &activeBundles);
    m.emplace_back("freeGifts", &freeGifts);
    m.emplace_back("conversions", &conversions);
    m.emplace_back("setupBoosts", &setupBoosts);
    m.emplace_back("proposals", &proposals);
    m.emplace_back("noAdsBoostTimers", &noAdsBoostTimers);
    m.emplace_back("offersCoins", &offersCoins);
    m.emplace_back("offersTickets", &offersTickets);
    m.emplace_back("offerBundles", &offerBundles);
    AbstractSettings::SettingsMembers(m);
}

const std::vector<StoreSettings::SetupBoost>& StoreSettings::SetupBoosts() {
    return Read([](StoreSettings& a) -> auto& { return a.setupBoosts; });
}
const std::vector<StoreSettings::StoreGift>& StoreSettings::FreeGifts() {
    return Read([](StoreSettings& a) -> auto& { return a.freeGifts; });
}
const std::vector<StoreSettings::StoreConversion>& StoreSettings::Conversions() {
    return Read([](StoreSettings& a) -> auto& { return a.conversions; });
}
const std::vector<StoreSettings::StoreProposal>& StoreSettings::Proposals() {
    return Read([](StoreSettings& a) -> auto& { return a.proposals; });
}
const std::vector<StoreSettings::StoreOfferMoney>& StoreSettings::OffersCoins() {
    return Read([](StoreSettings& a) -> auto& { return a.offersCoins; });
}
const std::vector<StoreSettings::StoreOfferMoney>& StoreSettings::OffersTickets() {
    return Read([](StoreSettings& a) -> auto& { return a.offersTickets; });
}
const std::vector<StoreSettings::StoreOfferBundle>& StoreSettings::OfferBundles() {
    return Read([](StoreSettings& a) -> auto& { return a.offerBundles; });
}

std::shared_ptr<StoreCatalog> StoreSettings::Catalog() {
    return StoreCatalog::Load<StoreOffer>(Shared(OffersCoins()), Shared(OffersTickets()), Shared(OfferBundles()));
}

bool StoreSettings::IsBundleTypeEnabled(BundleType type) {
    const auto& active = Read([](StoreSettings& a) -> auto& { return a.activeBundles; });
    switch (type) {
        case BundleType::Starter: return !active.starterPackDiscount;
        case BundleType::StarterDiscounted: return active.starterPackDiscount;
        case BundleType::Luxury:
        case BundleType::Premium: return active.luxuryCarsEnabled;
        case BundleType::LuxuryDiscounted:
        case BundleType::PremiumDiscounted: return active.luxuryCarsDiscount;
        case BundleType::QuickStartPack: return active.quickStartPack;
        case BundleType::SpeedUpPack: return active.speedUpPack;
        case BundleType::NitroOnPack: return active.nitroOnPack;
        case BundleType::TurboBoostPack: return active.turboBoostPack;
        case BundleType::SupersonicPack: return active.supersonicPack;
        case BundleType::LightSpeedPack: return active.lightSpeedPack;
        case BundleType::LoseScreenOffer: return active.loseScreenOffer;
        default: return true;
    }
}

int32_t StoreSettings::GetNoAdsBoostTime(BundleType type) {
    const auto& timers = Read([](StoreSettings& a) -> auto& { return a.noAdsBoostTimers; });
    switch (type) {
        case BundleType::QuickStartPack: return timers.QuickStartPack;
        case BundleType::SpeedUpPack: return timers.SpeedUpPack;
        case BundleType::NitroOnPack: return timers.NitroOnPack;
        case BundleType::TurboBoostPack: return timers.TurboBoostPack;
        case BundleType::SupersonicPack: return timers.SupersonicPack;
        case BundleType::LightSpeedPack: return timers.LightSpeedPack;
        case BundleType::LoseScreenOffer: return timers.LoseScreenOffer;
        default: return 0;
    }
}

void StoreSettings::ImportBundle(const ISettingBundle& bundle) {
    ImportBundleJson(bundle, StoreConfig, activeBundles);
    ImportBundleJson(bundle, StoreNoAdsBoostConfig, noAdsBoostTimers);
    AbstractSettings::ImportBundle(bundle);
}

void StoreSettings::ImportSheet(const ISettingSheet& sheet) {
    std::shared_ptr<ISettingSheet> group;
    if (sheet.GroupSheet("STORE", group) && group) {
        ImportSheetTableAsArray(sheet, Key("STORE", "GIFTS"), freeGifts);
        ImportSheetTableAsLine(sheet, Key("STORE", "CONVERSIONS"), conversions);
        ImportSheetTableAsLine(sheet, Key("STORE", "BOOST-SETUP"), setupBoosts);
        ImportSheetTableAsLine(sheet, Key("STORE", "BOOST-PROPOSALS"), proposals);
        ImportSheetTableAsLine(sheet, Key("STORE", "OFFERS-COINS"), offersCoins);
        ImportSheetTableAsLine(sheet, Key("STORE", "OFFERS-TICKETS"), offersTickets);
        ImportSheetTableAsLine(sheet, Key("STORE", "OFFERS-BUNDLES"), offerBundles);
    }
    AbstractSettings::ImportSheet(sheet);
}
