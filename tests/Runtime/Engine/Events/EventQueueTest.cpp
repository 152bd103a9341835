/*
 * Checks the event queue in both its forms: a file of serialized records that is replayed to a
 * handler, and a list of actions held in memory. Records are written as JSON followed by a length,
 * so they are read back from the end of the file and the newest comes first; actions run in the
 * order they were added. Both forms are drained by a coroutine on an owner component, so nothing
 * is delivered until the player steps. The remaining tests feed the stream damaged bytes and check
 * what survives the conversion to JSON and back.
 */
#include "Runtime/Engine/Events/EventQueue.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "Runtime/Engine/App/AppPath.h"
#include "Vantor/Core/Behaviour.h"
#include "Vantor/Core/SceneManager.h"
#include "Vantor/Core/SceneObject.h"
#include "tests/Runtime/Engine/Events/EventKit.h"

namespace Quorvik::Engine {
namespace {

using EventQueueTest = EventFixture;
using Stream = EventQueue::EventStream<EventData>;

EventData Record(const std::string& identity, int64_t time = 0) {
    return EventData::NewAction(identity, identity + "Name", time, nullptr,
                                {EventProperty("level", EventProperty::Type::Int, "level", 5)});
}

// Binary mode here and in WriteBytes keeps the length bytes from being altered by newline
// translation.
std::string Bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Passes the address of the caller's string, so that string has to outlive the stream, as it does
// at each call in these tests.
std::unique_ptr<Stream> FileStream(const std::string& path) {
    return std::make_unique<Stream>(&path, EventQueue::EventConverter::DataToJson,
                                    [](const std::string& text) { return EventQueue::EventConverter::DataFromJson(text); });
}

// Carries the coroutine and the flag that the predicate test switches.
class Owner : public Vantor::Behaviour {
public:
    bool ready = false;
};

TEST_F(EventQueueTest, TheFileReplaysNewestFirstAndEmpties) {
    const std::string path = EventQueue::FilePath("AnalyticsManager");
    EXPECT_EQ(std::filesystem::path(path).filename().string(),
              "queue_events_" + App::AppPath::StableHash("AnalyticsManager") + ".qkgeq");
    {
        auto stream = FileStream(path);
        for (const char* identity : {"A", "B", "C"}) stream->Enqueue(Record(identity));
    }
    std::vector<std::string> replayed;
    Vantor::Scene scene = Vantor::SceneManager::CreateScene("Queue");
    Vantor::SceneManager::SetActiveScene(scene);
    auto* owner = Vantor::SceneObject::Create("Owner")->AddComponent<Owner>();
    EventQueue queue("AnalyticsManager", [&](const EventData& data) { replayed.push_back(data.Identity()); });
    owner->StartCoroutine(queue.Dequeue<Owner>(owner));
    // The coroutine does its work while the player steps. Reading from the end gives C, B, A, and
    // each record is cut off once taken, which leaves a file of zero bytes.
    Vantor::Player::Step(2);
    EXPECT_EQ(replayed, (std::vector<std::string>{"C", "B", "A"}));
    EXPECT_EQ(std::filesystem::file_size(path), 0u);
}

TEST_F(EventQueueTest, TheLengthSuffixIsFourLittleEndianBytes) {
    const std::string path = (dir / "record.qkgeq").string();
    // The temporary stream is gone at the end of this statement, so the file is complete when it
    // is compared byte for byte with the stored sample. A change to the JSON layout or to the
    // suffix breaks that match.
    FileStream(path)->Enqueue(EventData::NewAction("level_start", "LevelStart", 42, nullptr,
                                                   {EventProperty("level", EventProperty::Type::Int, "level", 5)}));
    EXPECT_EQ(Bytes(path), Bytes(std::string(TREVALO_FIXTURES) + "/events/queue_record.qkgeq"));
}

TEST_F(EventQueueTest, ADamagedOrOverlongRecordNeverEmptiesGoodOnes) {
    const std::string path = (dir / "damaged.qkgeq").string();
    struct Case {
        const char* name;
        std::string bytes;
    };
    const std::string record = EventQueue::EventConverter::DataToJson(Record("A"));
    // The suffix is read as a signed little-endian number: FF 00 00 00 is 255, four FF bytes are
    // -1, and 01 90 01 00 is 102401, which fits in the 200000-byte file but not in the read
    // buffer. The explicit lengths are needed because a plain C string would end at the first zero
    // byte.
    const Case cases[] = {
        {"suffix larger than the file", record + std::string("\xFF\x00\x00\x00", 4)},
        {"negative suffix", record + std::string("\xFF\xFF\xFF\xFF", 4)},
        {"shorter than a suffix", std::string("\x01\x00", 2)},
        {"suffix larger than the buffer", std::string(200000, ' ') + std::string("\x01\x90\x01\x00", 4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(path, c.bytes);
        auto stream = FileStream(path);
        EventData data;
        // With an unusable suffix there is no telling where the record before it starts, so the
        // read fails and the file is emptied.
        EXPECT_FALSE(stream->TryDequeue(data));
        EXPECT_EQ(std::filesystem::file_size(path), 0u);
    }

    // A record the read buffer could not hold is refused when written.
    auto stream = FileStream(path);
    stream->Enqueue(Record("A"));
    const auto size = std::filesystem::file_size(path);
    // The text alone is as long as the read buffer, so with the JSON around it the record cannot
    // fit. Refusing it leaves the file size unchanged and record A still readable as the last one.
    stream->Enqueue(EventData::NewAction("long", "Long", 0, nullptr,
                                         {EventProperty("text", EventProperty::Type::String, "text",
                                                        std::string(EventQueue::EventFile::streamBufferSize, 'x'))}));
    EXPECT_EQ(std::filesystem::file_size(path), size);
    EXPECT_EQ(CountLogged("Record too long for the queue"), 1);
    EventData data;
    ASSERT_TRUE(stream->TryDequeue(data));
    EXPECT_EQ(data.Identity(), "A");
}

TEST_F(EventQueueTest, RecordsRoundTripWithoutTheirMask) {
    auto mask = std::make_shared<EventMask>();
    // The mask mutes everything, so the restored record being valid shows that the mask was not
    // written with it.
    mask->mute = true;
    EventData sent(EventData::VariantType::Progress, EventData::ProgressType::Fail, "level", "Progress", -7, mask,
                   {EventProperty("flag", EventProperty::Type::Boolean, "flag", true),
                    EventProperty("count", EventProperty::Type::Int, "count", 3),
                    EventProperty("ratio", EventProperty::Type::Float, "ratio", 0.25),
                    EventProperty("name", EventProperty::Type::String, "name", std::string("Ann \"A\""))});
    EventData back = EventQueue::EventConverter::DataFromJson(EventQueue::EventConverter::DataToJson(sent));
    EXPECT_EQ(back.Variant(), EventData::VariantType::Progress);
    EXPECT_EQ(back.Progress(), EventData::ProgressType::Fail);
    EXPECT_EQ(back.Time(), -7);
    EXPECT_EQ(back.Mask(), nullptr);
    EXPECT_TRUE(back.IsValid("Any"));
    EXPECT_EQ(back.EnumerateRaws(), sent.EnumerateRaws());
    // count went in as a 32-bit 3 and is read back as a 64-bit integer, so code that handles
    // replayed records has to use GetValueLong. The raw strings are the same on both sides.
    int64_t count = 0;
    EXPECT_TRUE(back.EnumerateFields()[1].GetValueLong(count));
    EXPECT_EQ(count, 3);

    // Valid JSON that is not an object gives an empty record instead of an exception, and its
    // empty identity makes it invalid for any backend.
    EventData broken = EventQueue::EventConverter::DataFromJson("[1, 2]");
    EXPECT_EQ(broken.Identity(), "");
    EXPECT_TRUE(broken.EnumerateFields().empty());
    EXPECT_FALSE(broken.IsValid("Any"));
}

TEST_F(EventQueueTest, ActionsWaitForThePredicateThenRunOrAreDropped) {
    Vantor::Scene scene = Vantor::SceneManager::CreateScene("Queue");
    Vantor::SceneManager::SetActiveScene(scene);
    auto* owner = Vantor::SceneObject::Create("Owner")->AddComponent<Owner>();
    // Built without a handler, the queue holds actions in memory and creates no file, which is
    // checked below.
    EventQueue queue("Memory");
    std::vector<int> ran;
    for (int i = 1; i <= 3; ++i) queue.Enqueue([&ran, i] { ran.push_back(i); });
    owner->StartCoroutine(queue.Dequeue<Owner>(owner, [](Owner& o) { return o.ready; }));
    Vantor::Player::Step(3);
    EXPECT_TRUE(ran.empty());
    EXPECT_FALSE(std::filesystem::exists(EventQueue::FilePath("Memory")));

    // The first three actions were kept while the predicate was false, and one step after it turns
    // true runs them all, oldest first.
    owner->ready = true;
    Vantor::Player::Step();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));

    queue.Enqueue([&ran] { ran.push_back(4); });
    Vantor::Player::Step();
    EXPECT_EQ(ran.back(), 4);

    // Once draining has begun, a false predicate no longer means waiting: action 5 is taken off
    // and dropped in that frame, so it does not run when ready is true again.
    owner->ready = false;
    queue.Enqueue([&ran] { ran.push_back(5); });
    Vantor::Player::Step();
    owner->ready = true;
    Vantor::Player::Step(2);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3, 4}));
}

}  // namespace
TEST_F(EventQueueTest, AFailingActionIsLoggedAndTheNextStillRuns) {
    Vantor::Scene scene = Vantor::SceneManager::CreateScene("Queue");
    Vantor::SceneManager::SetActiveScene(scene);
    auto* owner = Vantor::SceneObject::Create("Owner")->AddComponent<Owner>();
    EventQueue queue("Guarded");
    std::vector<int> ran;
    queue.Enqueue([&ran] { ran.push_back(1); });
    // The exception must not leave the drain loop: actions 1 and 3 both run within the same step,
    // around the one that throws.
    queue.Enqueue([] { throw std::runtime_error("broken forwarder"); });
    queue.Enqueue([&ran] { ran.push_back(3); });
    owner->StartCoroutine(queue.Dequeue<Owner>(owner));
    Vantor::Player::Step();
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
    queue.Enqueue([&ran] { ran.push_back(4); });
    Vantor::Player::Step();
    EXPECT_EQ(ran.back(), 4);  // the drain goes on in later frames
}

}  // namespace Quorvik::Engine
