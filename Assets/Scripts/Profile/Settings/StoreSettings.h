/*
 * Declares the shop's row types, the tables that hold them and the static readers that give them
 * out. A row type derives from SettingValue plus an import interface, and that interface decides
 * how it is filled: sheet line types parse one line at a time, StoreGift parses a whole table, and
 * the two single-object configs are imported as bundle JSON. ImportBundle and ImportSheet are the
 * entry points for those two sources. Other code reads the result through the static functions,
 * which need no StoreSettings instance from the caller.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Assets/Scripts/Profile/Settings/AbstractSettings.h"
#include "Assets/Scripts/Profile/Settings/BoostType.h"
#include "Assets/Scripts/Profile/Settings/BundleType.h"
#include "Assets/Scripts/Profile/Settings/MoneyType.h"
#include "Runtime/Engine/Store/IStoreItemCatalog.h"
#include "Runtime/Engine/Store/StoreCatalog.h"
#include "Runtime/Engine/Values/CostValue.h"

// The shop's tables: gifts, conversions, boost setups and proposals, coin, ticket and bundle
// offers, which bundles are on sale and the ad-free seconds of each pack.
class StoreSettings : public AbstractSettings {
public:
    using Line = Quorvik::Engine::SettingValue::Line;
    using Table = Quorvik::Engine::SettingValue::Table;
    using SheetLine = Quorvik::Engine::SettingAsset::IImportSheetTableLine;
    using SheetArray = Quorvik::Engine::SettingAsset::IImportSheetTableArray;

    static constexpr const char* StoreConfig = "store_config";
    static constexpr const char* StoreNoAdsBoostConfig = "store_noads_boost_config";

    struct SetupBoost : Quorvik::Engine::SettingValue, SheetLine {
        // Spelled the way .NET names a nested type, outer name, plus sign, inner name. It is a
        // plain literal, so renaming the C++ struct does not change it.
        static constexpr const char* FullTypeName = "StoreSettings+SetupBoost";
        BoostType type{};
        float value = 0.0f;
        bool TryParse(const Line& line, const std::string& head, int32_t iter) override;
        static void JsonFields(Quorvik::Engine::JsonAttribute::Table<SetupBoost>& table);
    };
    struct StoreProposal : Quorvik::Engine::SettingValue, SheetLine {
        static constexpr const char* FullTypeName = "StoreSettings+StoreProposal";
        std::string identifier;
        BoostType boostType{};
        int32_t boostTime = 0;
        bool canSkip = false;
        int32_t freeBoosts = 0;
        bool TryParse(const Line& line, const std::string& head, int32_t iter) override;
        static void JsonFields(Quorvik::Engine::JsonAttribute::Table<StoreProposal>& table);
    };
    // Both sides of the exchange are kept as flat type and value pairs, one field per column,
    // while Cost and Product give each side as a CostValue. An unfilled row has MoneyType::None
    // and 0 on both sides.
    struct StoreConversion : Quorvik::Engine::SettingValue, SheetLine {
        static constexpr const char* FullTypeName = "StoreSettings+StoreConversion";
        std::string identifier;
        MoneyType costType = MoneyType::None;
        int32_t costValue = 0;
        MoneyType productType = MoneyType::None;
        int32_t productValue = 0;
        Quorvik::Engine::CostValue Cost() const;
        Quorvik::Engine::CostValue Product() const;
        bool TryParse(const Line& line, const std::string& head, int32_t iter) override;
        static void JsonFields(Quorvik::Engine::JsonAttribute::Table<StoreConversion>& table);
    };
    // Unlike the other sheet types this one takes a Table instead of a Line, because one gift
    // spans several steps that are collected into rewards under one identifier.
    struct StoreGift : Quorvik::Engine::SettingValue, SheetArray {
        static constexpr const char* FullTypeName = "StoreSettings+StoreGift";
        struct Reward {
            // The key of the step, which need not match its position in rewards. With steps 1, 2
            // and 4, a lookup of 9 is clamped to 4 and one of 0 to 1, while 3 lies inside the
            // range but has no step and so gives the all-zero one.
            int32_t number = 0;
            MoneyType type = MoneyType::None;
            int32_t value = 0;
            float cooldown = 0.0f;
            static void JsonFields(Quorvik::Engine::JsonAttribute::Table<Reward>& table);
        };
        std::string identifier;
        // May be empty. The range is then inverted, with its first number greater than its second,
        // which is how a caller can tell that there is nothing to look up or clamp to.
        std::vector<Reward> rewards;
        // The step of a number clamped into the table's range; an all-zero step when none has it.
        Reward FindStoreGift(int32_t number) const;
        // (smallest number, largest number); (2147483647, -2147483648) without steps.
        std::pair<int32_t, int32_t> RangeStoreGifts() const;
        bool TryParse(const Table& table, const std::string& head) override;
        static void JsonFields(Quorvik::Engine::JsonAttribute::Table<StoreGift>& table);
    };
    // Implements IStoreItemCatalog so that money and bundle offers can be handled as one kind of
    // item. The interface's getters return stored fields as they are, with no conversion or
    // fallback.
    struct StoreOffer : Quorvik::Engine::SettingValue, Quorvik::Engine::IStoreItemCatalog, SheetLine {
        static constexpr const char* FullTypeName = "StoreSettings+StoreOffer";
        Quorvik::Engine::StoreProductType productType = Quorvik::Engine::StoreProductType::Consumable;
        // The id that ProductIdentifier reports whatever the platform. The Apple and Google ids
        // beside it are separate fields, and no getter here chooses between them.
        std::string productId;
        std::string productIdApple;
        std::string productIdGoogle;
        std::string localeTitle;
        std::string localeDescription;
        std::string currencyCode;
        float currencyPrice = 0.0f;
        std::string itemIcon;
        // Kept as text, so a caller that needs a number has to convert it.
        std::string itemValue;
        std::string itemType;

        Quorvik::Engine::StoreProductType ProductType() const override { return productType; }
        std::string ProductIdentifier() const override { return productId; }
        std::string CurrencyCode() const override { return currencyCode; }
        float CurrencyPrice() const override { return currencyPrice; }
        // These two getters are not part of the catalog interface and return references, which are
        // valid only while the offer lives. A reference into one of the offer tables must not
        // outlive the row.
        const std::string& ItemValue() const { return itemValue; }
        const std::string& ItemType() const { return itemType; }
        bool TryParse(const Line& line, const std::string& head, int32_t iter) override;
        static void JsonFields(Quorvik::Engine::JsonAttribute::Table<StoreOffer>& table);

    protected:
        // The eight offer columns, taken from the front of the row.
        bool ParseOffer(Line& row);
    };
    // Adds no data and inherits StoreOffer's TryParse, but has its own type name and JSON table.
    // Coin and ticket offers share this type, so the C++ type does not tell them apart; the table
    // they sit in does.
    struct StoreOfferMoney : StoreOffer {
        static constexpr const char* FullTypeName = "StoreSettings+StoreOfferMoney";
        static void JsonFields(Quorvik::Engine::JsonAttribute::Table<StoreOfferMoney>& table);
    };
    // Extends the common offer with the bundle's contents, which is why it overrides TryParse. The
    // amounts start at 0 and the type at None, so a column that is not filled adds nothing to the
    // bundle.
    struct StoreOfferBundle : StoreOffer {
        static constexpr const char* FullTypeName = "StoreSettings+StoreOfferBundle";
        BundleType bundleType = BundleType::None;
        int32_t ticketsValue = 0;
        int32_t hintsValue = 0;
        int32_t sirensValue = 0;
        int32_t speedBoostTimeMin = 0;
        bool TryParse(const Line& line, const std::string& head, int32_t iter) override;
        static void JsonFields(Quorvik::Engine::JsonAttribute::Table<StoreOfferBundle>& table);
    };
    // Every flag starts false, so a bundle stays off until the configuration switches it on.
    // Passing the struct itself as the template argument lets the import base work with this
    // concrete type.
    struct ActiveBundlesConfigJson : Quorvik::Engine::SettingValue,
                                     Quorvik::Engine::SettingAsset::ImportBundleJsonOf<ActiveBundlesConfigJson> {
        static constexpr const char* FullTypeName = "StoreSettings+ActiveBundlesConfigJson";
        bool luxuryCarsEnabled = false;
        bool luxuryCarsDiscount = false;
        bool quickStartPack = false;
        bool starterPackDiscount = false;
        bool speedUpPack = false;
        bool nitroOnPack = false;
        bool turboBoostPack = false;
        bool supersonicPack = false;
        bool lightSpeedPack = false;
        bool loseScreenOffer = false;
        // Only this config overrides its setting type; NoAdsBoostTimers keeps the one it inherits.
        Quorvik::Engine::SettingType Type() const override { return Quorvik::Engine::SettingType::PrefsSync; }
        static void JsonFields(Quorvik::Engine::JsonAttribute::Table<ActiveBundlesConfigJson>& table);
    };
    // Holds seconds for seven bundles, matching the flags from quickStartPack to loseScreenOffer
    // apart from starterPackDiscount. The luxury cars and the starter pack have no entry here. The
    // default of 0 means no ad-free time.
    struct NoAdsBoostTimers : Quorvik::Engine::SettingValue,
                              Quorvik::Engine::SettingAsset::ImportBundleJsonOf<NoAdsBoostTimers> {
        static constexpr const char* FullTypeName = "StoreSettings+NoAdsBoostTimers";
        int32_t QuickStartPack = 0;
        int32_t SpeedUpPack = 0;
        int32_t NitroOnPack = 0;
        int32_t TurboBoostPack = 0;
        int32_t SupersonicPack = 0;
        int32_t LightSpeedPack = 0;
        int32_t LoseScreenOffer = 0;
        static void JsonFields(Quorvik::Engine::JsonAttribute::Table<NoAdsBoostTimers>& table);
    };

    // Object members hold one configuration each and Array members hold a list of rows. The order
    // of the fields is not the order of the catalog, which is coins, tickets, then bundles.
    Quorvik::Engine::SettingValue::Object<ActiveBundlesConfigJson> activeBundles;
    Quorvik::Engine::SettingValue::Array<StoreGift> freeGifts;
    Quorvik::Engine::SettingValue::Array<StoreConversion> conversions;
    Quorvik::Engine::SettingValue::Array<SetupBoost> setupBoosts;
    Quorvik::Engine::SettingValue::Array<StoreProposal> proposals;
    Quorvik::Engine::SettingValue::Object<NoAdsBoostTimers> noAdsBoostTimers;
    Quorvik::Engine::SettingValue::Array<StoreOfferMoney> offersCoins;
    Quorvik::Engine::SettingValue::Array<StoreOfferMoney> offersTickets;
    Quorvik::Engine::SettingValue::Array<StoreOfferBundle> offerBundles;

    static bool RegisterTypes();

    // The readers return const references rather than copies, so a loop over a table costs nothing
    // extra, but a caller that needs a fixed snapshot must copy the vector.
    static const std::vector<SetupBoost>& SetupBoosts();
    static const std::vector<StoreGift>& FreeGifts();
    static const std::vector<StoreConversion>& Conversions();
    static const std::vector<StoreProposal>& Proposals();
    static const std::vector<StoreOfferMoney>& OffersCoins();
    static const std::vector<StoreOfferMoney>& OffersTickets();
    static const std::vector<StoreOfferBundle>& OfferBundles();
    // The coin, ticket and bundle offers, in that order.
    static std::shared_ptr<Quorvik::Engine::StoreCatalog> Catalog();
    // Flags and timers are named fields, not entries keyed by BundleType, so a new bundle type
    // also needs a field of its own before these two lookups can answer for it.
    static bool IsBundleTypeEnabled(BundleType type);
    static int32_t GetNoAdsBoostTime(BundleType type);

    void ImportBundle(const Quorvik::Engine::ISettingBundle& bundle) override;
    void ImportSheet(const Quorvik::Engine::ISettingSheet& sheet) override;
    std::string SettingsType() override { return "StoreSettings"; }

protected:
    void SettingsMembers(Members& members) override;
};
