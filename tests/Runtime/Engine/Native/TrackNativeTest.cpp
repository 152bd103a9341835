/*
 * Tests how TrackNative reads the consent and tracking statuses, raises the two prompts and hands
 * out identifiers, both without a native side and against a scripted one. TrackLive registers a
 * manager that answers from TrackScript, so a test sets a status, starts a routine or calls a
 * getter, and then checks the keys that were sent. A prompt stays pending until an answer comes in
 * through the fake, on the sending thread or on another one, after which the waiting routine can
 * end.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "Runtime/Engine/Native/TrackNative.h"

#include "Runtime/Engine/App/App.h"
#include "Vantor/Device/Device.h"
#include "tests/Runtime/Engine/Dev/DevCapture.h"
#include "tests/Runtime/Engine/Native/NativeFixture.h"
#include "tests/Runtime/Engine/Async/AsyncLaunched.h"

namespace Quorvik::Engine {
namespace {

using TrackNativeTest = NativeFixture;
using Status = TrackNative::TrackStatus;
using Replies = std::map<std::string, std::optional<std::string>>;

// A scripted track manager: statuses by text, identifiers, and prompts answered by hand.
struct TrackScript {
    // Guards the replies, which a test may change while the manager is being asked from another
    // thread.
    std::mutex lock;
    Replies replies;
    bool answerInline = false;  // answer a prompt on the sending thread, during the send

    // Setting nullopt has the same effect as leaving the key out: the manager answers null.
    void Set(const std::string& key, std::optional<std::string> value) {
        std::lock_guard guard(lock);
        replies[key] = std::move(value);
    }
};

class TrackLive : public TrackNativeTest {
protected:
    void SetUp() override {
        TrackNativeTest::SetUp();
        LaunchDevice();
        fake->AddManager(Full("QKTrackManager"), [this](const std::string& key, const std::optional<std::string>&) {
            std::optional<std::string> reply;
            bool inline_ = false;
            {
                // The reply and the flag are copied out under the lock, which is released before
                // the inline answer is sent. That answer may lead back into this handler on the
                // same thread, and a std::mutex must not be locked twice by one thread.
                std::lock_guard guard(script.lock);
                auto found = script.replies.find(key);
                if (found != script.replies.end()) reply = found->second;
                inline_ = script.answerInline;
            }
            // Sent before the handler returns, so the answer arrives while the request itself is
            // still being sent. Both prompt keys get the same answer.
            if (inline_ && (key == "gdpr_request" || key == "track_request")) fake->Send("QKTrackManager", "Applies", "");
            return reply;
        });
    }
    std::vector<std::string> Keys() { return fake->Keys(Full("QKTrackManager")); }

    TrackScript script;
};

TEST_F(TrackNativeTest, WithoutANativeSideConsentAppliesAndBothPromptsEndAtOnce) {
    LaunchEditor();
    Vantor::DeviceProfile profile = Vantor::Device::Profile();
    profile.deviceUniqueIdentifier = "n/a";
    Vantor::Device::SetProfile(profile);
    App::SetInfo(App::AppInfo(App::AppPlatform()));
    // Starts with old text to show that the output is cleared even when there is no consent text
    // to give.
    std::optional<std::string> tcf = "stale";
    EXPECT_EQ(TrackNative::ConsentGdpr(tcf), TrackNative::GdprStatus::Applies);
    EXPECT_EQ(tcf, std::nullopt);
    EXPECT_EQ(TrackNative::AuthorizationTrack(), Status::NotSupported);
    EXPECT_EQ(Frames(TrackNative::RequestGdpr()), 0);
    EXPECT_EQ(Frames(TrackNative::RequestTrack()), 0);
    // NotSupported counts as decided, so there is nothing to wait for.
    EXPECT_EQ(Frames(TrackNative::WaitTrack()), 0);
    std::optional<std::string> id;
    EXPECT_FALSE(TrackNative::AdvertiseIdentifier(id));
    EXPECT_EQ(id, std::nullopt);
    // The two failures leave different outputs: a refused advertising identifier is null, a
    // missing vendor identifier is an empty string.
    EXPECT_FALSE(TrackNative::VendorIdentifier(id));
    EXPECT_EQ(id, std::optional<std::string>(""));
    EXPECT_TRUE(TrackNative::DeviceIdentifier(id));
    // The application's user id, never the device's raw identifier.
    EXPECT_NE(App::Info().UID(), "n/a");
    EXPECT_EQ(id, std::optional<std::string>(App::Info().UID()));
    // Consent applies and tracking is not supported, so nothing is undecided and the true is not
    // taken up.
    TrackNative::ExternalConsent(true);
    EXPECT_FALSE(TrackNative::ExternalConsent());
    App::SetInfo(App::AppInfo());
}

TEST_F(TrackLive, ConsentPromptIsSentOnlyWhenConsentDoesNotApply) {
    struct Case {
        std::optional<std::string> status;
        bool prompts;
    };
    // "1" is read like the name "Applies". Empty, unknown and null statuses count as consent that
    // does not apply, so they prompt just as "None" does.
    for (const Case& c : {Case{std::string("Applies"), false}, Case{std::string("1"), false},
                          Case{std::string("None"), true}, Case{std::string(""), true},
                          Case{std::string("Maybe"), true}, Case{std::nullopt, true}}) {
        fake->ClearCalls();
        // Drops the prompt that an earlier case left pending, so that each case starts without
        // one.
        TrackNative::Reset();
        script.Set("gdpr_status", c.status);
        // The limit is 3 frames. A routine still running after that is reported as 4, and one that
        // ends at once as 0.
        int frames = Frames(TrackNative::RequestGdpr(), 3);
        auto keys = Keys();
        bool sent = std::find(keys.begin(), keys.end(), "gdpr_request") != keys.end();
        EXPECT_EQ(sent, c.prompts) << c.status.value_or("(null)");
        // Unanswered prompts keep waiting.
        EXPECT_EQ(frames, c.prompts ? 4 : 0) << c.status.value_or("(null)");
    }
}

TEST_F(TrackLive, TrackingAnswerFromANativeThreadClearsThePendingPromptOnTheMainThread) {
    AsyncLaunched async;
    DevCapture log;
    script.Set("track_status", std::string("NotDetermined"));
    // StartCoroutine runs the routine up to its first wait, so the status query and the prompt are
    // already sent when the keys are checked below.
    auto handle = [&] {
        if (!host) host = Vantor::SceneObject::Create("host")->AddComponent<Host>();
        return host->StartCoroutine(TrackNative::RequestTrack());
    }();
    EXPECT_EQ(Keys(), (std::vector<std::string>{"track_status", "track_request"}));
    EXPECT_TRUE(TrackNative::PendingPrompt());
    for (int i = 0; i < 3; ++i) Vantor::Player::Step();
    EXPECT_TRUE(Vantor::RoutineRunner::IsRunning(handle));
    // Changed before the answer is sent, so that the status logged after the answer is the new
    // one.
    script.Set("track_status", std::string("Authorized"));
    // The native side answers from its own thread; the answer waits for the main thread.
    fake->SendFromThread("QKTrackManager", "Authorized", std::string());
    // The answer has been handed over but not applied: the prompt must still be pending until the
    // main thread takes its next step.
    ASSERT_TRUE(AsyncLaunched::Relayed());
    EXPECT_TRUE(TrackNative::PendingPrompt());
    Vantor::Player::Step();  // drains the main-thread queue, then resumes the routine
    EXPECT_FALSE(TrackNative::PendingPrompt());
    EXPECT_FALSE(Vantor::RoutineRunner::IsRunning(handle));
    bool logged = false;
    for (const auto& text : log.Texts())
        if (text.find("TrackNative]:Track status<Authorized>") != std::string::npos) logged = true;
    EXPECT_TRUE(logged);
}

// An answer that comes before the routine begins to wait must not be lost; the routine finds the
// prompt already settled and ends in 0 frames.
TEST_F(TrackLive, AnswerDuringTheSendEndsThePromptWithoutAFrame) {
    script.Set("gdpr_status", std::string("None"));
    script.answerInline = true;
    EXPECT_EQ(Frames(TrackNative::RequestGdpr()), 0);
    EXPECT_FALSE(TrackNative::PendingPrompt());
}

TEST_F(TrackLive, ManyNativeAnswersRaceTheMainThreadSafely) {
    // The status stays undecided through the twenty rounds, so each one prompts again and its
    // routine ends through the answer, not through a changed status.
    script.Set("track_status", std::string("NotDetermined"));
    for (int round = 0; round < 20; ++round) {
        if (!host) host = Vantor::SceneObject::Create("host")->AddComponent<Host>();
        auto handle = host->StartCoroutine(TrackNative::RequestTrack());
        // Started once the prompt is out, so the answer can land at any point of the frames
        // stepped below.
        std::thread native([this] { fake->Send("QKTrackManager", "Denied", std::string()); });
        while (TrackNative::PendingPrompt()) Vantor::Player::Step();
        // Joined before the round ends, since destroying a std::thread that is still joinable
        // terminates the program.
        native.join();
        // The flag may be cleared after the routine's last turn, so it gets one more frame to
        // notice.
        Vantor::Player::Step();
        EXPECT_FALSE(Vantor::RoutineRunner::IsRunning(handle));
    }
}

TEST_F(TrackLive, WaitTrackHoldsWhileTheStatusIsUndecided) {
    script.Set("track_status", std::string("NotDetermined"));
    if (!host) host = Vantor::SceneObject::Create("host")->AddComponent<Host>();
    auto handle = host->StartCoroutine(TrackNative::WaitTrack());
    for (int i = 0; i < 4; ++i) Vantor::Player::Step();
    EXPECT_TRUE(Vantor::RoutineRunner::IsRunning(handle));
    // No answer is sent here. WaitTrack reads the status again as frames pass, and "Restricted"
    // counts as decided.
    script.Set("track_status", std::string("Restricted"));
    Vantor::Player::Step();
    EXPECT_FALSE(Vantor::RoutineRunner::IsRunning(handle));
}

TEST_F(TrackLive, IdentifiersAreAskedOnlyUnderTheStatusesThatAllowThem) {
    script.Set("identity_advertise", std::string("ad-1"));
    // A reply of white space counts as no identifier, so the vendor call fails although the key is
    // asked under all five statuses.
    script.Set("identity_vendor", std::string("  "));
    script.Set("identity_device", std::string("dev-1"));
    struct Case {
        const char* status;
        bool advertise, device;
    };
    // The advertising identifier needs "Authorized". The device identifier is also given under
    // "NotSupported" and "Denied", but not while the status is undecided or restricted.
    for (const Case& c : {Case{"NotSupported", false, true}, Case{"NotDetermined", false, false},
                          Case{"Denied", false, true}, Case{"Authorized", true, true},
                          Case{"Restricted", false, false}}) {
        script.Set("track_status", std::string(c.status));
        fake->ClearCalls();
        std::optional<std::string> advertise, vendor, device;
        EXPECT_EQ(TrackNative::AdvertiseIdentifier(advertise), c.advertise) << c.status;
        EXPECT_FALSE(TrackNative::VendorIdentifier(vendor)) << c.status;  // white space only
        EXPECT_EQ(TrackNative::DeviceIdentifier(device), c.device) << c.status;
        // Each of the three calls reads the status afresh before it decides. For "Denied" the keys
        // are track_status, track_status, identity_vendor, track_status, identity_device.
        std::vector<std::string> expected{"track_status"};
        if (c.advertise) expected.push_back("identity_advertise");
        expected.push_back("track_status");
        expected.push_back("identity_vendor");
        expected.push_back("track_status");
        if (c.device) expected.push_back("identity_device");
        EXPECT_EQ(Keys(), expected) << c.status;
        EXPECT_EQ(advertise.has_value(), c.advertise) << c.status;
        EXPECT_EQ(device.has_value(), c.device) << c.status;
    }
}

TEST_F(TrackLive, ExternalConsentOnlyWhileSomethingIsUndecided) {
    script.Set("gdpr_status", std::string("Applies"));
    script.Set("gdpr_tcf", std::string("CPc1"));
    script.Set("track_status", std::string("Denied"));
    // Consent and tracking are both settled at this point, so the true is dropped.
    TrackNative::ExternalConsent(true);
    EXPECT_FALSE(TrackNative::ExternalConsent());
    std::optional<std::string> tcf;
    EXPECT_EQ(TrackNative::ConsentGdpr(tcf), TrackNative::GdprStatus::Applies);
    EXPECT_EQ(tcf, std::optional<std::string>("CPc1"));
    // One undecided status is enough for the value to be kept.
    script.Set("track_status", std::string("NotDetermined"));
    TrackNative::ExternalConsent(true);
    EXPECT_TRUE(TrackNative::ExternalConsent());
    script.Set("gdpr_status", std::string("None"));
    // The keys checked below cover both the set and the read that follow, so consent is asked for
    // once between the two.
    fake->ClearCalls();
    TrackNative::ExternalConsent(false);
    EXPECT_FALSE(TrackNative::ExternalConsent());
    // Undecided consent settles it without asking for the tracking status.
    EXPECT_EQ(Keys(), (std::vector<std::string>{"gdpr_status", "gdpr_tcf"}));
}

}  // namespace
}  // namespace Quorvik::Engine
