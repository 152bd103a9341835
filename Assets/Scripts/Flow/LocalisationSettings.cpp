/*
 * Loads the language keys from the settings asset and turns them into texts or hands them out as
 * keys. ReadAsset walks the TextFields table and then the two month lists, storing each value
 * through a member pointer. Static accessors go the other way: StringValue fetches the key from
 * the registered asset, and LocaleValue looks that key up in the current language table. Most
 * accessors are generated by two macros near the end, one for texts and one for keys. The league,
 * money, month and hard-mode accessors are written by hand because they choose a field or fill in
 * a number.
 */
#include "Assets/Scripts/Flow/LocalisationSettings.h"

#include <utility>

#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Helpers/StringExtension.h"
#include "Runtime/Engine/Locale/LocaleGlobal.h"
#include "Runtime/Engine/Setting/SettingGlobal.h"

using namespace Quorvik::Engine;

bool LocalisationSettings::RegisterTypes() {
    // The static runs the lambda on the first call only and keeps its result, so a failed
    // registration is not tried again. The base type is registered first because Register names it
    // as the second type argument.
    static const bool once = [] {
        AbstractSettings::RegisterType();
        return SettingAsset::Register<LocalisationSettings, AbstractSettings>("LocalisationSettings", "LocalisationSettings");
    }();
    return once;
}

// Pairs each field's name with its member pointer, which lets ReadAsset handle them in one loop. A
// new text field has to be added here as well as in the class, or the asset's value for it is
// never read by that loop.
const std::vector<std::pair<const char*, LocalisationSettings::Field>>& LocalisationSettings::TextFields() {
// The # operator turns the member's name into the JSON key: TREVALO_FIELD(formatLevel) becomes
// {"formatLevel", &LocalisationSettings::formatLevel}. Renaming a member thus renames the key
// expected in the asset.
#define TREVALO_FIELD(name) {#name, &LocalisationSettings::name}
    static const std::vector<std::pair<const char*, Field>> fields = {
        TREVALO_FIELD(formatLevel), TREVALO_FIELD(formatLevelHard), TREVALO_FIELD(formatLevelSuper),
        TREVALO_FIELD(formatLevelDay), TREVALO_FIELD(formatMoves), TREVALO_FIELD(formatMovesValue),
        TREVALO_FIELD(formatValueUp), TREVALO_FIELD(formatValueDown), TREVALO_FIELD(formatMinMax),
        TREVALO_FIELD(formatGuiValueSprite), TREVALO_FIELD(formatProgressRequirement),
        TREVALO_FIELD(formatProgressHardRequirement), TREVALO_FIELD(formatProgressSuperRequirement),
        TREVALO_FIELD(formatTimeDays), TREVALO_FIELD(formatTimeDaysHours), TREVALO_FIELD(formatTimeDaysHoursMinutes),
        TREVALO_FIELD(formatTimeHours), TREVALO_FIELD(formatTimeHoursMinutes),
        TREVALO_FIELD(formatTimeHoursMinutesSeconds), TREVALO_FIELD(formatTimeMinutes),
        TREVALO_FIELD(formatTimeMinutesSeconds), TREVALO_FIELD(formatTimeSeconds), TREVALO_FIELD(formatTimeMonthYear),
        TREVALO_FIELD(popupVictoryFormatAdsTurns), TREVALO_FIELD(buttonPlayLocale), TREVALO_FIELD(pushReturnHeader),
        TREVALO_FIELD(pushReturnDescription), TREVALO_FIELD(pushAwayBackHeader), TREVALO_FIELD(pushAwayBackDescription),
        TREVALO_FIELD(pushDailyHeader), TREVALO_FIELD(pushDailyDescription), TREVALO_FIELD(pushDailyQuestsHeader),
        TREVALO_FIELD(pushDailyQuestsDescription), TREVALO_FIELD(pushWheelHeader), TREVALO_FIELD(pushWheelDescription),
        TREVALO_FIELD(pushGiftStoreHeader), TREVALO_FIELD(pushGiftStoreDescription),
        TREVALO_FIELD(pushMonthlyChallengesHeader), TREVALO_FIELD(pushMonthlyChallengesDescription),
        TREVALO_FIELD(pushRaceHeader), TREVALO_FIELD(pushRaceDescription), TREVALO_FIELD(pushLeaderboardHeader),
        TREVALO_FIELD(pushLeaderboardDescription), TREVALO_FIELD(alertPurchaseResultTrue),
        TREVALO_FIELD(alertPurchaseResultFalse), TREVALO_FIELD(alertRewardResultTrue),
        TREVALO_FIELD(alertRewardResultFalse), TREVALO_FIELD(alertRewardAgeRestricted), TREVALO_FIELD(alertAdsNotLoaded),
        TREVALO_FIELD(alertBankNotEnough), TREVALO_FIELD(alertPurchaseNotAvailable),
        TREVALO_FIELD(alertGarageNeedMinVehicles), TREVALO_FIELD(leaderboardUser), TREVALO_FIELD(localeBronze),
        TREVALO_FIELD(localeSilver), TREVALO_FIELD(localeGolden), TREVALO_FIELD(localeCrystal),
        TREVALO_FIELD(localeLegend), TREVALO_FIELD(localeCoins), TREVALO_FIELD(localeTickets), TREVALO_FIELD(localeCups),
        TREVALO_FIELD(localeHints), TREVALO_FIELD(localeSirens), TREVALO_FIELD(localeButtonOpen),
        TREVALO_FIELD(localeVehicleLocked), TREVALO_FIELD(formatVehiclesEquipped), TREVALO_FIELD(localeVehicleRequireLevel),
        TREVALO_FIELD(localeVehicleRequireEvent), TREVALO_FIELD(localeVehicleRequireBundle),
        TREVALO_FIELD(localeVehicleRequireMonthly), TREVALO_FIELD(localeVehicleRequireHardmode),
        TREVALO_FIELD(localeVehicleRequireDaily), TREVALO_FIELD(localeVehicleLeaderboard),
        TREVALO_FIELD(localeVehicleComingSoon), TREVALO_FIELD(requirementConditionHardmodeBasic),
        TREVALO_FIELD(requirementConditionHardmodeSuper), TREVALO_FIELD(localeOpensSoon),
        TREVALO_FIELD(guiHardmodeLevelsToNextPack), TREVALO_FIELD(guiPlayerProfileMessageShare),
        TREVALO_FIELD(guiPopupLuckyBoxButtonClaimMultiply), TREVALO_FIELD(guiPopupMeetTrafficlightDescriptionMoves),
        TREVALO_FIELD(guiPopupMeetTruckmixerDescriptionMoves), TREVALO_FIELD(localeButtonRetry),
        TREVALO_FIELD(localeButtonRetryCountdown), TREVALO_FIELD(localeButtonReviveFireTruck),
        TREVALO_FIELD(formatAdditionalLives), TREVALO_FIELD(localeTrainMoveWarning),
        TREVALO_FIELD(localeSirenOnRailWarning), TREVALO_FIELD(localeTrainTouchWarning),
        TREVALO_FIELD(localeStageVehicleTouchedWarning), TREVALO_FIELD(guiScreenChallengesMonthlyLevel),
        TREVALO_FIELD(guiPopupAppUpdateInfoHeader), TREVALO_FIELD(guiPopupAppUpdateInfoSubHeader),
        TREVALO_FIELD(guiPopupAppUpdateInfoMessage), TREVALO_FIELD(guiPopupAppUpdateAvailableHeader),
        TREVALO_FIELD(guiPopupAppUpdateAvailableMessage), TREVALO_FIELD(guiPopupAppUpdateAvailableButton),
        TREVALO_FIELD(localeButtonVictoryAds)};
#undef TREVALO_FIELD
    return fields;
}

bool LocalisationSettings::ReadAsset(const Json& data, std::string& error) {
    // The qualified call runs the base class's read and not this one again. If it fails, none of
    // the fields below are touched and its error text is passed on.
    if (!SettingAsset::ReadAsset(data, error)) return false;
    for (const auto& [name, field] : TextFields()) {
        auto it = data.find(name);
        // A missing key is allowed and keeps the value the field already has.
        if (it == data.end()) continue;
        if (!it->is_string()) {
            // A key that is present with another type, null included, fails the whole read and
            // names the field, for example "field formatLevel: not a text". Fields stored earlier
            // in the loop keep their new values.
            error = std::string("field ") + name + ": not a text";
            return false;
        }
        this->*field = it->get<std::string>();
    }
    // The month lists are arrays, so they need their own loop with a different member pointer
    // type.
    for (auto [name, field] : {std::pair{"months", &LocalisationSettings::months},
                               std::pair{"monthsShort", &LocalisationSettings::monthsShort}}) {
        auto it = data.find(name);
        if (it == data.end()) continue;
        // Entries are gathered in a local list first, so a bad entry leaves the member's current
        // list whole.
        std::vector<std::string> keys;
        bool texts = it->is_array();
        // The texts flag is part of the loop condition, so reading stops at the first entry that
        // is not a string. With ["a", 5, "c"] the loop ends at index 1 and "c" is not looked at. A
        // value that is no array skips the loop and fails below.
        for (std::size_t i = 0; texts && i < it->size(); ++i) {
            texts = (*it)[i].is_string();
            if (texts) keys.push_back((*it)[i].get<std::string>());
        }
        if (!texts) {
            error = std::string("field ") + name + ": not a list of texts";
            return false;
        }
        // Replaces the whole list and does not merge with the defaults. An empty array is accepted
        // and leaves no months at all.
        this->*field = std::move(keys);
    }
    return true;
}

// Common path of the key accessors. The lambda runs on the registered asset and returns a copy of
// the field, so the caller holds nothing that points into the asset.
std::string LocalisationSettings::StringValue(Field field) {
    return SettingAsset::SettingsValue<LocalisationSettings>([field](LocalisationSettings& a) { return a.*field; },
                                                            std::string());
}

// Two steps: field to key, then key to text. The table is asked anew on each call, so the answer
// follows the language in force at that moment.
std::string LocalisationSettings::LocaleValue(Field field) { return LocaleGlobal::Table()[StringValue(field)]; }

std::string LocalisationSettings::MonthValue(Months field, int32_t month) const {
    const auto& list = this->*field;
    // Month numbers start at 1 and list positions at 0, so month 12 reads index 11. Both upper
    // limits count: a list of 10 refuses month 11, and a list of 14 still refuses month 13. The
    // size is cast to a signed type to match month.
    if (month >= 1 && month <= 12 && month <= static_cast<int32_t>(list.size())) return list[month - 1];
    // The log may be absent, in which case the same empty result is returned silently.
    if (auto* log = Dev::Log())
        log->Warning("LocalisationSettings", "Month " + std::to_string(month) + " does not exist. Months count: " +
                                                 std::to_string(list.size()));
    return {};
}

std::string LocalisationSettings::MonthLocale(int32_t month) const { return MonthValue(&LocalisationSettings::months, month); }
std::string LocalisationSettings::MonthLocaleShort(int32_t month) const {
    return MonthValue(&LocalisationSettings::monthsShort, month);
}

// Reads the asset directly and keeps only a pointer to the chosen key, so no key is copied before
// the lookup.
std::string LocalisationSettings::LocaleLeague(LeagueType type) {
    // Static, so the pointer taken to it below is valid whichever path is followed.
    static const std::string none;
    const LocalisationSettings* asset = SettingGlobal::As<LocalisationSettings>();
    const std::string* key = &none;
    if (asset != nullptr) {
        // There is no default branch: a value outside the five leagues leaves key pointing at the
        // fallback set above.
        switch (type) {
            case LeagueType::Bronze: key = &asset->localeBronze; break;
            case LeagueType::Silver: key = &asset->localeSilver; break;
            case LeagueType::Golden: key = &asset->localeGolden; break;
            case LeagueType::Crystal: key = &asset->localeCrystal; break;
            case LeagueType::Legend: key = &asset->localeLegend; break;
        }
    }
    return LocaleGlobal::Table()[*key];
}

// Returns the key and not the text, unlike LocaleLeague, so the result still has to be resolved
// before it is shown.
std::string LocalisationSettings::LocaleMoney(MoneyType type) {
    switch (type) {
        case MoneyType::Coins: return StringValue(&LocalisationSettings::localeCoins);
        case MoneyType::Tickets: return StringValue(&LocalisationSettings::localeTickets);
        case MoneyType::Cups: return StringValue(&LocalisationSettings::localeCups);
        case MoneyType::Hints: return StringValue(&LocalisationSettings::localeHints);
        case MoneyType::Sirens: return StringValue(&LocalisationSettings::localeSirens);
        default: return {};
    }
}

// Fetches the asset itself rather than going through LocaleValue. That way a missing asset gives
// an empty text, not a lookup with an empty key followed by formatting.
std::string LocalisationSettings::HardmodeLevelsToNextPack(int32_t levels) {
    LocalisationSettings* asset = nullptr;
    if (!SettingGlobal::Is<LocalisationSettings>(asset) || asset == nullptr) return {};
    // The key is resolved first and the number is put into the resulting text, so each language
    // can place the number where its wording needs it.
    return StringExtension::ExtFormat(LocaleGlobal::Table()[asset->guiHardmodeLevelsToNextPack], {levels});
}

// Defines an accessor that returns a finished text. The first argument is the method's name and
// the second the field it reads; the two often differ only in their first letter, but not always.
#define TREVALO_TEXT(property, field) \
    std::string LocalisationSettings::property() { return LocaleValue(&LocalisationSettings::field); }
// Same shape as the macro above, but stops at the key. Moving an accessor from one macro to the
// other changes what its callers receive while the signature stays the same, so the compiler gives
// no warning.
#define TREVALO_KEY(property, field) \
    std::string LocalisationSettings::property() { return StringValue(&LocalisationSettings::field); }

// Each line needs a matching static declaration in the class. Check the second argument when
// looking for the asset field: RequirementVehicleSeason, for instance, reads
// localeVehicleRequireEvent, and RequirementVehicleSoon reads localeVehicleComingSoon.
TREVALO_TEXT(AlertPurchaseResultTrue, alertPurchaseResultTrue)
TREVALO_TEXT(AlertPurchaseResultFalse, alertPurchaseResultFalse)
TREVALO_TEXT(AlertRewardResultTrue, alertRewardResultTrue)
TREVALO_TEXT(AlertRewardResultFalse, alertRewardResultFalse)
TREVALO_TEXT(AlertRewardAgeRestricted, alertRewardAgeRestricted)
TREVALO_TEXT(AlertAdsNotLoaded, alertAdsNotLoaded)
TREVALO_TEXT(AlertBankNotEnough, alertBankNotEnough)
TREVALO_TEXT(AlertPurchaseNotAvailable, alertPurchaseNotAvailable)
TREVALO_TEXT(AlertGarageNeedMinVehicles, alertGarageNeedMinVehicles)
TREVALO_TEXT(LeaderboardUser, leaderboardUser)
TREVALO_TEXT(LocaleButtonOpen, localeButtonOpen)
TREVALO_TEXT(NameVehicleLocked, localeVehicleLocked)
TREVALO_TEXT(FormatVehiclesEquipped, formatVehiclesEquipped)
TREVALO_TEXT(RequirementVehicleLevel, localeVehicleRequireLevel)
TREVALO_TEXT(RequirementVehicleSeason, localeVehicleRequireEvent)
TREVALO_TEXT(RequirementVehicleBundle, localeVehicleRequireBundle)
TREVALO_TEXT(RequirementVehicleMonthly, localeVehicleRequireMonthly)
TREVALO_TEXT(RequirementVehicleHardmode, localeVehicleRequireHardmode)
TREVALO_TEXT(RequirementVehicleDaily, localeVehicleRequireDaily)
TREVALO_TEXT(RequirementVehicleLeaderboard, localeVehicleLeaderboard)
TREVALO_TEXT(RequirementVehicleSoon, localeVehicleComingSoon)
TREVALO_TEXT(RequirementConditionHardmodeBasic, requirementConditionHardmodeBasic)
TREVALO_TEXT(RequirementConditionHardmodeSuper, requirementConditionHardmodeSuper)
TREVALO_TEXT(TextOpensSoon, localeOpensSoon)
TREVALO_TEXT(GuiPlayerProfileMessageShare, guiPlayerProfileMessageShare)
TREVALO_TEXT(GuiPopupLuckyBoxMultiplyClaimButton, guiPopupLuckyBoxButtonClaimMultiply)
TREVALO_TEXT(LocaleButtonRetryCountdown, localeButtonRetryCountdown)
TREVALO_TEXT(LocaleButtonReviveFireTruck, localeButtonReviveFireTruck)
TREVALO_TEXT(FormatAdditionalLives, formatAdditionalLives)
TREVALO_TEXT(LocaleTrainMoveWarning, localeTrainMoveWarning)
TREVALO_TEXT(LocaleSirenOnRailWarning, localeSirenOnRailWarning)
TREVALO_TEXT(LocaleTrainTouchWarning, localeTrainTouchWarning)
TREVALO_TEXT(LocaleStageVehicleTouchedWarning, localeStageVehicleTouchedWarning)
TREVALO_TEXT(GuiScreenChallengesMonthlyLevel, guiScreenChallengesMonthlyLevel)
TREVALO_TEXT(GUIPopupAppUpdateInfoHeader, guiPopupAppUpdateInfoHeader)
TREVALO_TEXT(GUIPopupAppUpdateInfoSubHeader, guiPopupAppUpdateInfoSubHeader)
TREVALO_TEXT(GUIPopupAppUpdateInfoMessage, guiPopupAppUpdateInfoMessage)
TREVALO_TEXT(GUIPopupAppUpdateAvailableHeader, guiPopupAppUpdateAvailableHeader)
TREVALO_TEXT(GUIPopupAppUpdateAvailableMessage, guiPopupAppUpdateAvailableMessage)
TREVALO_TEXT(GUIPopupAppUpdateAvailableButton, guiPopupAppUpdateAvailableButton)

TREVALO_KEY(GuiPopupMeetTrafficlightDescriptionMovesLocale, guiPopupMeetTrafficlightDescriptionMoves)
TREVALO_KEY(GuiPopupMeetTruckmixerDescriptionMovesLocale, guiPopupMeetTruckmixerDescriptionMoves)
TREVALO_KEY(LocaleButtonRetry, localeButtonRetry)

#undef TREVALO_TEXT
#undef TREVALO_KEY
