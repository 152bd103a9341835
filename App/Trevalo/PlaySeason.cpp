/*
 * Prints the season event as text from its views and lets `season claim N` press a goal's claim
 * button. Draw walks the map screen and the event, victory and reward popups, and prints those
 * that are open. Claiming does not touch the profile directly: it finds the goal's row in the open
 * event popup and presses its button through PlayInterface. It therefore depends on the same page,
 * row and cover as a player's tap would.
 */
#include "App/Trevalo/PlaySeason.h"

#include <string>
#include <vector>

#include "App/Trevalo/PlayInterface.h"
#include "App/Trevalo/PlayLeaderboard.h"
#include "App/Trevalo/PlayVerbs.h"
#include "Assets/Scripts/Features/ProfileSeason.h"
#include "Assets/Scripts/GUI/GUIFeatureSeasonButton.h"
#include "Assets/Scripts/GUI/GUILeaderboardSeasonItem.h"
#include "Assets/Scripts/GUI/GUIPopupSeasonEvent.h"
#include "Assets/Scripts/GUI/GUIPopupSeasonEventVictory.h"
#include "Assets/Scripts/GUI/GUIPopupSeasonReward.h"
#include "Assets/Scripts/GUI/GUIScreenMap.h"
#include "Assets/Scripts/GUI/GUISeasonEventItem.h"
#include "Runtime/Engine/GUI/GUIPopup.h"
#include "Runtime/Engine/GUI/GUIScreen.h"
#include "Runtime/Engine/Helpers/StringExtension.h"
#include "Runtime/Engine/Values/EnumUtils.h"
#include "Vantor/Core/SceneObject.h"

namespace Trevalo {
namespace {

using Quorvik::Engine::GUIPopup;
using Quorvik::Engine::GUIText;
using Args = std::vector<std::string>;
using Context = PlayVerbs::Context;

bool Visible(const Vantor::Component* part) { return part != nullptr && part->sceneObject()->activeInHierarchy(); }

std::string Shown(const Vantor::Ref<GUIText>& text) {
    return text.get() != nullptr && Visible(text.get()) ? PlayLeaderboard::Text(text->Text()) : std::string();
}

// Gives the active popup when it is of type T and open, else null, so callers need one test.
template <class T>
T* Open() {
    T* popup = nullptr;
    return GUIPopup::Active(popup) && popup != nullptr && popup->IsOpen() ? popup : nullptr;
}

// "goals 1/3  bar 10/20" of a season bar.
std::string BarLine(const GUIFeatureSeasonBar* bar) {
    // A missing or hidden bar gives an empty string, which callers use to leave out the bar and
    // its spacing.
    if (!Visible(bar)) return std::string();
    std::string line = "goals " + Shown(bar->barText);
    // The casts drop fractions, so a bar partly filled to 10.7 of 20 reads "bar 10/20". Without
    // the fill part, the goals text stands alone.
    if (const auto* fill = bar->bar.get())
        line += "  bar " + std::to_string(static_cast<int32_t>(fill->Value())) + "/" + std::to_string(static_cast<int32_t>(fill->Max()));
    return line;
}

// Joins the visible counters as amount and type with single spaces: "50" of type coins and "2" of
// type tickets give "50 coins 2 tickets". Hidden counters and those without a text are skipped.
std::string Money(const std::vector<Vantor::Ref<GUIMoney>>& counters) {
    std::string line;
    for (const auto& ref : counters) {
        const GUIMoney* money = ref.get();
        if (!Visible(money) || money->text.get() == nullptr) continue;
        line += (line.empty() ? "" : " ") + PlayLeaderboard::Text(money->text->Text()) + " " + money->type;
    }
    return line;
}

void DrawMap(GUIScreenMap& map, std::ostream& out) {
    std::string timer;
    // The season button is one of the map's mixed features, so it is picked out by its type. If
    // more than one is visible, the last one's timer is used.
    for (const auto& ref : map.features)
        if (const auto* button = dynamic_cast<const GUIFeatureSeasonButton*>(ref.get()); Visible(button)) timer = Shown(button->textTimer);
    const std::string bar = BarLine(map.seasonBarProgress.get());
    // The line appears when either part has text, and the two spaces between them only when both
    // do.
    if (!timer.empty() || !bar.empty()) out << "Season  " << timer << (timer.empty() || bar.empty() ? "" : "  ") << bar << "\n";
    if (const GUISeasonCounter* counter = map.seasonEffectCounter.get(); Visible(counter)) {
        const std::string count = Shown(counter->seasonTextCounter);
        out << "Season counter" << (count.empty() ? "" : "  " + count) << "\n";
    }
}

void DrawGoal(const GUISeasonEventItem& row, std::ostream& out) {
    const ProfileSeasonGoal* goal = row.profileGoal;
    // A row with no goal bound to it has nothing to number, so it is skipped without a line.
    if (goal == nullptr) return;
    out << "goal " << goal->Number();
    // These marks are read from separate parts of the row and do not exclude one another, so a
    // goal can read "next" and "claimable" together.
    if (Visible(row.backActive.get())) out << "  next";
    if (Visible(row.iconLocked.get())) out << "  locked";
    if (Visible(row.contentPassed.get())) out << "  claimed";
    if (row.Claimable()) out << "  claimable";
    // Money comes first and a vehicle is joined with " + ", as in "50 coins + vehicle". A reward
    // of just a vehicle has no plus sign. The whole text is dropped below when the row's reward
    // area is hidden.
    std::string reward = Visible(row.guiRewardMoney.get()) ? Money(row.moneyRewards) : std::string();
    if (Visible(row.guiRewardVehicle.get())) reward += (reward.empty() ? "" : " + ") + std::string("vehicle");
    if (!reward.empty() && Visible(row.contentReward.get())) out << "  " << reward;
    out << "\n";
}

void DrawPopup(GUIPopupSeasonEvent& popup, std::ostream& out) {
    out << "Season popup  " << Shown(popup.textTimer);
    const std::string bar = BarLine(popup.seasonBar.get());
    if (!bar.empty()) out << "  " << bar;
    out << "\n";
    // Without a board tab, or with it not selected, the goals tab is the one shown in brackets.
    const bool board = popup.tabBoard.get() && popup.tabBoard->IsSelected();
    out << "Tabs  " << (board ? "[TabBoard]" : "TabBoard") << "  " << (board ? "TabGoals" : "[TabGoals]") << "\n";
    // The selected tab is not enough: the page's group must be opaque too, so rows of a page that
    // is not showing are not printed.
    if (board && Quorvik::Engine::GUIExtensions::GuiOpaque(popup.contentBoard.get()) && popup.scrollBoard.get())
        for (const auto& [index, row] : popup.scrollBoard->ActiveItems<GUILeaderboardSeasonItem>())
            PlayLeaderboard::Row(out, Visible(row->backgroundPlayer.get()), Shown(row->textRank), Shown(row->textName),
                                 Shown(row->textScore), Shown(row->textReward));
    if (!board && Quorvik::Engine::GUIExtensions::GuiOpaque(popup.contentGoals.get()) && popup.scrollGoals.get())
        for (const auto& [index, row] : popup.scrollGoals->ActiveItems<GUISeasonEventItem>()) DrawGoal(*row, out);
}

void DrawVictory(GUIPopupSeasonEventVictory& popup, std::ostream& out) {
    out << "Season result";
    if (const GUILeaderboardSeasonItem* leader = popup.guiLeader.get(); Visible(leader)) out << "  place " << Shown(leader->textRank);
    // The reward is left out when no counter in it is visible, so there is no bare plus sign.
    if (const GUIRewardValue* reward = popup.guiRewardValue.get()) {
        const std::string money = Money(reward->values);
        if (!money.empty()) out << "  +" << money;
    }
    out << "\nBank";
    // Unlike the reward above, the bank counters are not tested for visibility: one that exists
    // and has a text is printed.
    for (const auto& [name, counter] : {std::pair{"coins", popup.guiBankCoins.get()}, std::pair{"tickets", popup.guiBankTickets.get()}})
        if (counter != nullptr && counter->text.get() != nullptr) out << "  " << name << " " << PlayLeaderboard::Text(counter->text->Text());
    out << "\n";
}

void DrawReward(GUIPopupSeasonReward& popup, std::ostream& out) {
    out << "Season reward";
    if (Visible(popup.contentMoney.get()))
        for (const auto& ref : popup.guiMoney)
            if (const GUIRewardMoneyCard* card = ref.get(); Visible(card) && card->textValue.get() && card->textValue->text.get())
                out << "  " << PlayLeaderboard::Text(card->textValue->text->Text()) << " " << Quorvik::Engine::EnumUtils::Name(card->Type());
    if (Visible(popup.contentVehicle.get()))
        for (const auto& ref : popup.guiVehicles)
            if (const GUIVehicleModel* model = ref.get(); Visible(model)) out << "  vehicle " << Quorvik::Engine::EnumUtils::Name(model->Type());
    out << "\n";
}

void Season(const Args& args, Context& context) {
    if (args.size() == 1) {
        PlaySeason::Draw(context.out);
        return;
    }
    int32_t number = 0;
    // The count is tested before args[1] and args[2] are read, and the last test also stores N in
    // number.
    if (args.size() != 3 || args[1] != "claim" || !Quorvik::Engine::StringExtension::ExtTryToInt(args[2], number)) {
        context.out << "Bad season command, use season or season claim N\n";
        return;
    }
    GUIPopupSeasonEvent* popup = Open<GUIPopupSeasonEvent>();
    // A popup still opening or closing is refused like a closed one, before its rows are looked
    // at.
    if (popup == nullptr || popup->InTransition()) {
        context.out << "No season popup open: press FeatureSeason\n";
        return;
    }
    GUISeasonEventItem* found = nullptr;
    // Only rows the scroll holds as active items on a showing goals page can be found. A goal on
    // the hidden page is answered with the hint to press TabGoals.
    if (popup->scrollGoals.get() && Quorvik::Engine::GUIExtensions::GuiOpaque(popup->contentGoals.get()))
        for (const auto& [index, row] : popup->scrollGoals->ActiveItems<GUISeasonEventItem>())
            if (row->profileGoal != nullptr && row->profileGoal->Number() == number) found = row;
    if (found == nullptr) {
        context.out << "No goal " << number << " on the season popup: press TabGoals\n";
        return;
    }
    // Read before the press, since pressing may change the row's state. The button is pressed even
    // when the goal is not claimable, and this flag picks the answer afterwards.
    const bool refused = !found->Claimable();
    std::string covered;
    if (!PlayInterface::Press(found->buttonClaim.get(), &covered)) {
        // Press names the view in the way through covered. An empty name means the button could
        // not be pressed for another reason.
        context.out << "The claim button of goal " << number << (covered.empty() ? " cannot be reached" : " is covered by " + covered)
                    << "\n";
        return;
    }
    context.out << (refused ? "Goal " + std::to_string(number) + " is not claimable\n" : "Claimed goal " + std::to_string(number) + "\n");
    // Runs after the answer is printed and lets the interface settle from the press before the
    // command ends.
    PlayInterface::Settle(context.frames);
}

}  // namespace

void PlaySeason::Draw(std::ostream& out) {
    Quorvik::Engine::GUIScreen* screen = nullptr;
    if (Quorvik::Engine::GUIScreen::Active(screen))
        if (auto* map = dynamic_cast<GUIScreenMap*>(screen); map != nullptr && map->IsOpen()) DrawMap(*map, out);
    // The popups are tested one by one rather than as alternatives, and a type that is not the
    // active open popup prints nothing.
    if (auto* popup = Open<GUIPopupSeasonEvent>()) DrawPopup(*popup, out);
    if (auto* popup = Open<GUIPopupSeasonEventVictory>()) DrawVictory(*popup, out);
    if (auto* popup = Open<GUIPopupSeasonReward>()) DrawReward(*popup, out);
}

// Adds the command alone: Draw is not added as a drawer here, in contrast to the race's.
void PlaySeason::Register() { PlayVerbs::Add("season", "season [claim N]", Season); }

}  // namespace Trevalo
