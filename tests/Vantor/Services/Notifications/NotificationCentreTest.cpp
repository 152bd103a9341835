/*
 * Plays both the app and the device against the notification centre: it registers channels,
 * answers the permission dialogue, delivers what is due and opens it. The centre's state is
 * static, so the fixture resets it on both sides of a test. Scheduling needs Initialize and a
 * registered channel first; an accepted notification then waits as scheduled until it is delivered
 * and displayed, or cancelled.
 */
#include "Vantor/Services/Notifications/NotificationCentre.h"

#include <gtest/gtest.h>

namespace Vantor {
namespace {

using Centre = NotificationCentre;

class NotificationCentreTest : public ::testing::Test {
protected:
    void SetUp() override { Centre::Reset(); }
    void TearDown() override { Centre::Reset(); }

    static Centre::Channel MakeChannel(const std::string& id) {
        Centre::Channel channel;
        channel.id = id;
        channel.name = id + " name";
        channel.importance = Centre::Importance::Low;
        channel.enableVibration = true;
        return channel;
    }
};

TEST_F(NotificationCentreTest, ChannelsReadBackAndKeepTheUsersSwitch) {
    Centre::RegisterChannel(MakeChannel("a"));
    Centre::Channel read;
    ASSERT_TRUE(Centre::TryChannel("a", read));
    EXPECT_EQ(read.name, "a name");
    EXPECT_EQ(read.importance, Centre::Importance::Low);
    EXPECT_TRUE(read.enableVibration);
    // MakeChannel does not set this field, so a newly registered channel starts switched on.
    EXPECT_TRUE(read.enabled);
    Centre::SetChannelEnabled("a", false);
    Centre::RegisterChannel(MakeChannel("a"));  // registering again does not switch it back on
    ASSERT_TRUE(Centre::TryChannel("a", read));
    EXPECT_FALSE(read.enabled);
    EXPECT_FALSE(Centre::TryChannel("b", read));
}

TEST_F(NotificationCentreTest, TheDialogueStaysPendingUntilAnswered) {
    EXPECT_EQ(Centre::Permission(), Centre::PermissionStatus::NotRequested);
    EXPECT_FALSE(Centre::AnswerRequest(Centre::PermissionStatus::Allowed));  // no dialogue open
    Centre::RequestPermission();
    EXPECT_EQ(Centre::Permission(), Centre::PermissionStatus::RequestPending);
    EXPECT_TRUE(Centre::AnswerRequest(Centre::PermissionStatus::DeniedDontAskAgain));
    EXPECT_EQ(Centre::Permission(), Centre::PermissionStatus::DeniedDontAskAgain);
    // The answer refused above, with no dialogue open, adds nothing to the count.
    EXPECT_EQ(Centre::Requests(), 1);
}

TEST_F(NotificationCentreTest, ScheduleCancelDeliverAndOpen) {
    Centre::Notification note;
    note.title = "T";
    // Zero means refused. A refusal uses up no id, so after two of them the first accepted
    // notification still gets 1.
    EXPECT_EQ(Centre::Schedule(note, "a"), 0);  // not initialised
    Centre::Initialize();
    EXPECT_EQ(Centre::Schedule(note, "a"), 0);  // unknown channel
    Centre::RegisterChannel(MakeChannel("a"));
    // A fixed base, with the time handed to Deliver explicitly, keeps the test independent of the
    // real clock.
    const auto base = std::chrono::system_clock::time_point(std::chrono::hours(1000));
    note.fireTime = base + std::chrono::minutes(1);
    const int32_t first = Centre::Schedule(note, "a");
    note.fireTime = base + std::chrono::minutes(5);
    const int32_t second = Centre::Schedule(note, "a");
    const int32_t third = Centre::Schedule(note, "a");
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
    EXPECT_EQ(Centre::Scheduled().at(second).channel, "a");
    Centre::Cancel(third);
    EXPECT_EQ(Centre::Scheduled().size(), 2u);
    // At two minutes the first notification, due at one, is displayed; the second, due at five,
    // goes on waiting.
    Centre::Deliver(base + std::chrono::minutes(2));
    EXPECT_EQ(Centre::Displayed().count(first), 1u);
    EXPECT_EQ(Centre::Scheduled().count(second), 1u);

    std::string opened;
    Centre::OnNotificationReceived.Add([&](const Centre::Notification& n) { opened = n.title; });
    Centre::Open(Centre::Displayed().at(first));
    EXPECT_EQ(opened, "T");

    Centre::CancelAllScheduled();
    EXPECT_TRUE(Centre::Scheduled().empty());
    // The first notification is still here, so neither opening it nor cancelling the scheduled
    // ones takes it off display.
    EXPECT_FALSE(Centre::Displayed().empty());
    Centre::CancelAllDisplayed();
    EXPECT_TRUE(Centre::Displayed().empty());
    // Lists the id given to Cancel. The notifications removed by the two CancelAll calls do not
    // appear.
    EXPECT_EQ(Centre::Cancelled(), std::vector<int32_t>{third});
}

TEST_F(NotificationCentreTest, SettingsScreensAreRecordedInOrder) {
    Centre::OpenNotificationSettings();
    Centre::OpenChannelSettings("notification_silent");
    // The app-wide screen is recorded as "app", a channel's screen under the channel's id.
    EXPECT_EQ(Centre::SettingsOpened(), (std::vector<std::string>{"app", "notification_silent"}));
}

}  // namespace
}  // namespace Vantor
