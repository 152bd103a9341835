/*
 * Fills one row of a season board from a leader entry made of rank, reward and user. Prepare keeps
 * the entry, sets the backgrounds by whether the row is the player's, and then writes the texts
 * and the avatar. The player's name and picture come from the profile when it is there, otherwise
 * from the board's user.
 */
#include "Assets/Scripts/GUI/GUILeaderboardSeasonItem.h"

#include <cstdint>
#include <string>

#include "Assets/Scripts/Flow/FormatUtils.h"
#include "Assets/Scripts/Flow/GUISettings.h"
#include "Assets/Scripts/GUI/GUILeaderBoardItem.h"
#include "Assets/Scripts/Profile/Settings/MoneyType.h"
#include "Assets/Scripts/Profile/Manager/ProfileManager.h"
#include "Assets/Scripts/Profile/ProfilePlayer.h"
#include "Assets/Scripts/Profile/Settings/ProfileSettings.h"
#include "Runtime/Engine/Helpers/StringExtension.h"

using namespace Quorvik::Engine;

namespace {
void Show(const Vantor::Ref<Vantor::RectTransform>& rect, bool active) { GUIExtensions::GuiSetActive(rect.get(), active); }
void Put(const Vantor::Ref<GUIText>& text, const std::string& value) {
    if (GUIText* at = text.get()) at->Text(value);
}
}  // namespace

void GUILeaderboardSeasonItem::Prepare(const ScoreBoard::Leader& leader, bool isPlayer) {
    score = leader;
    // Both reward and user may be null, so each is tested before use below; a row without a user
    // shows 0 points and takes its name from the profile or leaves it empty.
    const auto& [rank, reward, user] = leader;
    Show(contentPlayer, true);
    Show(backgroundPlayer, isPlayer);
    Show(backgroundOthers, !isPlayer);
    Put(textRank, FormatUtils::IntValue(rank));
    // The season amount shows the score's low 32 bits.
    const auto points = static_cast<int32_t>(static_cast<uint32_t>(user ? user->Score() : 0));
    const std::string asset = GUISettings::TextSpriteAsset();
    Put(textScore, MoneyValue::New(MoneyType::Season, points).Format(asset, false, false));
    std::string name;
    std::shared_ptr<Vantor::Sprite> sprite;
    bool found = false;
    // The profile is asked for only on the player's row. If it is missing, the pointer is null and
    // the branch for the board's user takes over.
    if (const auto* player = isPlayer ? ::ProfileManager::Segment<ProfilePlayer>() : nullptr) {
        name = player->PlayerName();
        if (player->PlayerAvatar()) sprite = player->PlayerAvatar()->SpriteIcon();
        found = true;  // the player's own avatar, as on the league row
    } else if (user) {
        name = user->Uname();
        found = ProfileSettings::SpriteAvatar(user->Uavatar(), sprite);
    }
    Put(textName, GUILeaderBoardItem::PlainName(name));
    // Unlike the league row, a missing picture leaves the avatar as it was.
    if (GUIImage* image = avatarImage.get(); image != nullptr && found) image->Sprite(sprite);
    // Without a reward a default cost goes through the same format, so a reused row does not keep
    // the previous reward text.
    const CostValue cost = reward ? reward->Reward() : CostValue();
    Put(textReward, StringExtension::ExtFormat(GUILeaderBoardItem::RewardFormat, {cost.Format(asset, false, true, false)}));
}
