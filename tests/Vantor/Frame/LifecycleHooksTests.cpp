// The frame phases walk only the behaviours whose class replaces the phase's hook, and the starts
// only those not started yet: these lists must follow every way a behaviour is made, copied,
// enabled and disabled, or a hook would be lost.
#include <memory>
#include <string>
#include <vector>

#include "Vantor/Core/Behaviour.h"
#include "Vantor/Core/Cloneable.h"
#include "Vantor/Core/Object.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Frame/Loop/Player.h"
#include "tests/Vantor/Core/PlayerFixture.h"

using namespace Vantor;

namespace {

std::vector<std::string> journal;

class Quiet : public Behaviour {};

class Ticker : public Cloneable<Ticker, Behaviour> {
public:
    std::string id;

protected:
    void Start() override { journal.push_back(id + ":Start"); }
    void Update() override { journal.push_back(id + ":Update"); }
};

// Replaces its hooks in public, and one through a class between.
class Open : public Behaviour {
public:
    void LateUpdate() override {}
    void OnGUI() override {}
};
class Fixed : public Behaviour {
private:
    void FixedUpdate() override {}
};
class BelowTicker : public Ticker {};

static_assert(Behaviour::HooksOf<Behaviour>() == 0);
static_assert(Behaviour::HooksOf<Quiet>() == 0);
static_assert(Behaviour::HooksOf<Ticker>() == Behaviour::HookUpdate);
static_assert(Behaviour::HooksOf<BelowTicker>() == Behaviour::HookUpdate);
static_assert(Behaviour::HooksOf<Open>() == (Behaviour::HookLateUpdate | Behaviour::HookGUI));
static_assert(Behaviour::HooksOf<Fixed>() == Behaviour::HookFixedUpdate);

class LifecycleHooks : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        journal.clear();
    }
    static Ticker* Make(const std::string& id, SceneObject* parent) {
        auto* ticker = SceneObject::Create(id, parent->transform())->AddComponent<Ticker>();
        ticker->id = id;
        return ticker;
    }
    // One frame's journal.
    static std::vector<std::string> Frame() {
        journal.clear();
        Player::Step();
        return journal;
    }
};

TEST_F(LifecycleHooks, MadeCopiedAndReenabledBehavioursKeepTheirHooksInOrder) {
    auto* root = SceneObject::Create("Root");
    root->AddComponent<Quiet>();
    Ticker* a = Make("a", root);
    // Made without its class known where it is added: every hook is walked.
    auto built = std::make_unique<Ticker>();
    built->id = "b";
    auto* b = static_cast<Ticker*>(SceneObject::Create("b", root->transform())->AddComponent(std::move(built)));
    EXPECT_EQ(Frame(), (std::vector<std::string>{"a:Start", "b:Start", "a:Update", "b:Update"}));

    // A copy keeps its original's hooks and comes last.
    SceneObject* copy = Object::Instantiate(a->sceneObject(), root->transform());
    copy->GetComponent<Ticker>()->id = "c";
    EXPECT_EQ(Frame(), (std::vector<std::string>{"c:Start", "a:Update", "b:Update", "c:Update"}));

    // Disabled, a behaviour leaves the walks; enabled again it takes its place back, unstarted
    // ones start once, started ones do not start again.
    a->SetEnabled(false);
    EXPECT_EQ(Frame(), (std::vector<std::string>{"b:Update", "c:Update"}));
    a->SetEnabled(true);
    Ticker* d = Make("d", root);
    d->SetEnabled(false);
    EXPECT_EQ(Frame(), (std::vector<std::string>{"a:Update", "b:Update", "c:Update"}));
    d->SetEnabled(true);
    EXPECT_EQ(Frame(), (std::vector<std::string>{"d:Start", "a:Update", "b:Update", "c:Update", "d:Update"}));

    // Destroyed, it is gone from every walk.
    Object::Destroy(b->sceneObject());
    Player::Step();
    EXPECT_EQ(Frame(), (std::vector<std::string>{"a:Update", "c:Update", "d:Update"}));
}

TEST_F(LifecycleHooks, AnInactiveParentHoldsBackTheStartUntilItIsActive) {
    auto* root = SceneObject::Create("Root");
    Ticker* a = Make("a", root);
    root->SetActive(false);
    EXPECT_TRUE(Frame().empty());
    root->SetActive(true);
    EXPECT_EQ(Frame(), (std::vector<std::string>{"a:Start", "a:Update"}));
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_EQ(Frame(), (std::vector<std::string>{"a:Update"}));
    (void)a;
}

}  // namespace
