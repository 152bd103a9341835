/*
 * Takes a won level from the counting of its bank to the hiding of the layer.
 * InitiateSequenceVictory builds the bank, shows the layer and opens a popup from the layer's
 * callback; PreparePopup then gives that popup the bank and the steps for the pay, the first
 * interstitial and the end. If the popup cannot be shown, ClaimWithoutPopup does the pay and the
 * transition itself. With a flow controller both routes hand it AfterVictory, which plays the
 * second interstitial, updates the Ondrel progress and hides the layer before the flow goes on.
 */
#include "Assets/Scripts/GUI/GUIVictoryLayer.h"

#include <typeindex>
#include <utility>
#include <vector>

#include "Assets/Packages/Ondrel/OndrelManagerProject.h"
#include "Assets/Scripts/Analytics/AnalyticsManager.h"
#include "Assets/Scripts/Board/Level.h"
#include "Assets/Scripts/Board/Kinds/LevelType.h"
#include "Assets/Scripts/Board/ProfileLevel.h"
#include "Assets/Scripts/Features/ProfileHardmode.h"
#include "Assets/Scripts/Features/ProfileLeaderboard.h"
#include "Assets/Scripts/Features/ProfileMonthly.h"
#include "Assets/Scripts/Features/ProfileSeasons.h"
#include "Assets/Scripts/Flow/GUISettings.h"
#include "Assets/Scripts/GUI/GUIPopupVictoryBoardNew.h"
#include "Assets/Scripts/GUI/GUIPopupVictoryMechanicPreview.h"
#include "Assets/Scripts/GUI/GUIProfileLayer.h"
#include "Assets/Scripts/GUI/IPopupVictory.h"
#include "Assets/Scripts/Profile/ProfileBoost.h"
#include "Assets/Scripts/Profile/ProfileFeaturePreview.h"
#include "Assets/Scripts/Profile/Manager/ProfileManager.h"
#include "Assets/Scripts/Profile/ProfileStore.h"
#include "Assets/Scripts/Profile/VictoryPopupTypeExtension.h"
#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Launcher/GameLauncher.h"
#include "Runtime/Engine/Launcher/GameLauncherAbstractManager.h"

using namespace Quorvik::Engine;
using Profile::Segment::ProfileFeaturePreview;

namespace {

// Wraps a single amount of one money type as a cost. The amount has to fit in 32 bits, because the
// cast keeps no more.
CostValue Amount(MoneyType type, int64_t amount) {
    return CostValue::New({MoneyValue::New(type, static_cast<int32_t>(amount))});
}

// The victory popups by class name; missing tells the caller the popup is not registered.
template <class T>
void ShowPopup(const GUIPopup::Handler& prepare, const GUIPopup::Action& missing) {
    // The type index and the cast test both stand for T. The last handler receives the popup that
    // was shown; null means there is none, and that is the case in which `missing` runs.
    GUIPopup::Show(std::type_index(typeid(T)), [](GUIPopup* popup) { return dynamic_cast<T*>(popup) != nullptr; },
                   Dev::TypeName(typeid(T)), prepare, [missing](GUIPopup* shown) {
                       if (shown == nullptr && missing) missing();
                   });
}

// Every type the settings may name resolves to one of these popups.
void ShowVictory(const std::string& name, const GUIPopup::Handler& prepare, const GUIPopup::Action& missing) {
    if (name == GUIPopupVictoryBoardNew::Sender) {
        ShowPopup<GUIPopupVictoryBoardNew>(prepare, missing);
        return;
    }
    // An unknown name is logged and then treated like an unregistered popup, so the caller's
    // fallback still claims the victory.
    if (auto* log = Dev::Log()) log->Error(GUIVictoryLayer::Sender, "Check logic, doesn't exist " + name);
    if (missing) missing();
}

}  // namespace

void GUIVictoryLayer::ShowLayer(Action callback) { GUILayer::ShowLayer(std::move(callback)); }
void GUIVictoryLayer::HideLayer(Action callback) { GUILayer::HideLayer(std::move(callback)); }

void GUIVictoryLayer::InitiateSequenceVictory(Level& level) {
    ProfileLevel* profile = level.RuntimeProfile();
    // A level without a runtime profile ends like a refused start: the error is logged and no
    // layer is shown.
    if (profile == nullptr || !InitiateSequenceVictory(*profile))
        if (auto* log = Dev::Log()) log->Error(Sender, "Check logic, victory not started");
}

bool GUIVictoryLayer::InitiateSequenceVictory(ProfileLevel& level) {
    GUIVictoryLayer* layer = nullptr;
    GUIProfileLayer* flow = nullptr;
    // These checks stand before the bank and the layer, so a refusal has nothing to undo.
    if (!TryLayer(layer) || !TryLayer(flow)) return false;
    ProfileFeaturePreview* preview = ::ProfileManager::Segment<ProfileFeaturePreview>();
    if (preview == nullptr) return false;
    // The mechanic preview replaces the usual victory popup on progress levels alone; other level
    // types get the popup from the settings even while a preview is active.
    const bool mechanic = preview->IsMechanicPreviewActive() && level.Type() == LevelType::Progress;
    const std::string type = mechanic ? std::string() : TypeVictory();
    // The bank is taken now, before anything of the victory is granted.
    const VictoryBank bank = ConstructBank(&level);
    // Everything is captured by copy, since the callback may run after this function has returned
    // and must not depend on `level` still being there.
    GUILayer::Show<GUIVictoryLayer>([mechanic, type, bank] {
        const GUIPopup::Handler prepare = [bank](GUIPopup* popup) { PreparePopup(popup, bank); };
        // Without its popup the victory is still banked and the level still left.
        const GUIPopup::Action missing = [bank] { ClaimWithoutPopup(bank); };
        if (mechanic)
            ShowPopup<GUIPopupVictoryMechanicPreview>(prepare, missing);
        else
            ShowVictory(type, prepare, missing);
    });
    return true;
}

std::string GUIVictoryLayer::TypeVictory() { return VictoryPopupTypeExtension::ExtTypeName(ProgressSettings::VictoryPopup()); }

void GUIVictoryLayer::PreparePopup(GUIPopup* popup, const VictoryBank& bank) {
    auto* victory = dynamic_cast<IPopupVictory*>(popup);
    if (victory == nullptr) return;
    victory->Prepare(bank);
    // The steps ask for the flow controller when they run instead of keeping a pointer from the
    // preparation, because the player may take a long time to reach them.
    victory->OnReadyReward([](const VictoryBank& claimed) {
        if (GUIProfileLayer* flow = GUIProfileLayer::Instance()) Pay(*flow, claimed);
    });
    // No callback is passed, so nothing here waits for this interstitial to end.
    victory->WaitPrepare([](const VictoryBank&) { InterstitialBeforeVictory(GUIProfileLayer::Instance(), nullptr); });
    victory->WaitSequence([](const VictoryBank& claimed) {
        GUIProfileLayer* flow = GUIProfileLayer::Instance();
        if (flow == nullptr) {
            // Nothing can move on: the layer goes so the interface is not left blocked.
            if (auto* log = Dev::Log()) log->Error(Sender, "Check logic, no flow controller for the victory");
            GUILayer::Hide<GUIVictoryLayer>();
            return;
        }
        // The flow controller gets AfterVictory as a step and passes in `next`, its own
        // continuation, which has to be called for the flow to move on.
        flow->InitiateVictory(claimed, [](std::function<void()> next) { AfterVictory(std::move(next)); });
    });
}

// Does in one go what the popup would have spread over its steps: the pay, then the transition.
// The interstitial before the victory is left out, as it belongs to the popup. Without a flow
// controller nothing is paid and the layer is just hidden.
void GUIVictoryLayer::ClaimWithoutPopup(const VictoryBank& bank) {
    GUIProfileLayer* flow = GUIProfileLayer::Instance();
    if (flow == nullptr) {
        GUILayer::Hide<GUIVictoryLayer>();
        return;
    }
    Pay(*flow, bank);
    flow->InitiateVictory(bank, [](std::function<void()> next) { AfterVictory(std::move(next)); });
}

void GUIVictoryLayer::Pay(GUIProfileLayer& flow, const VictoryBank& bank) {
    // A stop between the pay and the booking must keep neither, or the replay pays again.
    if (auto* profiles = GameLauncher::Manager<::ProfileManager>()) profiles->HoldSaves();
    // The hold has to be in place before the reward, since a save made while rewarding would store
    // the pay without its level.
    flow.VictoryBankReward(bank);
}

// The order is interstitial, Ondrel progress, hide, `next`. Interstitial runs its callback even
// when no ad is shown, so a disabled or unloaded ad does not stop the chain. `next` travels as the
// callback of the hide, not as a direct call, so the flow goes on from there.
void GUIVictoryLayer::AfterVictory(std::function<void()> next) {
    InterstitialAfterVictory(GUIProfileLayer::Instance(), [next = std::move(next)] {
        UpdateOndrelGameProgress();
        GUILayer::Hide<GUIVictoryLayer>([next] {
            if (next) next();
        });
    });
}

// Joins the balance before the win, the win's reward and the analytics event. A null level counts
// as a progress level for the event and earns zero, while the balance is still filled in. Without
// a flow controller the result is the empty bank.
VictoryBank GUIVictoryLayer::ConstructBank(const ProfileLevel* level) {
    const GUIProfileLayer* flow = GUIProfileLayer::Instance();
    if (flow == nullptr) return VictoryBank::None;
    const LevelType type = level ? level->Type() : LevelType::Progress;
    return VictoryBank::NewReward(BankValue(flow), LevelRewards(level),
                                  ::AnalyticsManager::EventGainVictory(AnalyticsManagerExtension::ExtAnalytics(type)));
}

// The flow controller's balance plus the season progress as season money. A null flow starts from
// zero, and unlike in LevelRewards the season does not have to be available.
CostValue GUIVictoryLayer::BankValue(const GUIProfileLayer* flow) {
    CostValue bank = flow ? flow->BankValue() : CostValue::Zero({});
    ProfileSeason* season = nullptr;
    if (auto* seasons = ::ProfileManager::Segment<ProfileSeasons>(); seasons != nullptr && seasons->Season(season) && season)
        bank = bank + Amount(MoneyType::Season, season->progress);
    return bank;
}

// Starts from the level's own money and adds the extras of each feature that applies. A feature
// whose section or entry is not found leaves out its own part and does not affect the others.
CostValue GUIVictoryLayer::LevelRewards(const ProfileLevel* level) {
    if (level == nullptr) return CostValue::Zero({});
    CostValue reward = level->Money();
    const LevelType type = level->Type();
    // The entry's own reward and the fixed amount from the settings are added together, so a level
    // without a monthly entry gets neither. Hard mode below works the same way.
    if (type == LevelType::Monthly) {
        ProfileMonthlyProgressLevel* monthly = nullptr;
        if (auto* section = ::ProfileManager::Segment<ProfileMonthly>();
            section != nullptr && section->TryLevel(level->Number(), monthly) && monthly)
            reward = reward + monthly->ValueReward() + Amount(MoneyType::Monthly, GUISettings::MonthlyChallengeGameReward());
    }
    if (LevelTypeExtension::IsHardmode(type)) {
        ProfileHardmodeLevel* hardmode = nullptr;
        if (auto* section = ::ProfileManager::Segment<ProfileHardmode>();
            section != nullptr && section->TryLevel(type, level->Number(), hardmode) && hardmode)
            reward = reward + hardmode->ValueReward() + Amount(MoneyType::Hard, GUISettings::HardModeGameReward());
    }
    // Cups count while a board is both available and active; otherwise the level's cups are left
    // out of the reward.
    if (auto* leaderboard = ::ProfileManager::Segment<ProfileLeaderboard>()) {
        std::shared_ptr<ScoreBoard> board;
        TimeTable table;
        if (leaderboard->AvailableBoard(board) && board && board->IsActive(table)) reward = reward + level->Cups();
    }
    ProfileSeason* season = nullptr;
    if (auto* seasons = ::ProfileManager::Segment<ProfileSeasons>();
        seasons != nullptr && seasons->Season(season) && season && season->IsAvailable()) {
        CostValue points = level->Season();
        ProfileBoost* boost = nullptr;
        // The boost's value is the extra on top, not the whole factor: 10 points with a value of 1
        // become 20, with a value of 2 they become 30.
        if (auto* store = ::ProfileManager::Segment<ProfileStore>();
            store != nullptr && store->TryBoost(BoostType::SeasonReward, boost) && boost && boost->IsActive())
            points = points + points * boost->Value();
        reward = reward + points;
    }
    return reward;
}

// Lets the callback run on every path: from the watch handler when an ad is loaded, whatever its
// result, and at once when the placement is disabled, the flow is null or no ad is ready.
void GUIVictoryLayer::Interstitial(GUIProfileLayer* flow, bool enabled, const std::string& placement, Action callback) {
    GUIProfileLayer::InterReport report;
    if (enabled && flow != nullptr) {
        flow->AvailableInterstitial(report);
        if (report.loaded) {
            flow->WatchInterstitial(placement, [callback = std::move(callback)](bool) {
                if (callback) callback();
            });
            // The callback has been moved into the handler above, so the call at the end must not
            // be reached from here.
            return;
        }
    }
    if (callback) callback();
}

void GUIVictoryLayer::InterstitialBeforeVictory(GUIProfileLayer* flow, Action callback) {
    Interstitial(flow, ::ProfileManager::InterstitialConfig().interBeforeVictory,
                 AnalyticsSettings::PlacementInterBeforeVictory(), std::move(callback));
}

void GUIVictoryLayer::InterstitialAfterVictory(GUIProfileLayer* flow, Action callback) {
    Interstitial(flow, ::ProfileManager::InterstitialConfig().interAfterVictory, AnalyticsSettings::PlacementInterVictory(),
                 std::move(callback));
}

void GUIVictoryLayer::UpdateOndrelGameProgress() {
    // Without the Ondrel manager the progress update is skipped and the victory goes on.
    if (auto* ondrel = GameLauncher::Manager<OndrelManagerProject>()) ondrel->UpdateGameProgress();
}
