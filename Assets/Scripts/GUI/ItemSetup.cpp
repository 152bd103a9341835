/*
 * Builds the rows: dividers carry only their position and one flag, while user rows take score,
 * reward text and avatar from score board objects that may be null.
 */
#include "Assets/Scripts/GUI/ItemSetup.h"

#include <algorithm>
#include <limits>

#include "Assets/Scripts/Flow/GUISettings.h"
#include "Assets/Scripts/Profile/Settings/MoneyType.h"
#include "Runtime/Engine/Values/MoneyValue.h"

using namespace Quorvik::Engine;

ItemSetup ItemSetup::NewRankUp(int32_t index) {
    ItemSetup setup;
    setup.index = index;
    setup.isRankUpItem = true;
    return setup;
}

ItemSetup ItemSetup::NewRankDown(int32_t index) {
    ItemSetup setup;
    setup.index = index;
    setup.isRankDownItem = true;
    return setup;
}

ItemSetup ItemSetup::NewUser(int32_t index, int32_t rank, const std::string& userName, const ScoreBoardUser::Ref& user,
                             const ScoreBoardReward::Ref& reward, bool isPlayer, bool isRankUp, bool isRankDown,
                             bool isVehicle, VehicleType vehicleType) {
    ItemSetup setup;
    setup.index = index;
    setup.rank = rank;
    setup.name = userName;
    setup.isPlayer = isPlayer;
    setup.isRankUp = isRankUp;
    setup.isRankDown = isRankDown;
    setup.isVehicle = isVehicle;
    setup.leagueVehicle = vehicleType;
    // A missing user gives a score of 0 and an empty avatar, so the row is still built.
    const int64_t points = user ? user->Score() : 0;
    // Clamped while still 64 bits wide: 3000000000 becomes 2147483647, where a bare cast would
    // give another number altogether.
    const auto score = static_cast<int32_t>(
        std::clamp<int64_t>(points, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    setup.score = score;
    const std::string asset = GUISettings::TextSpriteAsset();
    setup.scoreFormat = MoneyValue::New(MoneyType::Cups, score).Format(asset, false, false);
    // A user without a reward gets an empty text.
    setup.reward = reward ? reward->Reward().Format(asset, false, true, false) : std::string();
    setup.avatar = user ? user->Uavatar() : std::string();
    return setup;
}
