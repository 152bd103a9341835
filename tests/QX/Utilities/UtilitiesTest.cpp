/*
 * Exercises the flag combined from votes, the logging front end, the scene singleton and the time
 * source binding. The tests share a fixture whose recording logger, log, serves both as the
 * subject of the logging test and as the way to see the singleton's complaints.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "QX/Utilities/CompositeBool.h"
#include "QX/Utilities/DevLog.h"
#include "QX/Utilities/LogProvider.h"
#include "QX/Utilities/Singleton.h"
#include "QX/Utilities/Time/DebugTimeInstaller.h"
#include "QX/Utilities/Time/ITimeSource.h"
#include "Vantor/Core/SceneObject.h"
#include "tests/QX/Support/QxFixture.h"

using namespace QX::Utilities;

class UtilitiesTest : public QxFixture {};

TEST_F(UtilitiesTest, CompositeBoolIsTheAndOfItsVotes) {
    CompositeBool flag(true);
    int changes = 0;
    flag.Changed += [&] { ++changes; };
    EXPECT_TRUE(flag.Value());
    // Adding a false vote changes the result at once, which is the first change; setting it back
    // to true is the second.
    auto vote = flag.GetDependency(false);
    EXPECT_FALSE(flag.Value());
    EXPECT_EQ(changes, 1);
    vote->SetValue(true);
    EXPECT_TRUE(flag.Value());
    EXPECT_EQ(changes, 2);

    int voteChanges = 0;
    vote->Changed += [&] { ++voteChanges; };
    vote->SetValue(true);  // same value: nothing anywhere
    EXPECT_EQ(voteChanges, 0);
    EXPECT_EQ(changes, 2);

    // The variable's address is the key, its value does not matter. Asking again with the same
    // address returns the same vote.
    int owner = 0;
    auto owned = flag.GetDependency(&owner, false);
    EXPECT_EQ(flag.GetDependency(&owner, true), owned);  // the second initial value is ignored
    EXPECT_FALSE(owned->Value());
    // The owner's false vote was the third change. Setting it to false again below adds none.
    EXPECT_EQ(changes, 3);
    owned->SetValue(false);
    EXPECT_EQ(changes, 3);

    // A vote that outlives its composite no longer reaches it.
    std::shared_ptr<ObservableBool> survivor;
    {
        CompositeBool shortLived(false);
        survivor = shortLived.GetDependency(true);
    }
    // Nothing is asserted here; the test passes if the call returns without reaching for the
    // destroyed flag.
    survivor->SetValue(false);
}

TEST_F(UtilitiesTest, DevLogReachesOnlyRegisteredLoggersUnderItsCategory) {
    // The level reads Off, yet the three lines below still arrive: it does not hold them back from
    // registered loggers.
    EXPECT_EQ(DevLog::Level(), LogLevel::Off);
    DevLog::Info("plain");
    DevLog::Warn(LogCategory::Ads, "warned");
    DevLog::LogException(LogCategory::Analytics, std::runtime_error("boom"));
    auto lines = log->Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].category, "default");
    EXPECT_EQ(lines[0].level, LogLevel::Info);
    EXPECT_EQ(lines[1].category, "ads");
    EXPECT_EQ(lines[1].level, LogLevel::Warn);
    EXPECT_EQ(lines[2].level, LogLevel::Error);
    // The exception's type name is put in front of its own text.
    EXPECT_EQ(lines[2].message, "std::runtime_error: boom");

    const std::pair<LogCategory, const char*> categories[] = {
        {LogCategory::Default, "default"}, {LogCategory::Ads, "ads"},         {LogCategory::Analytics, "analytics"},
        {LogCategory::Iam, "iam"},         {LogCategory::Content, "content"}, {LogCategory::RemoteConfig, "remoteconfig"},
        {LogCategory::RemoteSaves, "remote saves"}};
    for (const auto& [category, text] : categories) EXPECT_EQ(category.Category, text);

    // Without a logger every line is dropped.
    LogProvider::Shared().RemoveLogger(log);
    DevLog::Error("lost");
    LogProvider::Shared().AddLogger(log);
    // Still 3 after the logger is back, so the lost line was not held for later delivery.
    EXPECT_EQ(log->Lines().size(), 3u);
}

namespace {

class Keeper : public Singleton<Keeper> {
public:
    int awakes = 0;

protected:
    void OnAwake() override { ++awakes; }
};

}  // namespace

TEST_F(UtilitiesTest, SingletonKeepsTheFirstAndDestroysLaterOnes) {
    // Asking too early gives null and logs a complaint, but does not create an instance.
    EXPECT_EQ(Keeper::Instance(), nullptr);
    EXPECT_TRUE(log->Has("is needed in the scene, but there is none."));
    auto* first = Vantor::SceneObject::Create("first")->AddComponent<Keeper>();
    EXPECT_TRUE(Keeper::Exist());
    EXPECT_EQ(Keeper::Instance(), first);
    EXPECT_EQ(first->awakes, 1);
    auto* host = Vantor::SceneObject::Create("second");
    host->AddComponent<Keeper>();
    EXPECT_EQ(Keeper::Instance(), first);
    // The duplicate is gone as soon as AddComponent returns, without a frame step, so the pointer
    // returned for it must not be used.
    EXPECT_EQ(host->GetComponent<Keeper>(), nullptr);
    EXPECT_TRUE(log->Has("Have more that one"));
}

TEST_F(UtilitiesTest, TimeInstallerBindsOneSharedRealSource) {
    Vantor::DiContainer container;
    Time::DebugTimeInstaller().InstallBindings(container);
    auto source = container.Resolve<Time::ITimeSource>();
    ASSERT_TRUE(source);
    EXPECT_NE(dynamic_cast<Time::RealTimeSource*>(source.get()), nullptr);
    // Both resolves give the same object, so the binding is shared and not created per request.
    EXPECT_EQ(container.Resolve<Time::ITimeSource>(), source);
    // Bound under the interface alone: asking for the concrete type finds nothing.
    EXPECT_FALSE(container.Resolve<Time::RealTimeSource>());
}
