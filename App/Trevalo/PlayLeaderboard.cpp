/*
 * Prints the league leaderboard, its reward popup and the victory standings to a text stream,
 * reading rows, labels and counters straight from the live interface objects. Draw takes the
 * active screen and then the active popup, while DrawVictory searches the loaded scenes for
 * standings and remembers the last one printed. Rich label text passes through
 * PlayLeaderboard::Text, which turns it into plain words, and list rows end in
 * PlayLeaderboard::Row. The file-local helpers accept null or hidden parts and leave them out, so
 * Draw can run whatever is on screen.
 */
#include "App/Trevalo/PlayLeaderboard.h"

#include <string_view>

#include "App/Trevalo/PlayInterface.h"
#include "Assets/Scripts/GUI/GUILeaderBoardVehicleItem.h"
#include "Assets/Scripts/GUI/GUIPopupLeaderboardReward.h"
#include "Assets/Scripts/GUI/GUIScreenLeaderboard.h"
#include "Assets/Scripts/GUI/GUIVictoryLeaderboard.h"
#include "Vantor/Core/SceneManager.h"
#include "Runtime/Engine/GUI/GUIPopup.h"
#include "Runtime/Engine/GUI/GUIScreen.h"
#include "Runtime/Engine/Values/EnumUtils.h"
#include "Vantor/Core/SceneObject.h"

namespace Trevalo {
namespace {

using Quorvik::Engine::EnumUtils;
using Quorvik::Engine::GUIText;

// Null counts as hidden, so callers can pass a handle's get() without a check of their own. An
// inactive parent hides the part too.
bool Visible(const Vantor::Component* part) { return part != nullptr && part->sceneObject()->activeInHierarchy(); }

// A missing or hidden text gives an empty string, which keeps stale labels out of the output and
// which DrawHeader uses to drop the timer.
std::string Shown(const Vantor::Ref<GUIText>& text) {
    return text.get() != nullptr && Visible(text.get()) ? PlayLeaderboard::Text(text->Text()) : std::string();
}

void DrawHeader(const GUILeaderboardLeagueHeader* header, std::ostream& out) {
    if (header == nullptr || !Visible(header)) return;
    out << "League " << EnumUtils::Name(header->League());
    const std::string timer = Shown(header->textTimer);
    if (!timer.empty()) out << "  " << timer;
    out << "\n";
}

void DrawList(GUILeaderBoard* list, std::ostream& out) {
    if (list == nullptr || !Visible(list)) return;
    for (const auto& [index, row] : list->ActiveItems<GUILeaderBoardItem>()) {
        if (row == nullptr) continue;
        switch (row->ItemKind()) {
            // Here continue moves on to the next row of the loop, not just out of the switch, so a
            // divider is finished before any player data is read.
            case GUILeaderBoardItem::Kind::RankUp: out << "-- up --\n"; continue;
            case GUILeaderBoardItem::Kind::RankDown: out << "-- down --\n"; continue;
            case GUILeaderBoardItem::Kind::User: break;
        }
        const LeaderboardItemData& data = row->Data();
        VehicleType vehicle{};
        // The cast is null for rows of another class, and the && then skips ShowsVehicle. The
        // vehicle's name is used only when that call returned true; otherwise the row's reward
        // text fills the last column.
        const auto* vehicleRow = dynamic_cast<const Gui::Elements::GUILeaderBoardVehicleItem*>(row);
        const bool shows = vehicleRow != nullptr && vehicleRow->ShowsVehicle(vehicle);
        // The name comes from the row's data, not from a label, and goes in raw because Row does
        // the quoting. The other columns have already been through Text.
        PlayLeaderboard::Row(out, data.IsPlayer, Shown(row->textRank), data.Name, Shown(row->textScore),
                             shows ? "Vehicle " + EnumUtils::Name(vehicle) : Shown(row->textReward));
    }
}

// "  5  Leo  [Cups] 40  +100 [Coins]", the league's vehicle instead of a reward, or a divider.
void DrawStanding(const GUILeaderboardItem& row, std::ostream& out) {
    const ItemSetup& setup = row.Shown();
    if (setup.isRankUpItem || setup.isRankDownItem) {
        out << (setup.isRankUpItem ? "-- up --\n" : "-- down --\n");
        return;
    }
    // Read whether or not the popup is still up.
    const auto written = [](const Vantor::Ref<GUIText>& text) {
        // Only the text's own switch is tested, not its parents' as Visible does, so a text turned
        // off by itself still reads as empty.
        return text.get() != nullptr && text->sceneObject()->activeSelf() ? PlayLeaderboard::Text(text->Text()) : std::string();
    };
    out << (setup.isPlayer ? "> " : "  ") << written(row.textRank) << "  " << written(row.textName) << "  " << written(row.textScore);
    // The vehicle wins over a reward text, and a reward of fewer than two characters is left off.
    if (setup.isVehicle) out << "  Vehicle " << EnumUtils::Name(setup.leagueVehicle);
    else if (const std::string reward = written(row.textReward); reward.size() > 1) out << "  " << reward;
    out << "\n";
}

void DrawPopup(GUIPopupLeaderboardReward& popup, std::ostream& out) {
    if (Visible(popup.textLeagueUp.get())) out << "League up\n";
    if (Visible(popup.textLeagueStay.get())) out << "League stay\n";
    if (Visible(popup.textLeagueDown.get())) out << "League down\n";
    // A visible vehicle reward takes the place of the money line; the amounts are looked at only
    // when it is absent or hidden.
    if (const GUIVehicleReward* vehicle = popup.guiVehicleReward.get(); Visible(vehicle)) {
        const GUIVehiclePoolModel* pool = vehicle->vehiclePool.get();
        const GUIVehicleModel* model = pool != nullptr ? pool->Vehicle() : nullptr;
        out << "Vehicle " << (model != nullptr ? EnumUtils::Name(model->Type()) : std::string("(no model)")) << "\n";
    } else if (const GUIRewardValue* reward = popup.guiRewardValue.get(); Visible(reward)) {
        std::string line;
        for (const auto& value : reward->values) {
            const GUIMoney* money = value.get();
            if (money == nullptr || !Visible(money) || money->text.get() == nullptr) continue;
            const std::string amount = PlayLeaderboard::Text(money->text->Text());
            // Empty and zero amounts are skipped, and only the first one kept gets the plus: 100
            // of type Coins, then 0, then 5 of type Tickets gives "+100 [Coins] 5 [Tickets]". With
            // nothing kept, no line is printed.
            if (amount.empty() || amount == "0") continue;
            line += (line.empty() ? "+" : " ") + amount + " [" + money->type + "]";
        }
        if (!line.empty()) out << line << "\n";
    }
    out << "Bank";
    // Both get() calls must return the same pointer type, or the braced list of pairs does not
    // compile.
    for (const auto& [name, counter] : {std::pair{"coins", popup.guiBankCoins.get()}, std::pair{"tickets", popup.guiBankTickets.get()}})
        if (counter != nullptr && counter->text.get() != nullptr) out << "  " << name << " " << PlayLeaderboard::Text(counter->text->Text());
    out << "\n";
    DrawList(popup.leaderBoard.get(), out);
}

}  // namespace

// Only the name is cleaned here. Rank, score and reward are written as they come, so callers must
// pass them through Text or build them from known words.
void PlayLeaderboard::Row(std::ostream& out, bool player, const std::string& rank, const std::string& name, const std::string& score,
                          const std::string& reward) {
    // Quoted wraps its result in a pair of quotes, and the substr takes them off again: "Leo" in
    // quotes becomes Leo. This relies on the result having at least those two characters.
    const std::string quoted = PlayInterface::Quoted(name);
    out << (player ? "> " : "  ") << rank << "  " << quoted.substr(1, quoted.size() - 2) << "  " << score << "  " << reward << "\n";
}

// Walks the string once with `at` as the cursor, and each branch moves it forward or ends the
// loop. For example, <sprite name="Coins">40 becomes [Coins] 40, and <b>Up</b> becomes Up.
std::string PlayLeaderboard::Text(const std::string& rich) {
    static constexpr std::string_view open = "<noparse>", close = "</noparse>", name = "name=\"";
    std::string text;
    std::size_t at = 0;
    while (at < rich.size()) {
        // Tested before the general tag case, since the content must stay literal:
        // <noparse><b>Leo</noparse> gives <b>Leo. Without a closing tag, the rest of the string is
        // taken as it stands.
        if (rich.compare(at, open.size(), open) == 0) {
            const std::size_t end = rich.find(close, at + open.size());
            const std::size_t stop = end == std::string::npos ? rich.size() : end;
            text += rich.substr(at + open.size(), stop - at - open.size());
            at = end == std::string::npos ? rich.size() : end + close.size();
            continue;
        }
        if (rich[at] != '<') {
            text += rich[at++];
            continue;
        }
        const std::size_t end = rich.find('>', at);
        // A '<' with no '>' after it is not a tag, so the remainder is kept verbatim: "a < b"
        // stays whole.
        if (end == std::string::npos) {
            text += rich.substr(at);
            break;
        }
        const std::string_view tag(rich.data() + at + 1, end - at - 1);
        if (tag.starts_with("sprite"))
            if (const std::size_t from = tag.find(name); from != std::string_view::npos) {
                const std::string_view rest = tag.substr(from + name.size());
                text += "[" + std::string(rest.substr(0, rest.find('"'))) + "]";
                // Separates the sprite's name from what follows, unless a space is already there
                // or the string ends.
                if (end + 1 < rich.size() && rich[end + 1] != ' ') text += ' ';
            }
        at = end + 1;
    }
    // Quoting comes last, over the assembled text, so that sprite names and literal sections are
    // covered as well.
    const std::string quoted = PlayInterface::Quoted(text);
    return quoted.substr(1, quoted.size() - 2);
}

void PlayLeaderboard::Draw(std::ostream& out) {
    GUIScreenLeaderboard* screen = nullptr;
    GUIPopupLeaderboardReward* popup = nullptr;
    // Active fills in the pointer, and the screen must also report itself open before anything is
    // drawn.
    if (Quorvik::Engine::GUIScreen::Active(screen) && screen != nullptr && screen->IsOpen()) {
        DrawHeader(screen->leaderboardHeader.get(), out);
        // With the list's root hidden, the header still prints alone.
        if (Visible(screen->leaderBoardRoot.get())) DrawList(screen->leaderBoard.get(), out);
    }
    if (Quorvik::Engine::GUIPopup::Active(popup) && popup != nullptr && popup->IsOpen()) DrawPopup(*popup, out);
}

void PlayLeaderboard::DrawVictory(std::ostream& out) {
    // The excerpt outlives its popup's showing: a climb ends as the popup goes.
    // A handle, not an address: a later run's excerpt may be built where a gone one stood.
    static Vantor::Ref<GUIVictoryLeaderboard> drawn;
    static int32_t revision = -1;
    for (int32_t i = 0; i < Vantor::SceneManager::sceneCount(); ++i)
        for (Vantor::SceneObject* root : Vantor::SceneManager::GetSceneAt(i).GetRootObjects())
            for (GUIVictoryLeaderboard* standings : root->GetComponentsInChildren<GUIVictoryLeaderboard>(true)) {
                // Revision 0 is passed over, and so is the pair of object and revision printed
                // last. Repeated calls therefore print the same standings once, until their
                // revision changes.
                if (standings->Revision() == 0 || (standings == drawn.get() && standings->Revision() == revision)) continue;
                drawn = Vantor::Ref<GUIVictoryLeaderboard>(standings);
                revision = standings->Revision();
                out << "Standings\n";
                const auto& rows = standings->leaderboardItems;
                // The loop runs one step past the last row so the player can follow it. With four
                // rows and a centre index of 2, the order is rows 0 and 1, the player, rows 2 and
                // 3; an index of 4 puts the player last. A negative index becomes a huge unsigned
                // value and matches no step.
                for (std::size_t at = 0; at <= rows.size(); ++at) {
                    if (at == static_cast<std::size_t>(standings->centerItemIndex))
                        if (const GUILeaderboardItem* player = standings->playerItem.get(); player != nullptr && standings->HasPlayer())
                            DrawStanding(*player, out);
                    if (at < rows.size())
                        if (const GUILeaderboardItem* row = rows[at].get(); row != nullptr && row->sceneObject()->activeSelf())
                            DrawStanding(*row, out);
                }
            }
}

// True while the active reward popup is claiming. Unlike Draw, it does not ask whether the popup
// is open.
bool PlayLeaderboard::Busy() {
    GUIPopupLeaderboardReward* popup = nullptr;
    return Quorvik::Engine::GUIPopup::Active(popup) && popup != nullptr && popup->Claiming();
}

}  // namespace Trevalo
