/*
 * Binds a reusable row either to a user entry or to a league divider. Prepare derives the shown
 * data from the leader tuple, taking the player's own name and avatar from the local profile,
 * while the two divider methods share Divider. Both paths set contentPlayer and contentRank, so a
 * reused row drops its former look. CopyOf makes a cloned row work on its own parts.
 */
#include "Assets/Scripts/GUI/GUILeaderBoardItem.h"

#include <algorithm>
#include <limits>

#include "Assets/Scripts/Features/LeaderboardSettings.h"
#include "Assets/Scripts/Features/ProfileLeaderboard.h"
#include "Assets/Scripts/Flow/FormatUtils.h"
#include "Assets/Scripts/Flow/GUISettings.h"
#include "Assets/Scripts/Profile/Settings/MoneyType.h"
#include "Assets/Scripts/Profile/Manager/ProfileManager.h"
#include "Assets/Scripts/Profile/ProfilePlayer.h"
#include "Assets/Scripts/Profile/Settings/ProfileSettings.h"
#include "Runtime/Engine/Helpers/StringExtension.h"
#include "Vantor/Core/SceneObject.h"

using namespace Quorvik::Engine;

namespace {
void Show(const Vantor::Ref<Vantor::RectTransform>& rect, bool active) { GUIExtensions::GuiSetActive(rect.get(), active); }
void Put(const Vantor::Ref<GUIText>& text, const std::string& value) {
    if (GUIText* at = text.get()) at->Text(value);
}
}  // namespace

std::string GUILeaderBoardItem::PlainName(const std::string& name) {
    // Each '<' alone in a no-parse span cannot open a tag, and no span is left open to close.
    std::string plain;
    // Every '<' grows to 20 characters, so the result is for display and not for comparing names.
    for (char c : name) plain += c == '<' ? std::string("<noparse><</noparse>") : std::string(1, c);
    return plain;
}

Vantor::RectTransform* GUILeaderBoardItem::ItemReward() const {
    GUIText* text = textScore.get();
    // Null without a score text or a rectangle; the board's PlayerRewards then uses the list's
    // own.
    return text != nullptr ? dynamic_cast<Vantor::RectTransform*>(text->transform()) : nullptr;
}

void GUILeaderBoardItem::Prepare(const ScoreBoard::Leader& leader, bool isPlayer) {
    score = leader;
    kind = Kind::User;
    const auto& [rank, reward, user] = leader;
    data = LeaderboardItemData();
    data.IsPlayer = isPlayer;
    data.Rank = rank;
    const int64_t points = user ? user->Score() : 0;
    // The shown score is 32-bit: 3000000000 becomes 2147483647 and a negative score 0. ItemScore
    // still returns the full value from the entry.
    data.Score = static_cast<int32_t>(std::clamp<int64_t>(points, 0, std::numeric_limits<int32_t>::max()));
    const auto* player = isPlayer ? ::ProfileManager::Segment<ProfilePlayer>() : nullptr;
    // If the profile section is absent, the player's row falls back to the name and avatar in the
    // board entry.
    if (player != nullptr) {
        data.Name = player->PlayerName();
        data.Sprite = player->PlayerAvatar() ? player->PlayerAvatar()->SpriteIcon() : nullptr;
    } else if (user) {
        data.Name = user->Uname();
        data.Sprite = ProfileSettings::SpriteAvatar(user->Uavatar());
    }
    const std::string asset = GUISettings::TextSpriteAsset();
    const CostValue cost = reward ? reward->Reward() : CostValue();
    data.RewardText = StringExtension::ExtFormat(RewardFormat, {cost.Format(asset, false, true, false)});

    Show(contentPlayer, true);
    Show(contentRank, false);
    Put(textRank, FormatUtils::IntValue(data.Rank));
    Put(textScore, MoneyValue::New(MoneyType::Cups, data.Score).Format(asset, false, false));
    Put(textName, PlainName(data.Name));
    if (GUIImage* image = avatarImage.get()) image->Sprite(data.Sprite);
    Put(textReward, data.RewardText);
    ColorizeExtension::ExtUpdateState(colorizeGroup.get(), isPlayer ? StatePlayer : StateOthers);

    Show(backgroundPlayer, isPlayer);
    // Rows without both league backgrounds use the plain one for everyone but the player, and need
    // no league lookup.
    if (backgroundTop.get() == nullptr || backgroundBottom.get() == nullptr) {
        Show(backgroundOthers, !isPlayer);
        return;
    }
    const auto* section = ::ProfileManager::Segment<ProfileLeaderboard>();
    const LeagueType league = section ? section->currentLeague : LeagueType::Bronze;
    // Uses the same limits as the dividers: with up 3 and down 8, ranks 1 to 3 count as top and
    // ranks from 8 on as bottom. Legend has no top and Bronze no bottom.
    const bool inTop = data.Rank <= LeaderboardSettings::LeagueUp() && league != LeagueType::Legend;
    const bool inBottom = data.Rank >= LeaderboardSettings::LeagueDown() && league != LeagueType::Bronze;
    Show(backgroundOthers, !isPlayer && !inTop);
    Show(backgroundTop, !isPlayer && inTop);
    Show(backgroundBottom, !isPlayer && inBottom);
}

void GUILeaderBoardItem::Divider(bool up) {
    // An empty entry keeps a reused row from reporting its former user: rank and score read 0 and
    // the uid is empty.
    score = {0, nullptr, nullptr};
    kind = up ? Kind::RankUp : Kind::RankDown;
    Show(contentPlayer, false);
    Show(contentRank, true);
    Show(contentRankUp, up);
    Show(contentRankDown, !up);
}

void GUILeaderBoardItem::PrepareRankUp() { Divider(true); }
void GUILeaderBoardItem::PrepareRankDown() { Divider(false); }

void GUILeaderBoardItem::CopyOf(const GUILeaderBoardItem& original) {
    OnEditorBeforeSerialize();
    // Retarget follows child indices from the original row, so a part at path 1, 0 there is taken
    // from path 1, 0 here. Both trees must still have the same shape when this runs.
    for (auto* text : {&textRank, &textScore, &textName, &textReward}) Retarget(*text, original);
    Retarget(colorizeGroup, original);
    Retarget(itemAnimator, original);
    Retarget(avatarImage, original);
    for (auto* rect : {&contentPlayer, &contentRank, &contentRankUp, &contentRankDown, &backgroundPlayer, &backgroundOthers,
                       &backgroundTop, &backgroundBottom})
        Retarget(*rect, original);
}
