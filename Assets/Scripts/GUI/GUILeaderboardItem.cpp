/*
 * Fills one leaderboard row from an ItemSetup, either as a league divider or as a user entry.
 * Setup stores what it was given and switches between the two content roots. UpdateSetup plays the
 * cups effect first and calls Setup from its completion, so Shown reports the old setup until the
 * effect is done.
 */
#include "Assets/Scripts/GUI/GUILeaderboardItem.h"

#include "Assets/Scripts/Flow/FormatUtils.h"
#include "Assets/Scripts/GUI/GUILeaderBoardItem.h"
#include "Assets/Scripts/GUI/GUIRewardValue.h"
#include "Assets/Scripts/Profile/Settings/MoneyType.h"
#include "Assets/Scripts/Profile/Manager/ProfileManager.h"
#include "Assets/Scripts/Profile/ProfilePlayer.h"
#include "Assets/Scripts/Profile/Settings/ProfileSettings.h"
#include "Vantor/Core/SceneObject.h"

using namespace Quorvik::Engine;

namespace {
void Show(const Vantor::Ref<Vantor::RectTransform>& rect, bool active) { GUIExtensions::GuiSetActive(rect.get(), active); }
void Put(const Vantor::Ref<GUIText>& text, const std::string& value) {
    if (GUIText* at = text.get()) at->Text(value);
}
}  // namespace

void GUILeaderboardItem::Setup(const ItemSetup& setup) {
    shown = setup;
    // A divider needs none of the user fields, so it returns early; the texts and avatar keep
    // their old values under the hidden player content.
    if (setup.isRankDownItem || setup.isRankUpItem) {
        Show(contentPlayer, false);
        Show(contentRank, true);
        Show(contentRankUp, setup.isRankUpItem);
        Show(contentRankDown, setup.isRankDownItem);
        return;
    }
    Show(contentPlayer, true);
    Show(contentRank, false);
    Put(textRank, FormatUtils::IntValue(setup.rank));
    Put(textScore, setup.scoreFormat);
    Put(textReward, "+" + setup.reward);
    // Null for other users, and also for the player when there is no profile segment; the row then
    // falls back to the name and avatar in the setup.
    const auto* player = setup.isPlayer ? ::ProfileManager::Segment<ProfilePlayer>() : nullptr;
    GUIImage* image = avatarImage.get();
    if (player != nullptr) {
        Put(textName, GUILeaderBoardItem::PlainName(player->PlayerName()));
        if (image != nullptr) image->Sprite(player->PlayerAvatar() ? player->PlayerAvatar()->SpriteIcon() : nullptr);
        Show(backgroundPlayer, true);
        Show(backgroundOthers, false);
    } else {
        Put(textName, GUILeaderBoardItem::PlainName(setup.name));
        std::shared_ptr<Vantor::Sprite> sprite;
        // A failed lookup leaves the image with the sprite it had.
        if (image != nullptr && ProfileSettings::SpriteAvatar(setup.avatar, sprite)) image->Sprite(sprite);
        if (setup.isPlayer) {
            Show(backgroundPlayer, true);
            Show(backgroundOthers, false);
        } else {
            Show(backgroundPlayer, false);
            // With both zone backgrounds present, a rank-up row shows the top one instead of the
            // common one, while a rank-down row shows the bottom one together with the common one.
            if (backgroundTop.get() != nullptr && backgroundBottom.get() != nullptr) {
                Show(backgroundOthers, !setup.isRankUp);
                Show(backgroundTop, setup.isRankUp);
                Show(backgroundBottom, setup.isRankDown);
            } else {
                Show(backgroundOthers, true);
            }
        }
    }
    if (GUIVehiclePoolModel* model = vehicleModel.get()) {
        if (model->sceneObject()->activeSelf() != setup.isVehicle) model->sceneObject()->SetActive(setup.isVehicle);
        if (setup.isVehicle) model->VehicleModel(setup.leagueVehicle, true);
    }
    // The text must be in the opposite state to isVehicle, so equal values mean it has to flip: an
    // active text on a vehicle row is switched off.
    if (GUIText* reward = textReward.get(); reward != nullptr && reward->sceneObject()->activeSelf() == setup.isVehicle)
        reward->sceneObject()->SetActive(!setup.isVehicle);
}

void GUILeaderboardItem::UpdateSetup(GUIRewardValue* rewardValue, const ItemSetup& newSetup, Action callback) {
    // The row may be gone when the effect ends, so it is looked up again then; the callback runs
    // either way.
    Vantor::Ref<GUILeaderboardItem> self(this);
    auto done = [self, newSetup, callback = std::move(callback)] {
        if (GUILeaderboardItem* item = self.get()) item->Setup(newSetup);
        if (callback) callback();
    };
    // With no effect to wait for, the new setup and the callback run before this call returns.
    if (rewardValue == nullptr) return done();
    Vantor::RectTransform* target = rewardsTarget.get();
    rewardValue->PlayRewardEffect(MoneyType::Cups, target, std::move(done), true);
}
