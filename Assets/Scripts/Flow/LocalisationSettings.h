/*
 * Declares a settings asset made of language keys, with accessors at three levels. An object's own
 * properties return references to its keys, while the static ones find the registered asset
 * themselves and return copies, either of a resolved text or of a bare key. StringValue and
 * LocaleValue carry most of the static ones. All text fields are public so that the table from
 * TextFields can reach them by member pointer during ReadAsset. Because texts and keys are both
 * std::string, the compiler can't tell them apart, and a caller has to know which kind an accessor
 * gives.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Assets/Scripts/Features/Kinds/LeagueType.h"
#include "Assets/Scripts/Profile/Settings/AbstractSettings.h"
#include "Assets/Scripts/Profile/Settings/MoneyType.h"

// The language-table keys of the game's composed texts. It holds keys, not texts: instance
// properties give the authored key, static text properties the current language's text for their
// key (the undefined marker without the asset), static key properties the key unresolved (the
// empty text without the asset) for a text element to resolve and follow language changes.
class LocalisationSettings : public AbstractSettings {
public:
    using Field = std::string LocalisationSettings::*;

    // Text fields start out empty, and one that the asset does not mention stays that way. The
    // member's name is also its JSON key, so it can't be renamed without changing the assets.
    std::string formatLevel;
    std::string formatLevelHard;
    std::string formatLevelSuper;
    std::string formatLevelDay;
    std::string formatMoves;
    std::string formatMovesValue;
    std::string formatValueUp;
    std::string formatValueDown;
    std::string formatMinMax;
    std::string formatGuiValueSprite;
    std::string formatProgressRequirement;
    std::string formatProgressHardRequirement;
    std::string formatProgressSuperRequirement;
    // There is one key for each combination of time units. Nothing in this class picks among them;
    // the caller decides which one suits the span it shows.
    std::string formatTimeDays;
    std::string formatTimeDaysHours;
    std::string formatTimeDaysHoursMinutes;
    std::string formatTimeHours;
    std::string formatTimeHoursMinutes;
    std::string formatTimeHoursMinutesSeconds;
    std::string formatTimeMinutes;
    std::string formatTimeMinutesSeconds;
    std::string formatTimeSeconds;
    std::string formatTimeMonthYear;
    std::string popupVictoryFormatAdsTurns;
    // Read under the JSON key "buttonPlayLocale", although its property is called ButtonPlay.
    std::string buttonPlayLocale;
    // The push texts come in pairs, one key for the header and one for the description.
    std::string pushReturnHeader;
    std::string pushReturnDescription;
    std::string pushAwayBackHeader;
    std::string pushAwayBackDescription;
    std::string pushDailyHeader;
    std::string pushDailyDescription;
    std::string pushDailyQuestsHeader;
    std::string pushDailyQuestsDescription;
    std::string pushWheelHeader;
    std::string pushWheelDescription;
    std::string pushGiftStoreHeader;
    std::string pushGiftStoreDescription;
    std::string pushMonthlyChallengesHeader;
    std::string pushMonthlyChallengesDescription;
    std::string pushRaceHeader;
    std::string pushRaceDescription;
    std::string pushLeaderboardHeader;
    std::string pushLeaderboardDescription;
    // In calendar order, since MonthLocale takes month 1 from index 0. These defaults hold when
    // the asset has no "months" array; an array there replaces the list entirely, so one with
    // three entries leaves months 4 to 12 without a key.
    std::vector<std::string> months = {"format_month_january", "format_month_february", "format_month_march",
                                       "format_month_april",   "format_month_may",      "format_month_june",
                                       "format_month_july",    "format_month_august",   "format_month_september",
                                       "format_month_october", "format_month_november", "format_month_december"};
    // The same rules apply to the short forms. This list is read separately from months, so an
    // asset may replace one and keep the other.
    std::vector<std::string> monthsShort = {
        "format_month_january_short", "format_month_february_short", "format_month_march_short",
        "format_month_april_short",   "format_month_may_short",      "format_month_june_short",
        "format_month_july_short",    "format_month_august_short",   "format_month_september_short",
        "format_month_october_short", "format_month_november_short", "format_month_december_short"};
    // The result alerts come as a True and a False key; the caller picks one by calling the
    // matching accessor.
    std::string alertPurchaseResultTrue;
    std::string alertPurchaseResultFalse;
    std::string alertRewardResultTrue;
    std::string alertRewardResultFalse;
    std::string alertRewardAgeRestricted;
    std::string alertAdsNotLoaded;
    std::string alertBankNotEnough;
    std::string alertPurchaseNotAvailable;
    std::string alertGarageNeedMinVehicles;
    std::string leaderboardUser;
    // The five league keys are read through LocaleLeague, which selects one by LeagueType. Another
    // league needs a field here, an entry in TextFields and a case in that switch.
    std::string localeBronze;
    std::string localeSilver;
    std::string localeGolden;
    std::string localeCrystal;
    std::string localeLegend;
    // The five currency keys are read through LocaleMoney, selected by MoneyType and returned
    // unresolved.
    std::string localeCoins;
    std::string localeTickets;
    std::string localeCups;
    std::string localeHints;
    std::string localeSirens;
    std::string localeButtonOpen;
    std::string localeVehicleLocked;
    std::string formatVehiclesEquipped;
    // The requirement keys each have a static accessor starting with RequirementVehicle, whose
    // ending does not always repeat the field's.
    std::string localeVehicleRequireLevel;
    std::string localeVehicleRequireEvent;
    std::string localeVehicleRequireBundle;
    std::string localeVehicleRequireMonthly;
    std::string localeVehicleRequireHardmode;
    std::string localeVehicleRequireDaily;
    std::string localeVehicleLeaderboard;
    std::string localeVehicleComingSoon;
    std::string requirementConditionHardmodeBasic;
    std::string requirementConditionHardmodeSuper;
    std::string localeOpensSoon;
    // The text behind this key is formatted with one value, the level count, by
    // HardmodeLevelsToNextPack.
    std::string guiHardmodeLevelsToNextPack;
    std::string guiPlayerProfileMessageShare;
    std::string guiPopupLuckyBoxButtonClaimMultiply;
    // This key and the next are handed out unresolved, through accessors whose names end in
    // Locale.
    std::string guiPopupMeetTrafficlightDescriptionMoves;
    std::string guiPopupMeetTruckmixerDescriptionMoves;
    // Handed out as a key, while the countdown variant below is handed out as a text.
    std::string localeButtonRetry;
    std::string localeButtonRetryCountdown;
    std::string localeButtonReviveFireTruck;
    std::string formatAdditionalLives;
    std::string localeTrainMoveWarning;
    std::string localeSirenOnRailWarning;
    std::string localeTrainTouchWarning;
    std::string localeStageVehicleTouchedWarning;
    std::string guiScreenChallengesMonthlyLevel;
    std::string guiPopupAppUpdateInfoHeader;
    std::string guiPopupAppUpdateInfoSubHeader;
    std::string guiPopupAppUpdateInfoMessage;
    std::string guiPopupAppUpdateAvailableHeader;
    std::string guiPopupAppUpdateAvailableMessage;
    std::string guiPopupAppUpdateAvailableButton;
    std::string localeButtonVictoryAds;

    // Repeated calls are harmless: the work is done once and later calls return the first result.
    static bool RegisterTypes();
    // The text fields under their member names, in declaration order.
    static const std::vector<std::pair<const char*, Field>>& TextFields();
    // Returns false and fills error when the base read fails, a text field is not a string, or a
    // month list is not an array of strings. Keys missing from data are no error.
    bool ReadAsset(const Json& data, std::string& error);

    // Keys as authored.
    const std::string& FormatLevel() const { return formatLevel; }
    // These properties return references into the object, so a result is valid only as long as the
    // asset lives, and a later ReadAsset can change what it refers to. Copy the string to keep it.
    const std::string& FormatLevelHard() const { return formatLevelHard; }
    const std::string& FormatLevelSuper() const { return formatLevelSuper; }
    const std::string& FormatLevelDay() const { return formatLevelDay; }
    const std::string& FormatMoves() const { return formatMoves; }
    const std::string& FormatMovesValue() const { return formatMovesValue; }
    const std::string& FormatValueUp() const { return formatValueUp; }
    const std::string& FormatValueDown() const { return formatValueDown; }
    const std::string& FormatMinMax() const { return formatMinMax; }
    const std::string& FormatGuiValueSprite() const { return formatGuiValueSprite; }
    const std::string& FormatProgressRequirement() const { return formatProgressRequirement; }
    const std::string& FormatProgressHardRequirement() const { return formatProgressHardRequirement; }
    const std::string& FormatProgressSuperRequirement() const { return formatProgressSuperRequirement; }
    // The time formats have no static form, so a caller needs the asset itself, then looks the key
    // up in the language table and fills in the numbers.
    const std::string& FormatTimeDays() const { return formatTimeDays; }
    const std::string& FormatTimeDaysHours() const { return formatTimeDaysHours; }
    const std::string& FormatTimeDaysHoursMinutes() const { return formatTimeDaysHoursMinutes; }
    const std::string& FormatTimeHours() const { return formatTimeHours; }
    const std::string& FormatTimeHoursMinutes() const { return formatTimeHoursMinutes; }
    const std::string& FormatTimeHoursMinutesSeconds() const { return formatTimeHoursMinutesSeconds; }
    const std::string& FormatTimeMinutes() const { return formatTimeMinutes; }
    const std::string& FormatTimeMinutesSeconds() const { return formatTimeMinutesSeconds; }
    const std::string& FormatTimeSeconds() const { return formatTimeSeconds; }
    const std::string& FormatTimeMonthYear() const { return formatTimeMonthYear; }
    const std::string& PopupVictoryFormatAdsTurns() const { return popupVictoryFormatAdsTurns; }
    // Returns buttonPlayLocale, the one property in this group not named after its field.
    const std::string& ButtonPlay() const { return buttonPlayLocale; }
    const std::string& PushReturnHeader() const { return pushReturnHeader; }
    const std::string& PushReturnDescription() const { return pushReturnDescription; }
    const std::string& PushAwayBackHeader() const { return pushAwayBackHeader; }
    const std::string& PushAwayBackDescription() const { return pushAwayBackDescription; }
    const std::string& PushDailyHeader() const { return pushDailyHeader; }
    const std::string& PushDailyDescription() const { return pushDailyDescription; }
    const std::string& PushDailyQuestsHeader() const { return pushDailyQuestsHeader; }
    const std::string& PushDailyQuestsDescription() const { return pushDailyQuestsDescription; }
    const std::string& PushWheelHeader() const { return pushWheelHeader; }
    const std::string& PushWheelDescription() const { return pushWheelDescription; }
    const std::string& PushGiftStoreHeader() const { return pushGiftStoreHeader; }
    const std::string& PushGiftStoreDescription() const { return pushGiftStoreDescription; }
    const std::string& PushMonthlyChallengesHeader() const { return pushMonthlyChallengesHeader; }
    const std::string& PushMonthlyChallengesDescription() const { return pushMonthlyChallengesDescription; }
    const std::string& PushRaceHeader() const { return pushRaceHeader; }
    const std::string& PushRaceDescription() const { return pushRaceDescription; }
    const std::string& PushLeaderboardHeader() const { return pushLeaderboardHeader; }
    const std::string& PushLeaderboardDescription() const { return pushLeaderboardDescription; }
    // The key of month 1..12; another month logs a warning and gives the empty text.
    std::string MonthLocale(int32_t month) const;
    // Uses the monthsShort list and its own length, so it can refuse a month that MonthLocale
    // accepts when the asset gives lists of different sizes.
    std::string MonthLocaleShort(int32_t month) const;

    // Texts of the current language.
    static std::string AlertPurchaseResultTrue();
    // The text is resolved at the time of the call and returned as a copy. A caller that keeps it
    // across a language change goes on showing the old language until it asks again.
    static std::string AlertPurchaseResultFalse();
    static std::string AlertRewardResultTrue();
    static std::string AlertRewardResultFalse();
    static std::string AlertRewardAgeRestricted();
    static std::string AlertAdsNotLoaded();
    static std::string AlertBankNotEnough();
    static std::string AlertPurchaseNotAvailable();
    static std::string AlertGarageNeedMinVehicles();
    static std::string LeaderboardUser();
    // The league's name; the undefined marker for a value that is no league or without the asset.
    static std::string LocaleLeague(LeagueType type);
    static std::string LocaleButtonOpen();
    // Reads localeVehicleLocked.
    static std::string NameVehicleLocked();
    // Gives the format text as it stands in the language table; putting values into it is left to
    // the caller.
    static std::string FormatVehiclesEquipped();
    static std::string RequirementVehicleLevel();
    // Reads localeVehicleRequireEvent, so the asset says Event where this accessor says Season.
    static std::string RequirementVehicleSeason();
    static std::string RequirementVehicleBundle();
    static std::string RequirementVehicleMonthly();
    static std::string RequirementVehicleHardmode();
    static std::string RequirementVehicleDaily();
    // Reads localeVehicleLeaderboard, whose name lacks the Require part that most of its
    // neighbours have.
    static std::string RequirementVehicleLeaderboard();
    // Reads localeVehicleComingSoon.
    static std::string RequirementVehicleSoon();
    static std::string RequirementConditionHardmodeBasic();
    static std::string RequirementConditionHardmodeSuper();
    // Reads localeOpensSoon.
    static std::string TextOpensSoon();
    // Already filled with the level count; the empty text without the asset.
    static std::string HardmodeLevelsToNextPack(int32_t levels);
    static std::string GuiPlayerProfileMessageShare();
    // Reads guiPopupLuckyBoxButtonClaimMultiply, the same words in another order.
    static std::string GuiPopupLuckyBoxMultiplyClaimButton();
    // A resolved text, unlike LocaleButtonRetry further down, which returns a key. Swapping the
    // two would show a raw key on the button or look up a text as if it were a key.
    static std::string LocaleButtonRetryCountdown();
    static std::string LocaleButtonReviveFireTruck();
    // Returned without values filled in, in contrast to HardmodeLevelsToNextPack.
    static std::string FormatAdditionalLives();
    static std::string LocaleTrainMoveWarning();
    static std::string LocaleSirenOnRailWarning();
    static std::string LocaleTrainTouchWarning();
    static std::string LocaleStageVehicleTouchedWarning();
    static std::string GuiScreenChallengesMonthlyLevel();
    static std::string GUIPopupAppUpdateInfoHeader();
    static std::string GUIPopupAppUpdateInfoSubHeader();
    static std::string GUIPopupAppUpdateInfoMessage();
    static std::string GUIPopupAppUpdateAvailableHeader();
    static std::string GUIPopupAppUpdateAvailableMessage();
    static std::string GUIPopupAppUpdateAvailableButton();

    // Keys unresolved.
    // The currency's name key; the empty text for another type and without the asset (where the
    // engine's reader answers no string: a caller showing it gets an empty text, not a failure).
    static std::string LocaleMoney(MoneyType type);
    // The Locale ending marks this as a key: the caller resolves it, and can do so again when the
    // language changes.
    static std::string GuiPopupMeetTrafficlightDescriptionMovesLocale();
    static std::string GuiPopupMeetTruckmixerDescriptionMovesLocale();
    // Nothing in the name shows that this is a key, as the similarly named LocaleButtonOpen
    // returns a finished text.
    static std::string LocaleButtonRetry();

    // The registered asset's key of the field, the empty text without the asset.
    static std::string StringValue(Field field);
    // The current language's text of that key, the undefined marker when it is empty or missing.
    static std::string LocaleValue(Field field);

private:
    using Months = std::vector<std::string> LocalisationSettings::*;
    // Shared by MonthLocale and MonthLocaleShort; field selects the list, and the range check uses
    // that list's length.
    std::string MonthValue(Months field, int32_t month) const;
};
