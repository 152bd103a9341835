/*
 * Exercises the event bus from sending to the raised record: which values fill which properties,
 * which backends a mask admits, which identities resolve to an asset, and what is raised when the
 * bus is off or absent. Sends go through static calls on EventGlobal, and the fixture's listeners
 * collect the resulting records in actions, users and progresses, which the tests then read.
 * Boot() has to run before a send can reach the fixture's assets, so a test that leaves it out
 * checks the bus in its absent state. Warnings are checked by counting captured log lines, and
 * those counts add up over a whole test.
 */
#include <gtest/gtest.h>

#include "Runtime/Engine/Events/EventGlobal.h"
#include "tests/Runtime/Engine/Events/EventKit.h"

namespace Quorvik::Engine {
namespace {

using Values = std::vector<EventActionAsset::Value>;

// Keeps the record's own field order, so comparing the result with a list checks both which
// properties were filled and in what order.
std::vector<std::string> Names(const EventData& data) {
    std::vector<std::string> names;
    for (const auto& property : data.EnumerateFields()) names.push_back(property.PropertyName());
    return names;
}

using EventBusTest = EventFixture;

TEST_F(EventBusTest, ValuesFillTheDeclaredPropertiesInOrder) {
    Boot();
    struct Case {
        const char* name;
        Values values;
        std::vector<std::string> properties;
        int countWarnings;
        int indexWarnings;
    };
    // The fixture's level_start asset declares three properties. Too few values leave the last
    // property out of the record and log one count warning. A surplus value, the 9 here, is
    // dropped with one index warning. A nested list is flattened in place, so 7 plus a list of two
    // counts as three values.
    const Case cases[] = {
        {"two of three", {7, "hard"}, {"level", "mode"}, 1, 0},
        {"three", {7, "hard", 1.5f}, {"level", "mode", "time"}, 0, 0},
        {"four of three", {7, "hard", 1.5f, 9}, {"level", "mode", "time"}, 0, 1},
        {"a list spread", {7, std::vector<EventProperty::Value>{std::string("hard"), 1.5f}}, {"level", "mode", "time"}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each case, so actions[0] is that case's record. After the loop it still
        // holds the record of the last case, the spread list, which the checks below the loop
        // read.
        actions.clear();
        // Log lines pile up across the cases, so each case compares against the count taken just
        // before its own send.
        const int before = CountLogged("check properties <3>");
        const int beforeIndex = CountLogged("check property <3>");
        EventGlobal::SendAction({"level_start", 42}, c.values);
        ASSERT_EQ(actions.size(), 1u);
        EXPECT_EQ(Names(actions[0]), c.properties);
        EXPECT_EQ(actions[0].Time(), 42);
        EXPECT_EQ(actions[0].Name(), "LevelStart");
        EXPECT_EQ(CountLogged("<level_start>:<LevelStart> check properties <3>") - before, c.countWarnings);
        EXPECT_EQ(CountLogged("<level_start>:<LevelStart> check property <3>") - beforeIndex, c.indexWarnings);
    }
    std::string mode;
    EventProperty field;
    ASSERT_TRUE(actions[0].TryField("mode", field));
    EXPECT_TRUE(field.GetValueString(mode));
    EXPECT_EQ(mode, "hard");
    EXPECT_EQ(actions[0].ToString(),
              "variant=Action:identity=level_start:name=LevelStart:progress=None\n<level:Int:7>\n<mode:String:hard>\n"
              "<time:Float:1.5>\n");
}

// The asset declares level as an Int and the send passes a string. The mismatch costs a log line
// but not the value: the property then answers as a string and refuses to answer as an integer.
TEST_F(EventBusTest, AValueOfAnotherTypeIsLoggedAndKept) {
    Boot();
    EventGlobal::SendAction({"level_start", 1}, {"5"});
    ASSERT_EQ(actions.size(), 1u);
    const EventProperty& level = actions[0].EnumerateFields()[0];
    int32_t number = 0;
    std::string text;
    EXPECT_FALSE(level.GetValueInt(number));
    EXPECT_TRUE(level.GetValueString(text));
    EXPECT_EQ(text, "5");
    EXPECT_EQ(CountLogged("Try set value type String in event type Int name <level>"), 1);

    // A 64-bit integer answers only as one.
    EventProperty wide("n", EventProperty::Type::Int, "n", int64_t{5});
    int64_t longValue = 0;
    EXPECT_FALSE(wide.GetValueInt(number));
    EXPECT_TRUE(wide.GetValueLong(longValue));
    EXPECT_EQ(longValue, 5);
    EventProperty none("n", EventProperty::Type::Int, "n", std::monostate{});
    EXPECT_EQ(CountLogged("Property doesn't support type <null>"), 1);
    // text still holds "5" from the read above, so finding it empty shows that a failed read
    // clears its output instead of leaving the old value.
    EXPECT_FALSE(none.TryRawValue(text));
    EXPECT_EQ(text, "");
    EXPECT_EQ(EventProperty("b", EventProperty::Type::Boolean, "b", true).RawValue(), "True");
}

TEST_F(EventBusTest, MasksAdmitBackends) {
    auto mask = [](bool mute, std::vector<std::string> includes, std::vector<std::string> excludes) {
        EventMask result;
        result.mute = mute;
        for (auto& s : includes) result.includes.push_back({s});
        for (auto& s : excludes) result.excludes.push_back({s});
        return result;
    };
    struct Case {
        EventMask mask;
        const char* system;
        bool support;
    };
    // Mute is decided first and beats an include. A non-empty include list then decides alone:
    // Alpha passes although it is excluded too, and Beta fails because it is not listed. Excludes
    // count only when there are no includes. Names are compared with their case, so "alpha" does
    // not admit "Alpha".
    const Case cases[] = {
        {mask(false, {}, {}), "Alpha", true},
        {mask(true, {}, {}), "Alpha", false},
        {mask(true, {"Alpha"}, {}), "Alpha", false},
        {mask(false, {"Alpha"}, {"Alpha"}), "Alpha", true},
        {mask(false, {"Alpha"}, {"Alpha"}), "Beta", false},
        {mask(false, {}, {"Beta"}), "Alpha", true},
        {mask(false, {}, {"Beta"}), "Beta", false},
        {mask(false, {"alpha"}, {}), "Alpha", false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.mask.Support(c.system), c.support) << c.system;

    // A record without a mask is valid for whatever backend is asked about. An identity of nothing
    // but whitespace makes it invalid even then, and a muting mask does the same for a proper
    // identity.
    EventData unmasked = EventData::NewAction("a", "A", 0, nullptr, {});
    EXPECT_TRUE(unmasked.IsValid("Anything"));
    EXPECT_FALSE(EventData::NewAction(" \t", "A", 0, nullptr, {}).IsValid("Anything"));
    EXPECT_FALSE(EventData::NewAction("a", "A", 0, std::make_shared<EventMask>(mask(true, {}, {})), {}).IsValid("X"));
}

TEST_F(EventBusTest, AssetsLoadOnceByIdentityInIndexOrder) {
    Boot();
    // Two user assets share the identity levels. The later one is reported and skipped while
    // Boot() loads them, and the lookups below are answered with user_levels.
    EXPECT_EQ(CountLogged("Check user, duplicate identities <UserLevelsAgain><levels>"), 1);
    std::string name;
    EXPECT_TRUE(EventGlobal::NameUser("levels", name));
    EXPECT_EQ(name, "user_levels");
    // A failed lookup still writes its output: name becomes the identity that was asked for, so
    // callers must go by the returned bool.
    EXPECT_FALSE(EventGlobal::NameUser("unknown", name));
    EXPECT_EQ(name, "unknown");
    EXPECT_TRUE(EventGlobal::NameProgress("level", name));
    EXPECT_EQ(name, "ProgressLevel");
    EXPECT_TRUE(EventGlobal::SupportUser("levels", "Alpha"));
    EXPECT_FALSE(EventGlobal::SupportUser("levels", "Beta"));
    EXPECT_FALSE(EventGlobal::SupportAction("app_launch", "Alpha"));
    EXPECT_FALSE(EventGlobal::SupportAction("unknown", "Alpha"));
    EXPECT_TRUE(EventGlobal::SupportProgress("plain", "Gamma"));
    EXPECT_FALSE(EventGlobal::SupportProgress("plain", "Delta"));
    EXPECT_EQ(CountLogged("Use events:"), 1);

    // Each accepted property is raised as a record of its own, so four entries give two records.
    // The empty identity and the unknown one raise nothing, and the unknown one is logged. The raw
    // key is the asset's name, user_levels, not the identity levels that was sent.
    EventGlobal::SendUser({{"levels", 12}, {"", 1}, {"unknown", 2}, {"nameUser", std::string("Ann")}});
    ASSERT_EQ(users.size(), 2u);
    EXPECT_EQ(users[0].Name(), "User");
    EXPECT_EQ(users[0].Identity(), "User");
    EXPECT_EQ(users[0].EnumerateRaws(), (std::vector<std::pair<std::string, std::string>>{{"user_levels", "12"}}));
    EXPECT_EQ(users[1].EnumerateRaws(), (std::vector<std::pair<std::string, std::string>>{{"user_name", "Ann"}}));
    EXPECT_EQ(CountLogged("Error user property <unknown>"), 1);

    // The level asset supplies its own property names, cat, num and inf, while plain yields
    // category, number and info. An empty info string is still sent as a property, and an identity
    // without an asset is logged and raises nothing.
    EventGlobal::SendProgress({"level", EventData::ProgressType::Finish, 30}, "main", "4", "");
    EventGlobal::SendProgress({"plain", EventData::ProgressType::Start, 31}, "c", "5", "i");
    EventGlobal::SendProgress({"missing", EventData::ProgressType::Start, 31}, "c", "5", "i");
    ASSERT_EQ(progresses.size(), 2u);
    EXPECT_TRUE(progresses[0].IsVariantProgressFinish());
    EXPECT_EQ(progresses[0].Name(), "Progress");
    EXPECT_EQ(progresses[0].EnumerateRaws(),
              (std::vector<std::pair<std::string, std::string>>{{"cat", "main"}, {"num", "4"}, {"inf", ""}}));
    EXPECT_EQ(progresses[1].EnumerateRaws(),
              (std::vector<std::pair<std::string, std::string>>{{"category", "c"}, {"number", "5"}, {"info", "i"}}));
    std::string number;
    EXPECT_TRUE(progresses[1].TryRawProgressNumber(number));
    EXPECT_EQ(number, "5");
    EXPECT_EQ(CountLogged("Error event progress <missing>"), 1);

    EventGlobal::SendAction({"unknown", 1}, {});
    EventGlobal::SendAction({"  ", 1}, {});
    // A custom action needs no asset: it passes with an identity the bus does not know, and its
    // record carries no mask. It is the one record left after the unknown and the blank sends.
    EventGlobal::SendActionCustom("custom", 3, {EventProperty(std::pair<std::string, int32_t>{"n", 1})});
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions[0].Identity(), "custom");
    EXPECT_EQ(actions[0].Mask(), nullptr);
    EXPECT_EQ(CountLogged("Error event asset <unknown>"), 1);
}

TEST_F(EventBusTest, TheSwitchOffAtStartRaisesNothingAllRun) {
    // Must come before Boot(), which is when the value is read. Turning it back on afterwards
    // shows that the bus does not look at it again.
    EventGlobal::debugValueEnable.Value(false);
    Boot();
    EventGlobal::debugValueEnable.Value(true);  // read at pre-launch only
    // Stepping between the sends gives a record that is raised a frame late the chance to show up
    // in the lists.
    for (int frame = 0; frame < 3; ++frame) {
        EventGlobal::SendAction({"level_start", 1}, {1});
        EventGlobal::SendActionCustom("custom", 1, {});
        EventGlobal::SendUser({{"levels", 1}});
        EventGlobal::SendProgress({"level", EventData::ProgressType::Start, 1}, "a", "b", "c");
        Vantor::Player::Step();
    }
    EXPECT_TRUE(actions.empty());
    EXPECT_TRUE(users.empty());
    EXPECT_TRUE(progresses.empty());
}

// There is no Boot() here, so no assets are loaded. Sends have to return without raising anything,
// and lookups have to answer false.
TEST_F(EventBusTest, WithoutTheBusSendsAreSilent) {
    EventGlobal::SendAction({"level_start", 1}, {1});
    EventGlobal::SendUser({{"levels", 1}});
    std::string name;
    EXPECT_FALSE(EventGlobal::NameAction("level_start", name));
    EXPECT_FALSE(EventGlobal::SupportProgress("level", ""));
    EXPECT_TRUE(actions.empty());
    EXPECT_TRUE(users.empty());
}

}  // namespace
}  // namespace Quorvik::Engine
