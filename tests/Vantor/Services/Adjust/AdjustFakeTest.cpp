#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "Vantor/Async/MainThread.h"
#include "Vantor/Services/Adjust/AdjustFake.h"
#include "tests/Vantor/Async/AsyncFixture.h"

using Vantor::AdjustFake;

class AdjustFakeTest : public AsyncFixture {
protected:
    void SetUp() override {
        AsyncFixture::SetUp();
        AdjustFake::Instance().Reset();
    }
    void TearDown() override {
        AdjustFake::Instance().Reset();
        AsyncFixture::TearDown();
    }
};

TEST_F(AdjustFakeTest, CallsAreRecordedAndAnswersComeLateOrNever) {
    AdjustFake& fake = AdjustFake::Instance();
    fake.InitSdk({"abcdefabcdef", "sandbox", false, "Debug"});
    fake.TrackEvent({"tok123", {{"time", "42"}}, ""});
    fake.TrackEvent({"buy123", {}, "tv_coins_small"});
    fake.TrackAdRevenue({"applovin_max_sdk", 0.5, "USD", std::nullopt, "net", "unit", "inter_victory", {}});
    fake.SetPushToken("secret");
    // The number is a delay in drains: with 2, the id is still missing after the first Drain and
    // present after the second.
    fake.ScriptAdid({std::string("id-1"), 2});
    fake.ScriptVersion({std::nullopt, 1});
    // Two levels of optional are at work. The outer one says whether an answer comes, the inner
    // one whether it carries a record, so this callback does run, with a null pointer. The version
    // script above leaves the outer one unset, and its callback never runs.
    fake.ScriptAttribution({std::optional<AdjustFake::Attribution>(std::nullopt), 1});
    std::string id, version = "none";
    bool attributed = false, record = true;
    fake.GetAdid([&](std::string value) { id = value; });
    fake.GetSdkVersion([&](std::string value) { version = value; });
    fake.GetAttribution([&](const AdjustFake::Attribution* found) {
        attributed = true;
        record = found != nullptr;
    });
    Vantor::MainThread::Drain();
    EXPECT_TRUE(id.empty());
    EXPECT_TRUE(attributed);
    EXPECT_FALSE(record);
    Vantor::MainThread::Drain();
    EXPECT_EQ(id, "id-1");
    Settle();
    EXPECT_EQ(version, "none");
    const auto calls = fake.Calls();
    ASSERT_GE(calls.size(), 5u);
    EXPECT_EQ(calls[0].argument, "token=abcdefabcdef environment=sandbox log=Debug");
    EXPECT_EQ(calls[1].argument, "tok123 time=42");
    EXPECT_EQ(calls[2].argument, "buy123 product=tv_coins_small");
    EXPECT_EQ(calls[3].argument,
              "applovin_max_sdk revenue=0.5 currency=USD network=net unit=unit placement=inter_victory");
    // The push token itself is never kept.
    EXPECT_EQ(calls[4], (Vantor::FakeSdk::Call{"SetPushToken", ""}));
    EXPECT_TRUE(fake.Started());
}

TEST_F(AdjustFakeTest, AnswersMayComeFromTheWorkerThread) {
    AdjustFake& fake = AdjustFake::Instance();
    fake.SetWorkerThread(true);
    std::atomic<bool> elsewhere{false};
    const auto main = std::this_thread::get_id();
    fake.GetAdid([&](std::string) { elsewhere = std::this_thread::get_id() != main; });
    Vantor::MainThread::Drain();
    // The callback writes to a local by reference from another thread, so the worker must be
    // joined before the flag is read and goes out of scope.
    fake.JoinWorkers();
    EXPECT_TRUE(elsewhere);
}
