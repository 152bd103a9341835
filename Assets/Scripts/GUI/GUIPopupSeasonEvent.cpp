/*
 * Fills the season window from the profile's season section and switches between its board and
 * goals views. The fill methods reduce the section to the open season through Open; a null section
 * blanks or hides their part, which is how HidePopup resets the window. Tab handlers go on before
 * the base show begins and the rest once it reports back; both sets come off when hiding begins.
 * Handlers hold a Ref to the popup and look the section up again instead of keeping it. A claim or
 * an info tap closes the window first and continues from the close callback.
 */
#include "Assets/Scripts/GUI/GUIPopupSeasonEvent.h"

#include "Assets/Scripts/Features/ProfileSeasons.h"
#include "Assets/Scripts/Flow/FormatUtils.h"
#include "Assets/Scripts/GUI/GUIFormattedText.h"
#include "Assets/Scripts/GUI/GUILeaderboardSeasonItem.h"
#include "Assets/Scripts/GUI/GUIPopupInfoSeasonEvent.h"
#include "Assets/Scripts/GUI/GUIProfileLayer.h"
#include "Assets/Scripts/GUI/GUISeasonEventItem.h"
#include "Assets/Scripts/Profile/Manager/ProfileManager.h"
#include "Vantor/Core/SceneObject.h"

using namespace Quorvik::Engine;

namespace {

// Null stands both for a missing section and for a Season call that returns false, so callers need
// a single check.
ProfileSeason* Open(ProfileSeasons* section) {
    ProfileSeason* season = nullptr;
    return section != nullptr && section->Season(season) ? season : nullptr;
}

void ShowGroup(Vantor::CanvasGroup* group, bool visible) { GUIExtensions::GuiVisible(group, visible); }

// Adds the handler and returns the closure that takes it off again. The event is captured by
// reference, so it must outlive that closure; the callers pass events reached through a class
// name, not ones held by a widget.
template <class E, class F>
std::function<void()> Hold(E& event, F handler) {
    Vantor::EventHandle handle = event.Add(std::move(handler));
    return [&event, handle] { event.Remove(handle); };
}

}  // namespace

GUIPopupSeasonEvent::~GUIPopupSeasonEvent() { Unsubscribe(true); }

// The show callback passes false because the tab handlers are attached before it runs and must
// survive it.
void GUIPopupSeasonEvent::Unsubscribe(bool tabs) {
    // The list is emptied before its removers run, so a second call finds nothing left to remove
    // and a remover that led back here would not disturb this loop.
    for (auto& remove : std::exchange(removers, {}))
        if (remove) remove();
    if (!tabs) return;
    for (auto& remove : std::exchange(tabRemovers, {}))
        if (remove) remove();
}

void GUIPopupSeasonEvent::ShowPopup(Action callback) {
    auto* section = ::ProfileManager::Segment<ProfileSeasons>();
    SetupHeader(section);
    SetupHeaderBar(section);
    SetupTabs(section);
    // Handlers from an earlier show are taken off before the loop adds new ones, otherwise one tab
    // change would fill the view twice.
    Unsubscribe(true);
    Vantor::Ref<GUIPopupSeasonEvent> self(this);
    for (auto [tab, side] : {std::pair{tabBoard.get(), false}, std::pair{tabGoals.get(), true}}) {
        if (tab == nullptr) continue;
        const bool goals = side;
        Vantor::Ref<GUITabButton> held(tab);
        Vantor::EventHandle handle = tab->OnChange.Add([self, goals](GUITabButton*) {
            GUIPopupSeasonEvent* popup = self.get();
            if (popup == nullptr) return;
            auto* seasons = ::ProfileManager::Segment<ProfileSeasons>();
            goals ? popup->OpenTabGoals(seasons) : popup->OpenTabBoards(seasons);
        });
        // The remover keeps a Ref to the button rather than a bare pointer, so it does nothing
        // once the button is gone.
        tabRemovers.push_back([held, handle] {
            if (GUITabButton* live = held.get()) live->OnChange.Remove(handle);
        });
    }
    GUIAbstractPopup::ShowPopup([self, callback = std::move(callback)] {
        if (GUIPopupSeasonEvent* popup = self.get()) {
            // Clears what an earlier show may have left in the other list, while the tab handlers
            // added above stay.
            popup->Unsubscribe(false);
            if (GUIButton* info = popup->buttonInfo.get()) {
                Vantor::Ref<GUIButton> held(info);
                Vantor::EventHandle handle = info->OnClick.Add([self](Vantor::PointerEventData*) {
                    if (GUIPopupSeasonEvent* live = self.get()) live->ButtonInfo_OnClick();
                });
                popup->removers.push_back([held, handle] {
                    if (GUIButton* live = held.get()) live->OnClick.Remove(handle);
                });
            }
            popup->removers.push_back(Hold(GUISeasonEventItem::OnClaim, [self](GUISeasonEventItem* row, ProfileSeasonGoal* goal) {
                if (GUIPopupSeasonEvent* live = self.get()) live->GUISeasonEventItem_OnClaim(row, goal);
            }));
            // A season that opens or closes under the shown window refreshes the bar. The season
            // passed in is ignored; the section is asked again.
            const auto header = [self](ProfileSeason*) {
                if (GUIPopupSeasonEvent* live = self.get()) live->SetupHeaderBar(::ProfileManager::Segment<ProfileSeasons>());
            };
            popup->removers.push_back(Hold(ProfileSeason::OnOpen, header));
            popup->removers.push_back(Hold(ProfileSeason::OnClose, header));
            popup->SetupTabs(::ProfileManager::Segment<ProfileSeasons>());
        }
        if (callback) callback();
    });
}

void GUIPopupSeasonEvent::HidePopup(Action callback) {
    // Handlers go before the hide starts, so a tap while the popup is leaving cannot refill a view
    // or begin a claim.
    Unsubscribe(true);
    Vantor::Ref<GUIPopupSeasonEvent> self(this);
    GUIAbstractPopup::HidePopup([self, callback = std::move(callback)] {
        if (GUIPopupSeasonEvent* popup = self.get()) {
            if (GUIButton* info = popup->buttonInfo.get()) info->sceneObject()->SetActive(true);
            // Null sections run the same fill methods in reverse: the timer text is emptied, both
            // scrolls drop to zero items and the four groups are hidden.
            popup->SetupHeader(nullptr);
            if (GUIFeatureSeasonBar* bar = popup->seasonBar.get()) bar->sceneObject()->SetActive(false);
            popup->SetupTabs(nullptr);
        }
        if (callback) callback();
    });
}

void GUIPopupSeasonEvent::SetupHeader(ProfileSeasons* section) {
    GUIText* text = textTimer.get();
    if (text == nullptr) return;
    ProfileSeason* season = Open(section);
    if (season != nullptr)
        GUIFormattedText::Write(text, [left = season->TimeLeft()] { return FormatUtils::Format4DigitTimer(left, true, false); });
    else
        text->Text(std::string());
}

void GUIPopupSeasonEvent::SetupHeaderBar(ProfileSeasons* section) {
    GUIFeatureSeasonBar* bar = seasonBar.get();
    if (bar == nullptr) return;
    ProfileSeason* season = Open(section);
    bar->sceneObject()->SetActive(season != nullptr);
    if (season) bar->UpdateProgress(season->Progress(), season, false);
}

// With a section this lands on the board view; the goals view is reached only through its tab's
// handler.
void GUIPopupSeasonEvent::SetupTabs(ProfileSeasons* section) {
    if (section != nullptr) {
        OpenTabBoards(section);
        return;
    }
    for (GUITabButton* tab : {tabBoard.get(), tabGoals.get()})
        if (tab) tab->Select(false);
    for (GUIScroll* scroll : {scrollBoard.get(), scrollGoals.get()})
        if (scroll) scroll->ShowItemsNow(0);
    for (auto* group : {headerBoard.get(), contentBoard.get(), headerGoals.get(), contentGoals.get()}) ShowGroup(group, false);
}

// The tabs are set before the fill because the fill depends on IsSelected. A missing board tab
// counts as selected, so the board can still show without it. A null section deselects both tabs
// and hides the board groups through the null fill.
void GUIPopupSeasonEvent::OpenTabBoards(ProfileSeasons* section) {
    const bool on = section != nullptr;
    if (GUITabButton* tab = tabBoard.get()) tab->Select(on);
    if (GUITabButton* tab = tabGoals.get()) tab->Select(false);
    ShowGroup(headerGoals.get(), false);
    ShowGroup(contentGoals.get(), false);
    if (on && (tabBoard.get() == nullptr || tabBoard->IsSelected())) SetupTabBoards(section);
    else SetupTabBoards(nullptr);
}

// Mirror of OpenTabBoards: the board groups are hidden here, and the goals groups are shown or
// hidden by SetupTabGoals.
void GUIPopupSeasonEvent::OpenTabGoals(ProfileSeasons* section) {
    const bool on = section != nullptr;
    if (GUITabButton* tab = tabGoals.get()) tab->Select(on);
    if (GUITabButton* tab = tabBoard.get()) tab->Select(false);
    ShowGroup(headerBoard.get(), false);
    ShowGroup(contentBoard.get(), false);
    if (on && (tabGoals.get() == nullptr || tabGoals->IsSelected())) SetupTabGoals(section);
    else SetupTabGoals(nullptr);
}

void GUIPopupSeasonEvent::SetupTabBoards(ProfileSeasons* section) {
    ProfileSeason* season = Open(section);
    const bool on = season != nullptr;
    ShowGroup(headerBoard.get(), on);
    ShowGroup(contentBoard.get(), on);
    GUIScroll* scroll = scrollBoard.get();
    if (!on || scroll == nullptr) return;
    // A season without a board gives no leaders and an empty player id, so the scroll is asked for
    // zero rows and nothing is snapped.
    const auto& board = season->Leaderboard();
    const std::vector<ScoreBoard::Leader> leaders = board ? board->Leaders() : std::vector<ScoreBoard::Leader>{};
    const std::string player = board ? board->Player() : std::string();
    // Stays 0 when no row belongs to the player, and the list then snaps to its first row. With
    // five leaders and the player's uid at index 3, it snaps to item 3.
    int32_t playerIndex = 0;
    for (auto [index, row] : scroll->ShowItems<GUILeaderboardSeasonItem>(static_cast<int32_t>(leaders.size()))) {
        const auto& leader = leaders[static_cast<std::size_t>(index)];
        // The leader's third element may be null, so it is tested before its uid is read.
        const bool isPlayer = std::get<2>(leader) && std::get<2>(leader)->Uid() == player;
        if (isPlayer) playerIndex = index;
        row->Prepare(leader, isPlayer);
    }
    if (!leaders.empty()) scroll->SnapItem(playerIndex, 2);
}

void GUIPopupSeasonEvent::SetupTabGoals(ProfileSeasons* section) {
    ProfileSeason* season = Open(section);
    const bool on = season != nullptr;
    ShowGroup(headerGoals.get(), on);
    ShowGroup(contentGoals.get(), on);
    GUIScroll* scroll = scrollGoals.get();
    if (!on || scroll == nullptr) return;
    // Stays null if the season sets no next goal; no row then matches and the list snaps to index
    // 0. With four goals and the third one next, nextIndex becomes 2.
    ProfileSeasonGoal* next = nullptr;
    season->GoalNextGoal(next);
    // Must stay a reference: the rows receive the addresses of these elements, and the comparison
    // with next is by address. A local copy would match nothing and leave the rows with dangling
    // pointers.
    auto& goals = season->Goals();
    int32_t nextIndex = 0;
    for (auto [index, row] : scroll->ShowItems<GUISeasonEventItem>(static_cast<int32_t>(goals.size()))) {
        ProfileSeasonGoal* goal = &goals[static_cast<std::size_t>(index)];
        if (goal == next) nextIndex = index;
        row->Prepare(season, goal);
    }
    if (!goals.empty()) scroll->SnapItem(nextIndex, 1);
}

void GUIPopupSeasonEvent::GUISeasonEventItem_OnClaim(GUISeasonEventItem*, ProfileSeasonGoal* goal) {
    if (goal == nullptr) return;
    // The goal outlives the popup: it belongs to the section, which the claim looks up again.
    const int32_t number = goal->Number();
    const int32_t target = goal->Target();
    // Number and target are copied out and must both match after the close. A goal with number 3
    // and target 50 is not taken for one with number 3 and target 80. If the season is no longer
    // open or the goal is not listed, nothing is claimed.
    ClosePopup([number, target] {
        GUIProfileLayer* flow = GUIProfileLayer::Instance();
        ProfileSeason* season = Open(::ProfileManager::Segment<ProfileSeasons>());
        if (flow == nullptr || season == nullptr) return;
        for (ProfileSeasonGoal& at : season->Goals())
            if (at.Number() == number && at.Target() == target) {
                flow->ClaimSeasonGoalReward(at, true);
                return;
            }
    });
}

void GUIPopupSeasonEvent::ButtonInfo_OnClick() {
    // The caller's continuation waits for the season popup's last close, after the info.
    Action kept = CallbackHide();
    // Cleared so that the close below does not run the continuation that kept now carries;
    // otherwise the caller would go on while the info popup is opening.
    OnHide(nullptr);
    ClosePopup([kept] {
        // The continuation is handed along the chain: closing the info shows the season popup
        // again, and that popup gets kept as its own hide callback.
        GUIPopup::Show<GUIPopupInfoSeasonEvent>(
            [kept](GUIPopupInfoSeasonEvent* info) {
                info->OnHide([kept] {
                    GUIPopup::Show<GUIPopupSeasonEvent>([kept](GUIPopupSeasonEvent* popup) { popup->OnHide(kept); },
                                                        [kept](GUIPopupSeasonEvent* shown) {
                                                            // When the season popup does not come back, no later
                                                            // close could run the continuation, so it runs here.
                                                            if (shown == nullptr && kept) kept();
                                                        });
                });
            },
            [kept](GUIPopupInfoSeasonEvent* shown) {
                // Same for the info popup: without it there is no hide to wait for.
                if (shown == nullptr && kept) kept();
            });
    });
}
