/*
 * Checks the hard-mode views against a real profile: the level cell, the reward bar, and the
 * screen that joins both for a basic and a super track. Helper functions build the widget trees in
 * code, and the fixture supplies the level statistics, an empty coin balance and a shop layer. A
 * test installs a profile section, prepares or shows a view from it, then steps the player so that
 * animations and callbacks can finish. After that, several checks change the profile alone,
 * without preparing the view again, to prove that it follows the profile's events.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Assets/Scripts/Features/ProfileHardmode.h"
#include "Assets/Scripts/GUI/GUIElementHardmodeReward.h"
#include "Assets/Scripts/GUI/GUIHardmodeItem.h"
#include "Assets/Scripts/GUI/GUIScreenHardmode.h"
#include "Assets/Scripts/GUI/GUIShopLayer.h"
#include "Assets/Scripts/Profile/ProfileStatistics.h"
#include "Runtime/Engine/GUI/GUIEffectParticleSystem.h"
#include "Vantor/UI/CanvasRenderer.h"
#include "Vantor/UI/RichText.h"
#include "Vantor/UI/ScrollRect.h"
#include "tests/Assets/Scripts/Features/HardmodeData.h"
#include "tests/Assets/Scripts/GUI/GUIProfileLayerFlowFixture.h"

using namespace Quorvik::Engine;

namespace {

// Creates the object with a RectTransform from the start, which the helpers below rely on when
// they fetch that component. The parent must not be null.
Vantor::SceneObject* Rect(const std::string& name, Vantor::SceneObject* parent) {
    return Vantor::SceneObject::Create<Vantor::RectTransform>(name, parent->transform());
}
Vantor::Ref<Vantor::RectTransform> Part(const std::string& name, Vantor::SceneObject* parent) {
    return Vantor::Ref<Vantor::RectTransform>(Rect(name, parent)->GetComponent<Vantor::RectTransform>());
}
Vantor::Ref<GUIText> Text(const std::string& name, Vantor::SceneObject* parent) {
    auto* object = Rect(name, parent);
    // Goes on before the GUIText, so that the text component to draw with is already on the
    // object.
    object->AddComponent<Vantor::RichText>();
    auto* text = object->AddComponent<GUIText>();
    text->localeOnAwake = false;
    return Vantor::Ref<GUIText>(text);
}
template <class T>
Vantor::Ref<T> Add(const std::string& name, Vantor::SceneObject* parent) {
    return Vantor::Ref<T>(Rect(name, parent)->AddComponent<T>());
}
// Looks at the part's own active flag, not at its parents, so a part under a hidden parent still
// counts as shown. A null part counts as not shown, which means that a negative check also passes
// for a part that was not assigned.
bool Shown(const Vantor::Component* part) { return part != nullptr && part->sceneObject()->activeSelf(); }

// Builds one level cell with its parts. The parent should be inactive, or the item wakes before
// its fields below are assigned.
GUIHardmodeItem* Cell(Vantor::SceneObject* parent) {
    auto* object = Rect("Level", parent);
    object->AddComponent<Vantor::CanvasGroup>();
    auto* item = object->AddComponent<GUIHardmodeItem>();
    item->textLevel = Text("TextLevel", object);
    item->contentLocked = Part("ContentLocked", object);
    item->contentAvailable = Part("ContentAvailable", object);
    item->conventCompleted = Part("ContentCompleted", object);
    item->backLocked = Part("BackLocked", object);
    item->backAvailable = Part("BackAvailable", object);
    item->backCompleted = Part("BackCompleted", object);
    item->buttonLocked = Add<GUIButton>("ButtonLocked", object);
    item->textNeed = Text("TextNeed", object);
    item->buttonOpen = Add<GUIButton>("ButtonOpen", object);
    item->buttonPlay = Add<GUIButton>("ButtonPlay", object);
    item->rootRewardsCups = Part("RootRewardsCups", object);
    return item;
}

// An effect with nothing to play.
Vantor::Ref<GUIEffectParticleSystem> Effect(const std::string& name, Vantor::SceneObject* parent) {
    auto* object = Rect(name, parent);
    // There is no particle system beneath, so an effect made here ends as soon as it is played,
    // unless a test adds a child to it.
    object->AddComponent<Vantor::CanvasRenderer>();
    return Vantor::Ref<GUIEffectParticleSystem>(object->AddComponent<GUIEffectParticleSystem>());
}

// A claim effect that plays for half a second of the time the test sets.
class TimedEffect : public Vantor::Behaviour, public IEffectSystem {
public:
    // Moved by the tests alone; stepping the player does not advance it, which lets a test hold a
    // claim open for as long as it likes.
    float time = 0.0f;
    // Stays true after the time has passed the duration, until Stop is called, so a claim that
    // waits for this effect has to judge its end by time.
    bool playing = false;
    void Layer(int32_t) override {}
    void Play() override {
        playing = true;
        // Rewinds on each play; otherwise the 1.0 left from one claim would end the next one at
        // once.
        time = 0.0f;
    }
    void Stop(EffectStopBehavior) override { playing = false; }
    void Pause() override {}
    void Clear() override {}
    bool IsAlive() override { return playing; }
    bool IsPlaying() override { return playing; }
    float Duration() override { return 0.5f; }
    float Time() override { return time; }
};

// Builds a reward bar whose two effects have nothing to play. As with the cell, the parent should
// be inactive while the fields are filled.
GUIElementHardmodeReward* Bar(Vantor::SceneObject* parent) {
    auto* element = Rect("RewardBar", parent)->AddComponent<GUIElementHardmodeReward>();
    Vantor::SceneObject* at = element->sceneObject();
    element->barProgress = Add<GUIBar>("Bar", at);
    element->rootMoney = Part("RootMoney", at);
    element->rootGift = Part("RootGift", at);
    element->effectClaim = Effect("EffectClaim", at);
    element->effectFilling = Effect("EffectFilling", at);
    return element;
}

// The hard-mode views over a profile at level 41 with both tracks imported (coins 3 a level),
// the flow controller and a shop layer to be led to.
class HardmodeViewsTest : public FlowTests::FlowFixture {
protected:
    void SetUp() override {
        // Run before the base set-up and again after the base tear-down, so that a test neither
        // inherits views from an earlier one nor leaves its own behind.
        ResetViews();
        FlowFixture::SetUp();
        HardmodeTests::Import(40, 40);
        Statistics()->LevelsProgression(41);
        // Empties the coins, so that the balances in the tests count from zero.
        Take(MoneyType::Coins);
        shop = View("GUIShopLayer")->AddComponent<GUIShopLayer>();
        // The shop starts hidden; a test that later finds it open knows that the cell led there.
        shop->behaviourOnAwake = GUILayer::Behaviour::Hide;
        Vantor::Player::Step(3);
    }
    void TearDown() override {
        // The views go while the profile still stands, because they listen to its events and the
        // base tear-down comes after.
        for (Vantor::Component* view : owned) Vantor::Object::DestroyImmediate(view->sceneObject());
        Vantor::Object::DestroyImmediate(shop->sceneObject());
        FlowFixture::TearDown();
        ResetViews();
    }
    // Installs a section in the profile, in place of the one before. It has to come before a view
    // is prepared or shown from it, though a screen may already be built.
    std::shared_ptr<ProfileHardmode> Section(const std::shared_ptr<DataHardmode>& data = nullptr) {
        return HardmodeTests::Install(Root(), data);
    }
    // Builds a record of fifteen levels a track, of which the first passedBasic basic levels are
    // open and passed and no super level is. Record(7, 1) therefore has levels 1 to 7 passed, 8 as
    // the next one, and a basic reward progress of 1.
    static std::shared_ptr<DataHardmode> Record(int32_t passedBasic, int32_t basicProgress, int32_t superProgress = 0) {
        DataList<DataHardmodeLevel> basic, super;
        for (int32_t n = 1; n <= 15; ++n) {
            basic.push_back(std::make_shared<DataHardmodeLevel>(n, n, n <= passedBasic, n <= passedBasic));
            super.push_back(std::make_shared<DataHardmodeLevel>(n, n, false, false));
        }
        return std::make_shared<DataHardmode>(1, 1, basic, super, DataList<DataHardmodeReward>(), DataList<DataHardmodeReward>(),
                                              basicProgress, superProgress, 0, 0);
    }
    GUIHardmodeItem* NewCell() {
        // Laid out inactive, as the scene builds it, so it starts with all its parts.
        auto* object = View("Cell");
        object->SetActive(false);
        GUIHardmodeItem* item = Cell(object);
        object->SetActive(true);
        // Registered for tear-down, which destroys the objects in this list.
        owned.push_back(item);
        Vantor::Player::Step(2);
        return item;
    }
    // The screen as the lobby lays it out, with three-by-five grids.
    GUIScreenHardmode* NewScreen() {
        auto* object = View("GUIScreenHardmode");
        object->SetActive(false);
        auto* screen = object->AddComponent<GUIScreenHardmode>();
        // Loops over the addresses of the two fields, so that the assignment inside fills the
        // screen's own references.
        for (auto* tab : {&screen->tabHard, &screen->tabSuperHard}) {
            *tab = Add<GUITabScreen>("Tab", object);
            (*tab)->button = Vantor::Ref<GUIButton>((*tab)->sceneObject()->AddComponent<GUIButton>());
        }
        // The first round builds the pane of the basic track and the second that of the super
        // track; the conditional assignments at the end choose the matching fields.
        for (bool basic : {true, false}) {
            auto* pane = Rect("Pane", object);
            auto group = Vantor::Ref<Vantor::CanvasGroup>(pane->AddComponent<Vantor::CanvasGroup>());
            auto* list = Rect("Grid", pane);
            list->SetActive(false);
            auto* viewport = Rect("Viewport", list);
            auto* content = Rect("Content", viewport);
            auto* view = list->AddComponent<Vantor::ScrollRect>();
            view->viewport = static_cast<Vantor::RectTransform*>(viewport->transform());
            view->content = static_cast<Vantor::RectTransform*>(content->transform());
            auto* scroll = list->AddComponent<GUIScroll>();
            // The grid gets a full pack of cells up front, one for each level it can show.
            for (int32_t i = 0; i < HardmodeSettings::PackSize; ++i) Cell(content);
            // Has to follow the loop, so that what the scroll gathers from its children includes
            // the cells.
            scroll->OnEditorBeforeSerialize();
            list->SetActive(true);
            (basic ? screen->rectGroupHard : screen->rectGroupSuper) = group;
            (basic ? screen->scrollHard : screen->scrollSuperHard) = Vantor::Ref<GUIScroll>(scroll);
            (basic ? screen->basicLevelsLeft : screen->superLevelsLeft) = Text("Left", pane);
            (basic ? screen->barHardmodeBasicRewardProgress : screen->barHardmodeSuperRewardProgress) =
                Vantor::Ref<GUIElementHardmodeReward>(Bar(pane));
        }
        screen->contentSuperHardLocked = Part("Locked", object);
        screen->contentSuperHardOpen = Part("Open", object);
        screen->barSuperHardOpen = Add<GUIBar>("BarOpen", object);
        // Pushed before activation; tear-down then destroys the screen together with the panes,
        // tabs and cells beneath it.
        owned.push_back(screen);
        object->SetActive(true);
        Vantor::Player::Step(3);
        return screen;
    }
    static void ShowScreen() {
        GUIScreen::Show<GUIScreenHardmode>();
        // Leaves time for the opening to finish and for the grid to settle on its row.
        Vantor::Player::Step(120);
    }

    GUIShopLayer* shop = nullptr;
    std::vector<Vantor::Component*> owned;
};

}  // namespace

// The looks of a closed, an open and a passed level; a passed level offers no button but the
// locked one.
TEST_F(HardmodeViewsTest, ALevelCellShowsItsState) {
    const auto section = Section();
    GUIHardmodeItem* item = NewCell();
    Give(MoneyType::Coins, 10);
    ProfileHardmodeLevel* level = nullptr;
    // Levels count from 1 and the list from 0, so level 2 is the entry at index 1. Both are the
    // same object, which is why the checks on this pointer see what the cell does.
    ASSERT_TRUE(section->TryLevel(LevelType::HardmodeBasic, 2, level));
    item->Prepare(std::shared_ptr<ProfileHardmodeLevel>(section->LevelsBasic()[1]));
    EXPECT_EQ(item->textLevel->Text(), "2");
    // A level that can be paid for but is not yet open still has the locked look; only its open
    // button tells it apart.
    EXPECT_TRUE(Shown(item->contentLocked.get()) && Shown(item->backLocked.get()));
    EXPECT_TRUE(Shown(item->buttonOpen.get()));
    EXPECT_TRUE(item->buttonOpen->Interact());
    EXPECT_FALSE(Shown(item->buttonPlay.get()) || Shown(item->buttonLocked.get()));
    // Opened through its button: paid, and redrawn by the level's own event.
    item->ButtonOpen_OnClick();
    EXPECT_TRUE(level->IsOpen());
    // Ten coins less the price of 3.
    EXPECT_EQ(Balance(MoneyType::Coins), 7);
    EXPECT_TRUE(Shown(item->contentAvailable.get()) && Shown(item->buttonPlay.get()));
    EXPECT_FALSE(Shown(item->buttonOpen.get()) || Shown(item->contentLocked.get()));
    ProfileHardmodeLevel* played = nullptr;
    // The event is static and shared by the cells, and the handler holds a reference to a local,
    // so it is removed again before that local goes out of scope.
    auto handle = GUIHardmodeItem::OnLevelPlayClick.Add([&](GUIHardmodeItem*, ProfileHardmodeLevel* at) { played = at; });
    item->buttonPlay->OnClick.Raise(nullptr);
    GUIHardmodeItem::OnLevelPlayClick.Remove(handle);
    EXPECT_EQ(played, level);
    // Prepare is not called after this: the cell has to redraw from the level's own change.
    section->PassLevel(LevelType::HardmodeBasic, 2);
    EXPECT_TRUE(Shown(item->conventCompleted.get()) && Shown(item->backCompleted.get()));
    EXPECT_FALSE(Shown(item->buttonPlay.get()) || Shown(item->buttonOpen.get()) || Shown(item->contentLocked.get()));
    EXPECT_TRUE(Shown(item->buttonLocked.get()));
    // Below the unlock level every cell is locked and names its requirement.
    Statistics()->LevelsProgression(15);
    // The fifteenth level, at index 14, is put into the same cell, which also shows that a cell
    // can be prepared again for another level.
    item->Prepare(section->LevelsBasic()[14]);
    EXPECT_TRUE(Shown(item->buttonLocked.get()));
    EXPECT_FALSE(Shown(item->buttonOpen.get()));
    EXPECT_FALSE(item->textNeed->Text().empty());
}

// Short of money the open button refuses; its tap leads to the shop, and money earned makes it
// pressable at once.
TEST_F(HardmodeViewsTest, AnUnaffordableLevelLeadsToTheShopUntilMoneyArrives) {
    const auto section = Section();
    GUIHardmodeItem* item = NewCell();
    item->Prepare(section->LevelsBasic()[0]);
    ASSERT_TRUE(Shown(item->buttonOpen.get()));
    // The balance is 0 and the level costs 3, so the button is visible but not pressable.
    EXPECT_FALSE(item->buttonOpen->Interact());
    // Calls the handler directly, past the refusing button: without the money the level still
    // stays closed.
    item->ButtonOpen_OnClick();
    EXPECT_FALSE(section->LevelsBasic()[0]->IsOpen());
    // The handler for a tap on a button that refuses; this is the path that leads to the shop.
    item->ButtonOpen_NonClick();
    Vantor::Player::Step(30);
    EXPECT_TRUE(shop->IsOpen());
    GUILayer::Hide<GUIShopLayer>();
    Vantor::Player::Step(30);
    // Exactly the price, the lowest sum that suffices. The cell is not prepared again, so the
    // button has to react to the change of balance.
    Give(MoneyType::Coins, 3);
    EXPECT_TRUE(item->buttonOpen->Interact());
}

TEST_F(HardmodeViewsTest, TheRewardBarShowsProgressAndItsReward) {
    const auto section = Section(Record(0, 0));
    auto* owner = View("Bar");
    owner->SetActive(false);
    GUIElementHardmodeReward* bar = Bar(owner);
    owner->SetActive(true);
    owned.push_back(bar);
    Vantor::Player::Step(2);
    int done = 0;
    // Progress 0 at once: 0 of 3, no filling effect.
    bar->UpdateValues(section->CurrentReward(LevelType::HardmodeBasic), 0, true, [&] { ++done; });
    Vantor::Player::Step(2);
    // The callback comes even though there was no filling to animate.
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(bar->barProgress->Value(), 0.0f);
    EXPECT_FLOAT_EQ(bar->barProgress->Max(), 3.0f);
    EXPECT_FALSE(bar->effectFilling->IsPlaying());
    EXPECT_TRUE(Shown(bar->rootMoney.get()));
    EXPECT_FALSE(Shown(bar->rootGift.get()));
    // The gift box hides its amount, which its bubble still holds.
    section->UserClaimReward(LevelType::HardmodeBasic);
    // After the claim the current reward is the next one in the track, and that one is a gift. The
    // callback may be null.
    bar->UpdateValues(section->CurrentReward(LevelType::HardmodeBasic), 2, true, nullptr);
    EXPECT_TRUE(Shown(bar->rootGift.get()));
    EXPECT_FALSE(Shown(bar->rootMoney.get()));
    EXPECT_FALSE(bar->costValue.IsEmpty());
    // Without a reward nothing is shown and nothing called back.
    bar->UpdateValues(nullptr, 2, true, [&] { ++done; });
    EXPECT_FALSE(Shown(bar->rootGift.get()));
    // Still 1 from the first update: the null reward did not call back.
    EXPECT_EQ(done, 1);
    // A claim effect with nothing to play holds nothing up; neither does an inactive bar.
    bar->AnimationClaim([&] { ++done; });
    // No step lies between the call and this check, so the callback ran inside AnimationClaim.
    EXPECT_EQ(done, 2);
    owner->SetActive(false);
    bar->AnimationClaim([&] { ++done; });
    EXPECT_EQ(done, 3);
}

// A claim waits for its effect to play out; a bar disabled before the end drops the callback,
// even once the effect's time has passed.
TEST_F(HardmodeViewsTest, ADisabledBarDropsItsClaimCallback) {
    auto* owner = View("Bar");
    owner->SetActive(false);
    GUIElementHardmodeReward* bar = Bar(owner);
    // Placed under the claim effect, which then has something to play and makes the claim wait.
    auto* timed = Rect("System", bar->effectClaim->sceneObject())->AddComponent<TimedEffect>();
    // Gathers the child just added; without it the effect would still count as empty and the claim
    // would end at once.
    bar->effectClaim->OnEditorBeforeSerialize();
    owner->SetActive(true);
    owned.push_back(bar);
    Vantor::Player::Step(2);
    int done = 0;
    bar->AnimationClaim([&] { ++done; });
    ASSERT_TRUE(timed->playing);
    Vantor::Player::Step(3);
    // Three steps have passed, but the effect's own time is still 0, so the claim is still
    // waiting.
    EXPECT_EQ(done, 0);
    // Past the duration of 0.5, so the next steps end the claim.
    timed->time = 1.0f;
    Vantor::Player::Step(3);
    EXPECT_EQ(done, 1);

    bar->AnimationClaim([&] { ++done; });
    ASSERT_TRUE(timed->playing);
    Vantor::Player::Step(2);
    // Disabled in the middle of a claim, which differs from claiming on an inactive bar: there the
    // callback runs at once, here it is dropped.
    owner->SetActive(false);
    timed->time = 1.0f;
    Vantor::Player::Step(5);
    // Enabling the bar again must not revive the dropped claim, although its effect's time is long
    // past the end.
    owner->SetActive(true);
    Vantor::Player::Step(5);
    EXPECT_EQ(done, 1);
}

TEST_F(HardmodeViewsTest, TheScreenOpensOnTheBasicTrackAndSnapsToItsFirstUnpassedRow) {
    Section(Record(7, 1));
    GUIScreenHardmode* screen = NewScreen();
    ShowScreen();
    ASSERT_TRUE(screen->IsOpen());
    EXPECT_EQ(screen->SelectedLevels(), LevelType::HardmodeBasic);
    EXPECT_TRUE(screen->tabHard->IsSelected());
    EXPECT_FALSE(screen->tabSuperHard->IsSelected());
    EXPECT_EQ(screen->CachedBasic().size(), 15u);
    // The eighth level is the first not passed: the row of items 6, 7, 8.
    EXPECT_EQ(screen->SnapTarget(LevelType::HardmodeBasic), 6);
    // The progress stored in the record, shown when the screen opens.
    EXPECT_FLOAT_EQ(screen->barHardmodeBasicRewardProgress->barProgress->Value(), 1.0f);
    // The selected tab again does nothing; the super tab shows the locked track.
    screen->tabHard->OnClick.Raise(screen->tabHard.get());
    EXPECT_EQ(screen->SelectedLevels(), LevelType::HardmodeBasic);
    // Four of the ten hard levels that open the super track, so it stays locked and its bar reads
    // 4 of 10.
    Statistics()->LevelsHard(4);
    screen->tabSuperHard->OnClick.Raise(screen->tabSuperHard.get());
    Vantor::Player::Step(5);
    EXPECT_EQ(screen->SelectedLevels(), LevelType::HardmodeSuper);
    EXPECT_TRUE(Shown(screen->contentSuperHardLocked.get()));
    EXPECT_FALSE(Shown(screen->contentSuperHardOpen.get()));
    // A locked track has no levels laid out; its pane shows the lock and the bar instead.
    EXPECT_TRUE(screen->CachedSuper().empty());
    EXPECT_FLOAT_EQ(screen->barSuperHardOpen->Value(), 4.0f);
    EXPECT_FLOAT_EQ(screen->barSuperHardOpen->Max(), 10.0f);
    // Everything passed: the last row, nothing left.
    EXPECT_EQ(GUIScreenHardmode::GridTargetSnapIndexHorizontal(14, 15, 3), 12);
    // Fifteen items in threes start their rows at 0, 3, 6, 9 and 12. An index past the end gives
    // the last row, 12, and a negative one gives the first.
    EXPECT_EQ(GUIScreenHardmode::GridTargetSnapIndexHorizontal(20, 15, 3), 12);
    EXPECT_EQ(GUIScreenHardmode::GridTargetSnapIndexHorizontal(-2, 15, 3), 0);
}

// Back from a won super level: the super pane, the bar filled, the reward claimed and banked,
// then the caller's step; from the lobby's welcome (no money won) the claim runs all the same.
TEST_F(HardmodeViewsTest, BackFromAWinTheScreenClaimsTheTracksRewardThenGoesOn) {
    // Reaches the ten hard levels the super track asks for, so its pane is open.
    Statistics()->LevelsHard(10);
    GUIScreenHardmode* screen = NewScreen();
    // Both rounds use the same screen, so the second also shows that nothing of the first visit is
    // left over.
    for (bool won : {true, false}) {
        SCOPED_TRACE(won);
        // Emptied in each round, so that the final balance is that round's reward alone.
        Take(MoneyType::Coins);
        // A new section each round, with super progress 3 and its first reward not yet claimed.
        const auto section = Section(Record(0, 0, 3));
        int rewarded = 0;
        VictoryBank bank;
        // Without a win the bank stays as constructed, with no money in it.
        if (won) bank = VictoryBank::NewReward(Cost({{MoneyType::Coins, 0}}), Cost({{MoneyType::Coins, 5}}), "test");
        // As the flow controller shows it: prepared, then shown.
        GUIScreen::Show<GUIScreenHardmode>([&](GUIScreenHardmode* shown) {
            shown->Welcome(LevelType::HardmodeSuper, bank, [&] { ++rewarded; });
            // Asked right after Welcome and before the screen is up: a sequence is due only when
            // the bank holds winnings, yet the claim below runs in both rounds.
            EXPECT_EQ(shown->AnimateSequence(), won);
        });
        // Long enough for the filling, the claim and the callback to finish. They must, because
        // the callback refers to a counter that ends with this round.
        Vantor::Player::Step(240);
        EXPECT_TRUE(screen->IsOpen());
        EXPECT_EQ(screen->SelectedLevels(), LevelType::HardmodeSuper);
        EXPECT_EQ(rewarded, 1);
        // The claim uses up the progress, 3 back to 0, and the index of the last claimed reward
        // moves to 1.
        EXPECT_EQ(section->RewardProgress(LevelType::HardmodeSuper), 0);
        EXPECT_EQ(section->ToData()->lastClaimedSuperReward, 1);
        // The track's reward alone: the 5 coins in the bank are not paid out by the screen.
        EXPECT_EQ(Balance(MoneyType::Coins), 400);
        GUIScreen::Hide();
        Vantor::Player::Step(60);
        // Hiding the screen leaves no sequence due for the next time it is shown.
        EXPECT_FALSE(screen->AnimateSequence());
    }
}
