#include <gtest/gtest.h>

#include "Runtime/Engine/Json/JsonUtils.h"
#include "Runtime/Engine/Profile/ProfileExtension.h"
#include "tests/Runtime/Engine/Dev/DevCapture.h"
#include "tests/Runtime/Engine/Profile/ProfileKit.h"

namespace ProfileTests {
namespace {

class ProfileUserTest : public ::testing::Test {
protected:
    void SetUp() override {
        capture = std::make_unique<DevCapture>();
        App::SetInfo(App::AppInfo(App::Platform()));
    }
    void TearDown() override {
        App::SetInfo(App::AppInfo());
        capture.reset();
    }
    std::vector<std::string> Logged() {
        Vantor::MainThread::Drain();
        return capture->Texts();
    }
    std::unique_ptr<DevCapture> capture;
};

// A segment that answers its load later, when the test says so.
class LateSegment : public ProfileSegment {
public:
    Callback pending;
    void Load(Callback callback) override { pending = std::move(callback); }
};

class Item : public ProfileItem {};
class OtherItem : public ProfileItem {};

TEST_F(ProfileUserTest, DamageByTheFrameOfTheDocument) {
    struct Case {
        const char* what;
        std::string uid, name, version;
        int64_t timestamp;
        bool damage;
    };
    const Case cases[] = {
        {"one second before 2020", "u", "n", "1.0", 1577836799, true},
        {"2020 itself", "u", "n", "1.0", 1577836800, false},
        {"a one-number version", "u", "n", "1", 1577836800, true},
        {"an empty version", "u", "n", "", 1577836800, true},
        {"a two-number version", "u", "n", "1.2", 1577836800, false},
        {"a version of letters", "u", "n", "abc", 1577836800, true},
        {"a one-space name", "u", " ", "1.2", 1577836800, false},
        {"an empty name", "u", "", "1.2", 1577836800, true},
        {"an empty uid", "", "n", "1.2", 1577836800, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestProfile profile;
        EXPECT_TRUE(ProfileUser<>::IsNull(&profile));
        profile.ProfileUser<>::Init(c.uid, c.name, c.version, c.timestamp, "");
        EXPECT_EQ(profile.HasDamage(), c.damage);
        EXPECT_EQ(profile.HasError(), c.damage);
        EXPECT_EQ(ProfileUser<>::IsNullOrDamage(&profile), c.damage);
        EXPECT_FALSE(ProfileUser<>::IsNull(&profile));
    }
    // Damage once found stays on the object, whatever a later Init holds.
    TestProfile profile;
    profile.ProfileUser<>::Init("u", "n", "x", 1577836800, "");
    profile.ProfileUser<>::Init("u", "n", "1.0", 1577836800, "");
    EXPECT_TRUE(profile.HasDamage());
}

TEST_F(ProfileUserTest, TextRoundTripAndReadProblems) {
    TestProfile written;
    written.Init("u1", "Ann");
    written.coins->coins = 12;
    written.level->stars = {3, 1};
    const std::optional<std::string> text = written.ToRaw();
    ASSERT_TRUE(text);
    TestProfile read;
    read.FromRaw(text);
    EXPECT_FALSE(read.HasError());
    EXPECT_EQ(read.UserId(), "u1");
    EXPECT_EQ(read.coins->coins, 12);
    EXPECT_EQ(read.level->stars, (std::vector<int32_t>{3, 1}));
    EXPECT_EQ(read.ToRaw(), text);

    // No text and unreadable text give a damaged profile; the base root has no text form.
    for (const std::optional<std::string>& bad : {std::optional<std::string>(), std::optional<std::string>("[1,2")}) {
        TestProfile profile;
        profile.FromRaw(bad);
        EXPECT_TRUE(profile.HasDamage());
    }
    ProfileUser<> plain;
    EXPECT_FALSE(plain.FromRaw(std::string("{}")));
    EXPECT_EQ(plain.ToRaw(), std::nullopt);
}

// A root holding its list of records live, written straight without a copy of each.
class LiveEntry : public JsonClass<LiveEntry> {
public:
    LiveEntry() : JsonClass(false) {}
    LiveEntry(int32_t id, std::string name, double score) : JsonClass(true), id(id), name(std::move(name)), score(score) {}
    int32_t id = 0;
    std::string name;
    double score = 0.0;
    static void JsonFields(JsonAttribute::Table<LiveEntry>& table) {
        table.Json("id", &LiveEntry::id);
        table.Json("na\"me\u00e9\n", &LiveEntry::name);  // a key that needs escaping
        table.Json("score", &LiveEntry::score);
    }
};

class LiveData : public JsonClass<LiveData> {
public:
    LiveData() : JsonClass(false) {}
    explicit LiveData(bool valid) : JsonClass(valid) {}
    std::string uid, name;
    int64_t timestamp = 0;
    std::string version, category;
    std::vector<std::shared_ptr<LiveEntry>> entries;
    static void JsonFields(JsonAttribute::Table<LiveData>& table) {
        table.Json("uid", &LiveData::uid);
        table.Json("name", &LiveData::name);
        table.Json("timestamp", &LiveData::timestamp);
        table.Json("version", &LiveData::version);
        table.Json("category", &LiveData::category);
        table.Json("entries", &LiveData::entries);
    }
};

class LiveProfile : public ProfileUser<LiveData> {
public:
    std::vector<std::shared_ptr<LiveEntry>> entries;
    void FromData(const std::shared_ptr<LiveData>& data) override {
        entries = data->entries;
        ProfileUser<>::Init(StackLog::Empty(), data->uid, data->name, data->version, data->timestamp, data->category, {});
    }
    std::shared_ptr<LiveData> ToData() const override {
        auto data = std::make_shared<LiveData>(true);
        data->uid = uid;
        data->name = name;
        data->timestamp = timestamp;
        data->version = version;
        data->category = category;
        for (const auto& entry : entries)
            data->entries.push_back(entry ? std::make_shared<LiveEntry>(*entry) : nullptr);
        return data;
    }

protected:
    void ToText(JsonTextWriter& out) const override {
        LiveData data(true);
        data.uid = uid;
        data.name = name;
        data.timestamp = timestamp;
        data.version = version;
        data.category = category;
        data.entries = entries;
        data.ToJsonText(out);
    }
};

TEST_F(ProfileUserTest, LiveRecordsWriteTheBytesOfTheirCopies) {
    LiveProfile profile;
    profile.ProfileUser<>::Init("u\"1\u00e9", "Ann\t\U0001F600", "1.0.0", 1767225600, "");
    for (int32_t i = 0; i < 3150; ++i)
        profile.entries.push_back(std::make_shared<LiveEntry>(i, "entry-" + std::string(40, static_cast<char>('a' + i % 26)), i * 0.25));
    profile.entries[1]->score = 0.1;
    profile.entries[2]->score = -1e300;
    profile.entries[3]->name = std::string("\x01\x7f\\/\"", 5);
    profile.entries[4] = std::make_shared<LiveEntry>();  // invalid: the empty object
    profile.entries[5] = nullptr;                         // left out
    const std::optional<std::string> text = profile.ToRaw();
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, JsonUtils::ObjectEncode(*profile.ToData()->ToJsonObject()));
    EXPECT_EQ(*text, profile.ToData()->ToJsonString());
    EXPECT_NE(text->find(",{},"), std::string::npos);
    EXPECT_NE(text->find("\"na\\\"me\\u00"), std::string::npos);

    LiveProfile read;
    read.FromRaw(text);
    EXPECT_FALSE(read.HasError());
    ASSERT_EQ(read.entries.size(), 3149u);
    EXPECT_EQ(read.ToRaw(), text);
}

TEST_F(ProfileUserTest, LookupsPreferSegmentsAndLoadsReportEverySegment) {
    TestProfile profile;
    profile.Init("u", "n");
    // The statistics segment answers before the root.
    EXPECT_EQ(profile.As<IProfileStatistics>(), profile.coins.get());
    EXPECT_EQ(profile.Segment<LevelSegment>(), profile.level.get());
    EXPECT_EQ(profile.User<TestProfile>(), &profile);
    EXPECT_EQ(profile.User<LevelSegment>(), nullptr);
    EXPECT_EQ(profile.coins->User(), &profile);

    bool loaded = false;
    profile.Load([&] { loaded = true; });
    EXPECT_TRUE(loaded);
    EXPECT_TRUE(profile.IsLoad());
    profile.Load(nullptr);  // twice: the second load reports not loaded
    EXPECT_FALSE(profile.IsLoad());
    profile.Unload(nullptr);
    EXPECT_FALSE(profile.IsLoad());

    ProfileUser<> empty;
    empty.Init("u", "n", "1.0", 1577836800, "");
    empty.Load(nullptr);
    EXPECT_TRUE(empty.IsLoad());
    empty.Unload(nullptr);
    EXPECT_FALSE(empty.IsLoad());

    // A segment that answers late is waited for.
    ProfileUser<> late;
    auto segment = std::make_shared<LateSegment>();
    late.Init(StackLog::Empty(), "u", "n", "1.0", 1577836800, "", {segment});
    bool done = false;
    late.Load([&] { done = true; });
    EXPECT_FALSE(done);
    segment->pending(true);
    EXPECT_TRUE(done);
    EXPECT_TRUE(late.IsLoad());
}

TEST_F(ProfileUserTest, TimeUpdatesAndTheOfflineCatchUp) {
    TestProfile profile;
    profile.ProfileUser<>::Init(StackLog::Empty(), "u", "n", "1.0", 1700000000, "", {profile.coins, profile.level});
    const DateTime now = DateUtils::ExtUnixTimestamp(1700000100);
    profile.UpdateOnline(now, std::chrono::seconds(1));
    // Not loaded: warned, and still done.
    const auto logged = Logged();
    EXPECT_NE(std::find(logged.begin(), logged.end(), "[TestProfile]:Check game logic, try update not load profile"),
              logged.end());
    EXPECT_EQ(profile.Timestamp(), 1700000100);
    EXPECT_EQ(profile.coins->updates, 0);  // no segment is loaded

    profile.Load(nullptr);
    profile.UpdateOnline(now, std::chrono::seconds(2));
    EXPECT_EQ(profile.coins->online, std::chrono::seconds(2));
    // The clock went back: no offline time, and the minute is owed.
    profile.Launch(DateUtils::ExtUnixTimestamp(1700000040));
    EXPECT_EQ(profile.OfflineTime(), TimeSpan::zero());
    EXPECT_EQ(profile.ClockBehind(), std::chrono::seconds(60));
    EXPECT_EQ(profile.coins->sessions, 1);
    profile.Offline(DateUtils::ExtUnixTimestamp(1700000040));
    EXPECT_EQ(profile.coins->offline, TimeSpan::zero());
    EXPECT_EQ(profile.OfflineTime(), TimeSpan::zero());
    EXPECT_EQ(profile.TimeSessions(), std::chrono::seconds(2));
    // Played on the set-back clock: counted as played.
    profile.UpdateOnline(DateUtils::ExtUnixTimestamp(1700000050), std::chrono::seconds(10));
    // 100 s from the last stamp: 60 of them make the owed minute good, the rest is away time.
    profile.Launch(DateUtils::ExtUnixTimestamp(1700000150));
    EXPECT_EQ(profile.OfflineTime(), std::chrono::seconds(40));
    EXPECT_EQ(profile.ClockBehind(), TimeSpan::zero());
    profile.Offline(DateUtils::ExtUnixTimestamp(1700000150));
    EXPECT_EQ(profile.TimeSessions(), std::chrono::seconds(52));
    // A span shorter than what is owed pays part of it and gives nothing.
    profile.Launch(DateUtils::ExtUnixTimestamp(1700000050));
    profile.Launch(DateUtils::ExtUnixTimestamp(1700000170));
    EXPECT_EQ(profile.OfflineTime(), TimeSpan::zero());
    EXPECT_EQ(profile.ClockBehind(), std::chrono::seconds(80));

    // A segment asked by another profile only complains.
    TestProfile other;
    other.Init("v", "m");
    profile.coins->ProfileSegment::Update(&other, TimeSpan::zero(), TimeSpan::zero(), false);
    const auto after = Logged();
    EXPECT_NE(std::find(after.begin(), after.end(), "[CoinsSegment]:Check logic loading profiles <u> != <v>"),
              after.end());
}

TEST_F(ProfileUserTest, ItemsKnowTheirSegment) {
    LevelSegment segment;
    auto a = std::make_shared<Item>();
    auto b = std::make_shared<OtherItem>();
    segment.AppendItems<ProfileItem>(std::vector<std::shared_ptr<ProfileItem>>{a, b});
    EXPECT_EQ(segment.Items<Item>().size(), 1u);
    EXPECT_EQ(a->Segment(), &segment);
    LevelSegment* owner = nullptr;
    EXPECT_TRUE(b->TrySegment(owner));
    segment.ClearItems<Item>();
    EXPECT_TRUE(segment.Items<Item>().empty());
    EXPECT_EQ(segment.Items<ProfileItem>().size(), 1u);
    EXPECT_EQ(a->Segment(), nullptr);
    segment.ReplaceItems<OtherItem>(std::vector<std::shared_ptr<OtherItem>>{std::make_shared<OtherItem>(), std::make_shared<OtherItem>()});
    EXPECT_EQ(segment.Items<OtherItem>().size(), 2u);
    EXPECT_EQ(b->Segment(), nullptr);

    // The null-safe forms.
    bool called = false;
    ProfileExtension::ExtLoad(nullptr, [&] { called = true; });
    EXPECT_TRUE(called);
    LevelSegment* none = nullptr;
    EXPECT_FALSE(ProfileExtension::ExtTrySegment(nullptr, none));
    EXPECT_TRUE(ProfileExtension::ExtIsNullOrError(nullptr));
}

}  // namespace
}  // namespace ProfileTests
