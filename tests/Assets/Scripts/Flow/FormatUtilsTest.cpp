#include "Assets/Scripts/Flow/FormatUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Assets/Scripts/Profile/MoneyType.h"

using Quorvik::Engine::CostValue;
using Quorvik::Engine::MoneyValue;

TEST(FormatUtilsTest, VehicleHintShowsOneCoinOrSeasonEntry) {
    MoneyTypeExtension::Currencies();
    struct Case {
        std::vector<MoneyValue> moneys;
        std::string text;
    };
    const std::vector<Case> cases = {
        {{MoneyValue::New(MoneyType::Coins, 5)}, "5 <sprite=\"TextSprites\" name=\"Coins\">"},
        {{MoneyValue::New(MoneyType::Coins, 1200)}, "1,200 <sprite=\"TextSprites\" name=\"Coins\">"},
        {{MoneyValue::New(MoneyType::Coins, 1)}, "<sprite=\"TextSprites\" name=\"Coins\">"},
        {{MoneyValue::New(MoneyType::Season, 1)}, "<sprite=\"TextSprites\" name=\"Season\">"},
        {{MoneyValue::New(MoneyType::Season, 3)}, "3 <sprite=\"TextSprites\" name=\"Season\">"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatUtils::FormatVehicleHint(CostValue::New(c.moneys)), c.text) << c.text;

    // Two entries, or another currency, take the reward's general format.
    const CostValue mixed = CostValue::New({MoneyValue::New(MoneyType::Coins, 5), MoneyValue::New(MoneyType::Cups, 2)});
    EXPECT_EQ(FormatUtils::FormatVehicleHint(mixed), mixed.Format(FormatUtils::TextSpriteAsset, false, false, false));
    const CostValue cups = CostValue::New({MoneyValue::New(MoneyType::Cups, 1)});
    EXPECT_EQ(FormatUtils::FormatVehicleHint(cups), cups.Format(FormatUtils::TextSpriteAsset, false, false, false));
    EXPECT_EQ(FormatUtils::FormatVehicleHint(CostValue()), "");
}
