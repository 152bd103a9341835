#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "Assets/Scripts/GUI/GUIProfileLayer.h"
#include "Runtime/Engine/Store/StoreManager.h"
#include "Assets/Scripts/Profile/StoreSettings.h"

using namespace Quorvik::Engine;

namespace {

StoreItemPurchase Purchase(bool notGranted, std::vector<bool>& writes) {
    return StoreItemPurchase::Purchase(StorePurchaseType::Restore, "tv_coins_small", StoreProductType::Consumable, "USD",
                                       0.99, "USD", 0.99f, "tv_coins_small", StorePurchaseReceipt("", "t-1", ""), false,
                                       {notGranted, [&writes](bool value) { writes.push_back(value); }});
}

}  // namespace

// A purchase that finds no store grants nothing: its receipt stays unconfirmed, and a replay of
// an earlier grant keeps that grant's confirmation.
TEST(GUIProfileLayerTest, AFailedGrantNeverClearsAnEarlierConfirmation) {
    GUIProfileLayer layer;
    std::vector<bool> writes;
    StoreManager::OnPurchaseComplete().Raise(Purchase(true, writes));
    EXPECT_EQ(writes, std::vector<bool>{false});
    writes.clear();
    StoreManager::OnPurchaseComplete().Raise(Purchase(false, writes));
    EXPECT_TRUE(writes.empty());
    EXPECT_FALSE(layer.IsWaiting());
}

// Without the store facade a purchase answers false at once and nothing waits.
TEST(GUIProfileLayerTest, WithoutAStoreAPurchaseAnswersFalseAtOnce) {
    GUIProfileLayer layer;
    StoreSettings::StoreOffer offer;
    offer.productId = "tv_coins_small";
    std::optional<bool> answer;
    layer.InitiatePurchase(offer, [&answer](bool ok) { answer = ok; });
    EXPECT_EQ(answer, std::optional<bool>(false));
    EXPECT_FALSE(layer.IsWaiting());
    std::shared_ptr<StoreItemProduct> product;
    EXPECT_FALSE(layer.AvailablePurchase(offer, product));
}
