#include <gtest/gtest.h>

#include <optional>

#include "Assets/Packages/Ondrel/OndrelManagerProject.h"
#include "Assets/Packages/Ondrel/OndrelSettings.h"
#include "Vantor/Async/MainThread.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Frame/Player.h"

namespace {

class OndrelManagerProjectTest : public ::testing::Test {
protected:
    void SetUp() override {
        Vantor::Player::Reset();
        Vantor::MainThread::Bind();
        manager = Vantor::SceneObject::Create("Ondrel")->AddComponent<OndrelManagerProject>();
    }
    void TearDown() override {
        Quorvik::Third::OndrelSettings::fallback = {};
        Vantor::Player::Reset();
    }
    void Begin() {
        [](OndrelManagerProject* m, std::optional<bool>& out) -> Vantor::Task<void> {
            out = co_await m->ThirdManagerInit({}, {});
        }(manager, done);
    }

    OndrelManagerProject* manager = nullptr;
    std::optional<bool> done;
};

// The start-up waits for the init call; the launch screen's skip lets it go on with the current
// configuration (here none, so it ends as a failure instead of waiting for good).
TEST_F(OndrelManagerProjectTest, TheStartUpWaitsForTheInitCallOrTheSkip) {
    Begin();
    Vantor::Player::Step(5);
    EXPECT_FALSE(done);
    manager->SkipInitCallWaiting();
    Vantor::Player::Step(2);
    ASSERT_TRUE(done);
    EXPECT_FALSE(*done);
    EXPECT_TRUE(manager->IsInitCallWaitDone());
    manager->SkipInitCallWaiting();  // later calls change nothing
    manager->OnInitCallFetched();
}

TEST_F(OndrelManagerProjectTest, AFetchedInitCallEndsTheWait) {
    manager->OnInitCallFetched();
    Begin();
    Vantor::Player::Step(2);
    EXPECT_TRUE(done);
    EXPECT_FALSE(manager->IsAudioAdAllowed("p"));
    bool answer = true;
    manager->ShowAudioAd("p", [&](bool shown) { answer = shown; });
    EXPECT_FALSE(answer);
    EXPECT_EQ(manager->GetGameProgress(), 0);
}

}  // namespace
