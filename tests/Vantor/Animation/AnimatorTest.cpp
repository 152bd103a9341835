#include "Vantor/Animation/Animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Vantor/Animation/IAnimationReceiver.h"
#include "Vantor/Core/SceneManager.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Frame/Loop/Player.h"

namespace Vantor {
namespace {

std::vector<std::string> calls;

class Recorder : public StateMachineBehaviour {
public:
    explicit Recorder(std::string name) : name(std::move(name)) {}
    void OnStateEnter(Animator*, const AnimatorStateInfo&, int32_t layer) override {
        calls.push_back(name + ":enter" + std::to_string(layer));
    }
    void OnStateUpdate(Animator*, const AnimatorStateInfo&, int32_t) override { calls.push_back(name + ":update"); }
    void OnStateExit(Animator*, const AnimatorStateInfo&, int32_t) override { calls.push_back(name + ":exit"); }
    std::string name;
};

class Listener : public Component, public IAnimationReceiver {
public:
    std::string takes;
    bool OnAnimationEvent(const AnimationEvent& event) override {
        if (event.functionName != takes) return false;
        calls.push_back(takes + ":" + event.stringParameter);
        return true;
    }
    void OnDidApplyAnimationProperties() override { calls.push_back(takes + ":applied"); }
};

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        Player::Reset();
        SceneManager::SetActiveScene(SceneManager::CreateScene("Animator"));
        calls.clear();
    }
    void TearDown() override { Player::Reset(); }
};

TEST_F(AnimatorTest, ParametersByIdKeepTheirTypeAndTriggersReset) {
    auto* animator = SceneObject::Create("a")->AddComponent<Animator>();
    animator->AddParameter("speed", Animator::ParameterType::Float);
    animator->AddParameter("open", Animator::ParameterType::Bool);
    animator->AddParameter("count", Animator::ParameterType::Int);
    animator->AddParameter("hit", Animator::ParameterType::Trigger);
    const int32_t speed = Animator::StringToHash("speed");
    EXPECT_EQ(speed, Animator::StringToHash("speed"));
    EXPECT_NE(speed, Animator::StringToHash("open"));
    animator->SetFloat(speed, 2.5f);
    animator->SetBool(speed, true);  // wrong type: ignored
    animator->SetBool(Animator::StringToHash("open"), true);
    animator->SetInteger(Animator::StringToHash("count"), 3);
    animator->SetFloat(Animator::StringToHash("missing"), 1.0f);
    EXPECT_FLOAT_EQ(animator->GetFloat(speed), 2.5f);
    EXPECT_TRUE(animator->GetBool(Animator::StringToHash("open")));
    EXPECT_EQ(animator->GetInteger(Animator::StringToHash("count")), 3);
    EXPECT_FALSE(animator->HasParameter(Animator::StringToHash("missing")));
    const int32_t hit = Animator::StringToHash("hit");
    animator->SetTrigger(hit);
    EXPECT_TRUE(animator->GetBool(hit));
    animator->ResetTrigger(hit);
    EXPECT_FALSE(animator->GetBool(hit));
}

TEST_F(AnimatorTest, LayersStatesBehavioursEventsAndTheAppliedCallback) {
    auto* object = SceneObject::Create("a");
    auto* animator = object->AddComponent<Animator>();
    auto* first = object->AddComponent<Listener>();
    first->takes = "Foot";
    auto* second = object->AddComponent<Listener>();
    second->takes = "Hand";
    EXPECT_EQ(animator->GetLayerIndex("Base Layer"), 0);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(0), 1.0f);
    const int32_t upper = animator->AddLayer("Upper");
    EXPECT_EQ(animator->GetLayerIndex("Upper"), upper);
    EXPECT_EQ(animator->GetLayerIndex("Lower"), -1);
    animator->SetLayerWeight(upper, 0.5f);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(upper), 0.5f);

    animator->AddState(upper, "Idle", 1.0f, {std::make_shared<Recorder>("idle")});
    animator->AddState(upper, "Run", 1.0f, {std::make_shared<Recorder>("run")});
    animator->Play("Idle", upper);
    Player::Step();
    animator->Play("Run", upper);
    animator->Play("Nowhere", upper);
    EXPECT_EQ(calls, (std::vector<std::string>{"idle:enter1", "idle:update", "Foot:applied", "Hand:applied",
                                             "idle:exit", "run:enter1"}));
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(upper).shortNameHash, Animator::StringToHash("Run"));
    calls.clear();
    EXPECT_TRUE(animator->FireEvent(AnimationEvent{"Hand", "wave"}));
    EXPECT_FALSE(animator->FireEvent(AnimationEvent{"Knee", ""}));
    EXPECT_EQ(calls, (std::vector<std::string>{"Hand:wave"}));
    calls.clear();
    object->SetActive(false);
    Player::Step();
    EXPECT_TRUE(calls.empty());  // an inactive animator does not step
}

// The timeline: a clip event fires in the step that passes its time, once per pass; a looping
// state passes it again every cycle, a plain one only once.
TEST_F(AnimatorTest, ClipEventsFireAsTheStatePassesTheirTimes) {
    auto* object = SceneObject::Create("a");
    auto* animator = object->AddComponent<Animator>();
    auto* ear = object->AddComponent<Listener>();
    ear->takes = "SendEvent";
    for (bool loop : {false, true}) {
        SCOPED_TRACE(loop);
        const std::string state = loop ? "Spin" : "Once";
        animator->AddState(0, state, 1.0f, {}, loop);
        animator->AddEvent(0, state, 0.25f, AnimationEvent{"SendEvent", "appear"});
        animator->AddEvent(0, state, 0.75f, AnimationEvent{"SendEvent", "disappear"});
        animator->AddEvent(0, "Nowhere", 0.5f, AnimationEvent{"SendEvent", "never"});
        animator->Play(state);
        std::vector<std::string> heard;
        for (int i = 0; i < 10; ++i) {
            calls.clear();
            animator->Step(0.25f);
            std::erase(calls, "SendEvent:applied");
            heard.push_back(calls.empty() ? "-" : calls.front().substr(10));
            if (calls.size() > 1) heard.push_back(calls[1].substr(10));
        }
        if (loop)
            EXPECT_EQ(heard, (std::vector<std::string>{"appear", "-", "disappear", "-", "appear", "-", "disappear", "-",
                                                       "appear", "-"}));
        else
            EXPECT_EQ(heard, (std::vector<std::string>{"appear", "-", "disappear", "-", "-", "-", "-", "-", "-", "-"}));
    }
    // One long step passes both points of several cycles, in time order.
    animator->Play("Spin");
    calls.clear();
    animator->Step(2.0f);
    std::erase(calls, "SendEvent:applied");
    EXPECT_EQ(calls.size(), 4u);
}

}  // namespace
}  // namespace Vantor
