#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "Assets/Scripts/GUI/GUIProfileLayer.h"
#include "Runtime/Engine/Store/StoreManager.h"
#include "Assets/Scripts/Profile/Settings/StoreSettings.h"
#include "Runtime/Engine/GUI/GUILayer.h"
#include "Vantor/UI/RectTransform.h"
#include "tests/Runtime/Engine/SceneFixture.h"

using namespace Quorvik::Engine;

namespace {

StoreItemPurchase Purchase(bool notGranted, std::vector<bool>& writes) {
    return StoreItemPurchase::Purchase(StorePurchaseType::Restore, "tv_coins_small", StoreProductType::Consumable, "USD",
                                       0.99, "USD", 0.99f, "tv_coins_small", StorePurchaseReceipt("", "t-1", ""), false,
                                       {notGranted, [&writes](bool value) { writes.push_back(value); }});
}

class GUIProfileLayerTest : public SceneFixture {
protected:
    GUIProfileLayer& Make() { return *SceneFixture::Make("GUIProfileLayer")->AddComponent<GUIProfileLayer>(); }
};

}  // namespace

// A purchase that finds no store section grants nothing and leaves its receipt unanswered, so the
// transaction comes back once a profile can grant it.
TEST_F(GUIProfileLayerTest, WithoutAStoreSectionTheGrantMarkIsNeverAnswered) {
    GUIProfileLayer& layer = Make();
    std::vector<bool> writes;
    StoreManager::OnPurchaseComplete().Raise(Purchase(true, writes));
    StoreManager::OnPurchaseComplete().Raise(Purchase(false, writes));
    EXPECT_TRUE(writes.empty());
    EXPECT_FALSE(layer.IsWaiting());
}

// The layer is reached by type while it lives and listens to the store only while it lives.
TEST_F(GUIProfileLayerTest, TheLayerIsFoundByTypeAndItsTouchBlockStartsOff) {
    auto* object = Vantor::SceneObject::Create<Vantor::RectTransform>("GUIProfileLayer");
    object->SetActive(false);
    auto* layer = object->AddComponent<GUIProfileLayer>();
    auto* block = Vantor::SceneObject::Create<Vantor::RectTransform>("TouchBlock", object->transform());
    layer->guiTouchBlock = block->GetComponent<Vantor::RectTransform>();
    object->SetActive(true);
    EXPECT_EQ(GUILayer::Layer<GUIProfileLayer>(), layer);
    EXPECT_EQ(GUIProfileLayer::Instance(), layer);
    EXPECT_FALSE(block->activeSelf());
    layer->GuiTouchBlock(true);
    EXPECT_TRUE(block->activeSelf());
    const std::size_t listeners = StoreManager::OnPurchaseComplete().Count();
    Vantor::Object::DestroyImmediate(object);
    EXPECT_EQ(GUILayer::Layer<GUIProfileLayer>(), nullptr);
    EXPECT_EQ(StoreManager::OnPurchaseComplete().Count(), listeners - 1);
}

// Without the store facade a purchase answers false at once and nothing waits.
TEST_F(GUIProfileLayerTest, WithoutAStoreAPurchaseAnswersFalseAtOnce) {
    GUIProfileLayer& layer = Make();
    StoreSettings::StoreOffer offer;
    offer.productId = "tv_coins_small";
    std::optional<bool> answer;
    layer.InitiatePurchase(offer, [&answer](bool ok) { answer = ok; });
    EXPECT_EQ(answer, std::optional<bool>(false));
    EXPECT_FALSE(layer.IsWaiting());
    std::shared_ptr<StoreItemProduct> product;
    EXPECT_FALSE(layer.AvailablePurchase(offer, product));
}
