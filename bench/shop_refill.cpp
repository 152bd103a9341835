// Refilling a shop page: the shop's fill of 200 coin items from 200 offers, each item with its
// price, Buy button, availability roots and a counter per bank currency, as the shop screen
// refills after a bought bundle. Target: under 1 millisecond a refill.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Scripts/GUI/GUIScreenShop.h"
#include "Assets/Scripts/Profile/Settings/MoneyType.h"
#include "Assets/Scripts/Profile/ProfileStoreOfferCoins.h"
#include "Runtime/Engine/GUI/GUIMoney.h"
#include "Runtime/Engine/GUI/GUIText.h"
#include "Vantor/Core/SceneManager.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/UI/RichText.h"

namespace {

// Builds a page of shop items and a matching list of coin offers, then times only the SetupItems
// call that joins the two. The scene, the components and the offers are made before the clock
// starts. The same items are filled again on each pass, so what is measured is a refill and not a
// first build. The result is reported in microseconds and as a ratio to the target, where a value
// below 1 means the target is met.
constexpr double TargetMicroseconds = 1000.0;

Vantor::SceneObject* Rect(const std::string& name, Vantor::SceneObject* parent) {
    return Vantor::SceneObject::Create<Vantor::RectTransform>(name, parent ? parent->transform() : nullptr);
}

// Returns the GUIText and not the RichText beside it; localeOnAwake is cleared before any player
// step runs.
Vantor::Ref<Quorvik::Engine::GUIText> Text(const std::string& name, Vantor::SceneObject* parent) {
    auto* object = Rect(name, parent);
    object->AddComponent<Vantor::RichText>();
    auto* text = object->AddComponent<Quorvik::Engine::GUIText>();
    text->localeOnAwake = false;
    return Vantor::Ref<Quorvik::Engine::GUIText>(text);
}

void BM_ShopRefill(benchmark::State& state) {
    using namespace Quorvik::Engine;
    // The benchmark library may call this function several times while it settles on an iteration
    // count, so each call resets the player and builds its own scene.
    Vantor::Player::Reset();
    Vantor::SceneManager::SetActiveScene(Vantor::SceneManager::CreateScene("UI"));
    MoneyTypeExtension::Currencies();
    auto* page = Rect("Shop", nullptr);
    GUIScreenShop::Items items;
    std::vector<std::shared_ptr<ProfileStoreOfferCoins>> offers;
    // Items and offers grow together, so index i means the same row in both: for i = 7 the object
    // is Coins7, the product tv_coins_7 and the value 107.
    for (int64_t i = 0; i < state.range(0); ++i) {
        auto* object = Rect("Coins" + std::to_string(i), page);
        auto* item = object->AddComponent<GUIShopOfferItem>();
        item->textCost = Text("TextCost", object);
        item->buttonBuy = Vantor::Ref<GUIButton>(Rect("Buy", object)->AddComponent<GUIButton>());
        item->rootAvailableStore = Vantor::Ref<Vantor::RectTransform>(Rect("Available", object)->GetComponent<Vantor::RectTransform>());
        item->rootUnavailableStore = Vantor::Ref<Vantor::RectTransform>(Rect("Unavailable", object)->GetComponent<Vantor::RectTransform>());
        for (const char* currency : {"Coins", "Tickets", "Cups", "Hints", "Sirens"}) {
            auto* at = Rect(currency, object);
            at->AddComponent<Vantor::RichText>();
            auto* money = at->AddComponent<::GUIMoney>();
            money->text = Vantor::Ref<GUIText>(at->AddComponent<GUIText>());
            money->type = currency;
            item->textMoney.emplace_back(money);
        }
        items.emplace_back(item);
        auto row = std::make_shared<StoreSettings::StoreOffer>();
        row->productId = "tv_coins_" + std::to_string(i);
        row->itemType = "Coins";
        row->itemValue = std::to_string(100 + i);
        row->currencyCode = "USD";
        row->currencyPrice = 0.99f;
        offers.push_back(std::make_shared<ProfileStoreOfferCoins>(row));
    }
    // Runs two steps over the new objects before the clock starts, which keeps that work out of
    // the refill time.
    Vantor::Player::Step(2);
    const GUIScreenShop::Items none;
    const GUIScreenShop::Bundles bundles;
    const auto begin = std::chrono::steady_clock::now();
    for (auto _ : state) GUIScreenShop::SetupItems(items, none, bundles, offers, {}, {});
    const double elapsed = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count();
    // The mean over the whole loop: 2500 microseconds in 5 iterations gives 500, a ratio of 0.5.
    const double refill = elapsed / static_cast<double>(state.iterations());
    // Compares addresses, so the last item must hold the very offer object at the end of the list.
    // back() needs at least one item, so the argument must not be 0.
    if (items.back()->Profile() != offers.back().get()) state.SkipWithError("the items were not set up");
    state.counters["refill_us"] = refill;
    state.counters["target_us"] = TargetMicroseconds;
    state.counters["ratio_to_target"] = refill / TargetMicroseconds;
    state.SetItemsProcessed(state.iterations() * state.range(0));
    Vantor::Player::Reset();
}
BENCHMARK(BM_ShopRefill)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
