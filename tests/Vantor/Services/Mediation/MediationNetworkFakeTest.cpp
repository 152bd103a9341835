#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "Vantor/Async/MainThread.h"
#include "Vantor/Device/Device.h"
#include "Vantor/Services/Mediation/MediationNetworkFake.h"
#include "tests/Vantor/Async/AsyncFixture.h"

using Vantor::Device;
using Vantor::DeviceProfile;
using Vantor::MediationNetworkFake;

class MediationNetworkFakeTest : public AsyncFixture {};

TEST_F(MediationNetworkFakeTest, AnswersInQueueOrderOnALaterFrame) {
    MediationNetworkFake network;
    // Both answers are due on the second drain, so the first one must bring nothing, and the
    // second must bring them in the order they were queued.
    network.SetDelayFrames(2);
    network.QueueLoad("u", MediationNetworkFake::LoadAnswer::NoFill(7));
    network.QueueLoad("u", MediationNetworkFake::LoadAnswer::Filled(2.5, "EUR"));
    std::vector<std::string> answers;
    auto record = [&](const MediationNetworkFake::LoadAnswer& a) {
        answers.push_back(a.kind == MediationNetworkFake::LoadKind::Fill ? "fill " + *a.currency
                                                                         : "error " + std::to_string(a.errorCode));
    };
    network.Load("u", 1.25, record);
    network.Load("u", std::nullopt, record);
    network.Load("u", std::nullopt, record);  // nothing scripted: never answers
    EXPECT_TRUE(answers.empty());
    Vantor::MainThread::Drain();
    EXPECT_TRUE(answers.empty());
    Vantor::MainThread::Drain();
    EXPECT_EQ(answers, (std::vector<std::string>{"error 7", "fill EUR"}));
    // All three requests are recorded, the unanswered one included, along with the price floor
    // they were given.
    ASSERT_EQ(network.Loads("u").size(), 3u);
    EXPECT_EQ(network.Loads("u")[0].priceFloor, 1.25);
    Settle();
    EXPECT_EQ(answers.size(), 2u);

    std::vector<std::string> show;
    // Click and revenue are queued before Show. No closing answer is scripted for this first show,
    // and it ends as Closed by itself, after the click and the payment.
    network.QueueClick("u");
    network.QueueRevenue("u", {0.5, "USD", "n"});
    network.Show("u", std::string("p"),
                 {[&](const MediationNetworkFake::ShowAnswer& a) {
                      show.push_back(a.kind == MediationNetworkFake::ShowKind::Closed ? "closed" : "other");
                  },
                  [&](const MediationNetworkFake::Revenue& r) { show.push_back("paid " + r.currency); },
                  [&] { show.push_back("click"); }});
    network.QueueShow("u", {MediationNetworkFake::ShowKind::DisplayFailed, 3});
    network.QueueRevenue("u", {0.5, "USD", "n"});
    // This show leaves its revenue and click callbacks empty, so the queued revenue has nowhere to
    // go and only the error code 3 is added to the list.
    network.Show("u", std::nullopt, {[&](const MediationNetworkFake::ShowAnswer& a) { show.push_back(std::to_string(a.errorCode)); }, {}, {}});
    Settle();
    EXPECT_EQ(show, (std::vector<std::string>{"click", "paid USD", "closed", "3"}));
    EXPECT_EQ(network.ShowCount("u"), 2);
}

TEST_F(MediationNetworkFakeTest, WorkerThreadAnswersComeFromAnotherThread) {
    MediationNetworkFake network;
    network.SetWorkerThread(true);
    network.QueueLoad("u", MediationNetworkFake::LoadAnswer::Filled(1.0));
    std::atomic<bool> onMain{true};
    std::atomic<int> answers{0};
    network.Load("u", std::nullopt, [&](const MediationNetworkFake::LoadAnswer&) {
        onMain = Vantor::MainThread::IsMain();
        ++answers;
    });
    Vantor::MainThread::Drain();
    // The answer is given on a worker, so it must be joined before the counters are read.
    network.JoinWorkers();
    EXPECT_EQ(answers.load(), 1);
    EXPECT_FALSE(onMain.load());
}

TEST_F(MediationNetworkFakeTest, AnswersPendingAtDestructionAreDropped) {
    int answers = 0;
    {
        // The inner scope destroys the network while an answer is pending. The later drains must
        // not run a callback on its behalf.
        MediationNetworkFake network;
        network.QueueLoad("u", MediationNetworkFake::LoadAnswer::Filled(1.0));
        network.Load("u", std::nullopt, [&](const MediationNetworkFake::LoadAnswer&) { ++answers; });
    }
    Settle();
    EXPECT_EQ(answers, 0);
}

// Unscripted, the tablet answer follows the device's screen: 7 inches across or more.
TEST_F(MediationNetworkFakeTest, TheTabletAnswerFollowsTheDeviceUnlessScripted) {
    const DeviceProfile saved = Device::Profile();
    MediationNetworkFake sdk;
    struct Case {
        int32_t width, height;
        float dpi;
        bool tablet;
    };
    // On the diagonal, 1080 by 1920 at 401 dpi is about 5.5 inches and 1536 by 2048 at 264 dpi
    // about 9.7. A dpi of 0 allows no size to be worked out and counts as not a tablet.
    for (const Case& c : {Case{1080, 1920, 401.0f, false}, Case{1536, 2048, 264.0f, true}, Case{1080, 1920, 0.0f, false}}) {
        DeviceProfile profile = saved;
        profile.screenWidth = c.width;
        profile.screenHeight = c.height;
        profile.dpi = c.dpi;
        Device::SetProfile(profile);
        EXPECT_EQ(sdk.IsTablet(), c.tablet) << c.width << "x" << c.height << " at " << c.dpi;
    }
    sdk.SetTablet(false);
    EXPECT_FALSE(sdk.IsTablet());
    // The profile is shared by the whole process, so the saved one goes back for later tests.
    Device::SetProfile(saved);
}
