/*
 * Runs the type registrations of the game's settings, the colourise presets and the third-party
 * packages as one chain, and remembers the joint result. The calls are joined with &&, so they run
 * in the written order and the first one that returns false ends the chain. The caller then gets
 * false and has no word of which call failed. A new settings class has to be added to this chain
 * by hand to be registered with the others.
 */
#include "Assets/Scripts/GameSettings.h"

#include "Assets/Packages/Adjust/Runtime/AdjustBundle.h"
#include "Assets/Packages/Ondrel/OndrelBundle.h"
#include "Assets/Packages/Ondrel/OndrelMediationAppLovin.h"
#include "Assets/Packages/Ondrel/OndrelSettings.h"
#include "Assets/Packages/Adjust/Runtime/AdjustSetting.h"
#include "Assets/Packages/Zendesk/Runtime/ZendeskSetting.h"
#include "Assets/Packages/Firebase/Runtime/FirebaseBundle.h"
#include "Assets/Packages/Firebase/Runtime/FirebaseSetting.h"
#include "Assets/Packages/Pelvane/Runtime/PelvaneBundle.h"
#include "Assets/Packages/Pelvane/Runtime/PelvaneSetting.h"
#include "Assets/Scripts/Board/Settings/BuilderSettings.h"
#include "Assets/Scripts/Board/Settings/ProgressSettings.h"
#include "Assets/Scripts/Board/TutorialBlockTrevalo.h"
#include "Assets/Scripts/Features/BotsSettings.h"
#include "Assets/Scripts/Features/GiftsSettings.h"
#include "Assets/Scripts/Features/HardmodeSettings.h"
#include "Assets/Scripts/Features/LeaderboardSettings.h"
#include "Assets/Scripts/Features/MonthlySettings.h"
#include "Assets/Scripts/Features/RaceSettings.h"
#include "Assets/Scripts/Features/SeasonsSettings.h"
#include "Assets/Scripts/Features/TasksSettings.h"
#include "Assets/Scripts/Features/WheelSettings.h"
#include "Assets/Scripts/Flow/GUISettings.h"
#include "Assets/Scripts/Flow/LocalisationSettings.h"
#include "Assets/Scripts/GUI/Colorize/ColorizeUIEffect.h"
#include "Assets/Scripts/Profile/Settings/AdsSettings.h"
#include "Assets/Scripts/Profile/Settings/AudioSettings.h"
#include "Assets/Scripts/Profile/DataTrevalo.h"
#include "Assets/Scripts/Profile/Settings/GarageSettings.h"
#include "Assets/Scripts/Profile/Settings/MailboxSettings.h"
#include "Assets/Scripts/Profile/Settings/MigrateSetting.h"
#include "Assets/Scripts/Profile/Settings/ProfileSettings.h"
#include "Assets/Scripts/Profile/Settings/StoreSettings.h"
#include "Runtime/Engine/GUI/Colorize/ColorizeAssets.h"
#include "Runtime/Engine/Tutorial/TutorialSettings.h"

// May be called from several places and more than once; calls after the first cost no more than
// reading the stored result.
bool GameSettings::RegisterTypes() {
    // A static local is initialised once, and C++ makes threads that arrive during the first call
    // wait for it, so the registrations run a single time. A false result is kept too: later calls
    // return it without trying again.
    static const bool once = [] {
        // Evaluation goes from left to right: if AudioSettings returned false, MailboxSettings and
        // everything after it would stay unregistered, while BuilderSettings up to AdsSettings
        // would already be in place. Nothing is rolled back in that case. An entry added at the
        // end therefore runs only when all the ones before it succeeded.
        return BuilderSettings::RegisterTypes() && ProgressSettings::RegisterTypes() && MigrateSetting::RegisterTypes() &&
               AdsSettings::RegisterTypes() && AudioSettings::RegisterTypes() &&
               MailboxSettings::RegisterTypes() && ProfileSettings::RegisterTypes() && LocalisationSettings::RegisterTypes() &&
               GUISettings::RegisterTypes() &&
               // The colourise presets the interface loads, the engine's kinds and the game's.
               Quorvik::Engine::ColorizeAssets::Register() && GUI::Colorize::ColorizeUIEffect::Register() &&
               GarageSettings::RegisterTypes() &&
               StoreSettings::RegisterTypes() &&
               GiftsSettings::RegisterTypes() && MonthlySettings::RegisterTypes() && WheelSettings::RegisterTypes() &&
               TasksSettings::RegisterTypes() && HardmodeSettings::RegisterTypes() &&
               BotsSettings::RegisterTypes() && LeaderboardSettings::RegisterTypes() && RaceSettings::RegisterTypes() && SeasonsSettings::RegisterTypes() &&
               Quorvik::Engine::TutorialSettings::RegisterTypes() && TutorialBlockTrevalo::RegisterTypes() &&
               DataTrevalo::RegisterTypes() &&
               Quorvik::Third::PelvaneSetting::RegisterTypes() && Quorvik::Third::AdjustSetting::RegisterTypes() && Quorvik::Third::AdjustBundle::Register() &&
               Quorvik::Third::ZendeskSetting::RegisterTypes() && Quorvik::Third::PelvaneBundle::Register() &&
               Quorvik::Third::FirebaseSetting::RegisterTypes() && Quorvik::Third::FirebaseBundle::Register() &&
               Quorvik::Third::OndrelSettings::RegisterTypes() && Quorvik::Third::OndrelMediationAppLovin::RegisterTypes() &&
               Quorvik::Third::OndrelBundle::Register() && Quorvik::Third::OndrelEditor::Register();
    }();
    return once;
}
