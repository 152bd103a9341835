/*
 * Fixed texts for the screen names of analytics events, kept as compile-time constants so that
 * callers share one spelling; the class holds no state and has no behaviour.
 */
#pragma once

namespace Pelvane::Analytics {

// The screen names of screen events.
class ScreenNames {
public:
    static constexpr const char* Game = "Game_Screen";
    static constexpr const char* AppStart = "App_Start";
    static constexpr const char* Splash = "Splash_Screen";
    static constexpr const char* GameStart = "Game_Start";
    // The text is Game_End, without the word screen. AppsFlyerManager::ProcessEvent compares an
    // event's name, not its screen name, with its own literal of the same spelling, so changing
    // this constant does not change what that method matches.
    static constexpr const char* GameEndScreen = "Game_End";
    static constexpr const char* DailyChallengeCalendar = "Daily_Challenge_Calendar";
    static constexpr const char* Notification = "Notification";
    static constexpr const char* Settings = "Settings";
    static constexpr const char* Tutorial = "Tutorial";
    static constexpr const char* TutorialPowerUp = "Tutorial_Power_Up";
    // Identifier and text differ here, as they do for LanguagePopup (Language_Menu) and
    // ProgressionEventMap (Map), so look recorded events up by the text.
    static constexpr const char* Stats = "Statistics";
    static constexpr const char* DailyChallengeTasks = "Daily_Challenge_Tasks";
    static constexpr const char* Lobby = "Lobby";
    static constexpr const char* GameInsights = "Game_Insights";
    static constexpr const char* LanguagePopup = "Language_Menu";
    static constexpr const char* DailyChallengeTutorial = "Daily_Challenge_Tutorial";
    static constexpr const char* IAPStore = "IAP_Store";
    static constexpr const char* ProgressionEventMap = "Map";
    static constexpr const char* AwardCollection = "Award_Collection";
    static constexpr const char* GameReset = "Game_Reset";
    static constexpr const char* GameEndOptions = "Game_End_Options";
    static constexpr const char* DailyBonus = "Daily_Bonus";
    static constexpr const char* ChooseLevel = "Choose_Level";
    static constexpr const char* NotEnoughVC = "Not_Enough_VC";
    static constexpr const char* UnlockPopup = "Unlock_Popup";
    // This text is also the beginning of the calendar, tasks and tutorial texts above, so compare
    // whole strings, not prefixes.
    static constexpr const char* DailyChallenge = "Daily_Challenge";
    static constexpr const char* Tasks = "Tasks";
    static constexpr const char* Customisation = "Customisation";
    static constexpr const char* GDPR = "GDPR";
    static constexpr const char* IDFA = "IDFA";
    static constexpr const char* AllowNotifications = "Allow_Notifications";
    static constexpr const char* RateUs = "Rate_Us";
};

}  // namespace Pelvane::Analytics
