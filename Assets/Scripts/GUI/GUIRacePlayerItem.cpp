/*
 * Fills one leaderboard row from a leader entry by switching parts on and off and writing texts.
 * Whether the entry's user is the current user picks the name field, the car and the bar style;
 * whether the board can be claimed and the place earns a reward then picks between the two
 * opponent cars. The score and the race goal become one capacity value that feeds both the
 * progress text and the bar.
 */
#include "Assets/Scripts/GUI/GUIRacePlayerItem.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "Assets/Scripts/Features/RaceSettings.h"
#include "Assets/Scripts/Flow/FormatUtils.h"
#include "Assets/Scripts/GUI/GUIFormattedText.h"
#include "Assets/Scripts/GUI/GUILeaderBoardItem.h"
#include "Assets/Scripts/Profile/Manager/ProfileManager.h"
#include "Assets/Scripts/Profile/ProfilePlayer.h"
#include "Runtime/Engine/Extensions/ComponentExtension.h"
#include "Runtime/Engine/Launcher/GameLauncher.h"
#include "Runtime/Engine/Profile/ProfileUser.h"
#include "Runtime/Engine/Values/CapacityInteger.h"

using namespace Quorvik::Engine;

namespace {

void Shown(Vantor::Component* part, bool shown) { ComponentExtension::ExtSetActive(part, shown); }

// Narrows without wrapping: -5 gives 0, and 3000000000 gives 2147483647 where a bare cast would
// not keep the value.
int32_t Clamped(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, 0, std::numeric_limits<int32_t>::max()));
}

}  // namespace

void GUIRacePlayerItem::Prepare(const ScoreBoard& board, const ScoreBoard::Leader& leader) {
    auto* profiles = GameLauncher::Manager<::ProfileManager>();
    const auto root = profiles ? profiles->CurrentUser() : nullptr;
    const auto& [place, reward, user] = leader;
    // Without a current user or a user in the entry, the row keeps whatever it showed before.
    if (!root || !user) return;
    const bool player = user->Uid() == root->UserId();
    const bool ended = board.CanClaim();
    const bool rewarded = RaceSettings::HasRankReward(place);
    Shown(textNamePlayer.get(), player);
    Shown(effectPlayer.get(), player);
    Shown(carPlayer.get(), player);
    Shown(textNameBot.get(), !player);
    // An opponent in an unrewarded place keeps this car until the board can be claimed, then
    // carLose replaces it.
    Shown(carOpponent.get(), !player && (!ended || rewarded));
    Shown(carLose.get(), !player && ended && !rewarded);
    if (player) {
        const ProfilePlayer* section = ::ProfileManager::Segment<ProfilePlayer>();
        if (GUIText* text = textNamePlayer.get())
            text->Text(GUILeaderBoardItem::PlainName(section ? section->PlayerName() : user->Uname()));
    } else if (GUIText* text = textNameBot.get()) {
        text->Text(GUILeaderBoardItem::PlainName(user->Uname()));
    }
    const CapacityInteger capacity = CapacityInteger::New(Clamped(user->Score()), std::max(0, RaceSettings::RaceGoal()));
    GUIFormattedText::Write(textProgress.get(), [capacity] { return FormatUtils::FormatValueMinMax(capacity); });
    if (GUIBar* bar = barProgress.get()) {
        Shown(barPlayer.get(), player);
        Shown(barOpponent.get(), !player);
        bar->Set(capacity);
    }
    // Places count from 1 and the list from 0, so place 2 shows iconsPlace[1]; a place beyond the
    // list hides all the icons.
    for (std::size_t i = 0; i < iconsPlace.size(); ++i) Shown(iconsPlace[i].get(), place == static_cast<int32_t>(i) + 1);
}
