/*
 * These tests run the publisher's event tracker from logging to upload, with a local HTTP server,
 * a stepped clock and a real queue file on disk. A logged event gets a number, waits in memory and
 * in the file, and leaves both once a batch holding it is answered with 200. Kill imitates a
 * process that dies without saving its prefs, so a second StartSdk in the same test shows what the
 * file alone preserves. Warning events carry the id 0 and stay out of the file, so many checks
 * skip them. The last test covers the byte format of single records.
 */
#include "Pelvane/Analytics/PelvaneAnalyticsTracker.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include "Pelvane/Analytics/BinaryExtensions.h"
#include "Pelvane/Analytics/Stat.h"
#include "Pelvane/GameServer/GameServer.h"
#include "tests/Pelvane/GameServer/GameServerFixture.h"

namespace Pelvane::Tests {
namespace {

namespace fs = std::filesystem;
using Analytics::PelvaneAnalyticsTracker;
using Analytics::Stat;

constexpr const char* EventsLog = "/api/v4/events/log";

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class PelvaneAnalyticsTrackerTest : public GameServerFixture {
protected:
    fs::path QueueFile() const { return Root() / "persistent" / PelvaneAnalyticsTracker::QueueFileName; }

    // The SDK with the publisher tracker as its only tracker; no server address leaves the
    // game server idle, as shipped.
    void StartSdk(bool withServer) {
        tracker = std::make_shared<PelvaneAnalyticsTracker>();
        // The tracker list is set before SDK::Init, so the events the SDK logs while starting
        // already reach this tracker and take the first numbers.
        SDK::Analytics().SetTrackers({tracker});
        if (withServer) {
            server.Set(InstallInit, {200, Answer("tok-1")});
            server.Set(Init, {200, Answer("tok-1")});
            SDK::Init(Config(server.Base()));
        } else {
            SDK::Init(nullptr);
        }
    }
    // The process ends without saving the prefs; the files stay.
    void Kill() {
        // The weak pointer shows whether anything still holds the tracker after the teardown. A
        // survivor could go on writing to the queue file beside the tracker of the next run.
        std::weak_ptr<PelvaneAnalyticsTracker> old = tracker;
        tracker.reset();
        ResetStatics();
        // The fixture's level again: the clock tells requests in flight by their info lines.
        Logger::SetLogLevel(LogLevel::Info);
        // Requests in flight die with the process.
        Vantor::WebTransport::Set(std::make_shared<Vantor::FakeWebTransport>());
        // Queued main-thread work can hold references to the old run, so the queue is emptied
        // before the player is reset and once more after it. Only then is the expiry check below
        // meaningful.
        Vantor::MainThread::Drain();
        Vantor::Player::Reset();
        Vantor::MainThread::Drain();
        Vantor::WebTransport::Set(std::make_shared<Vantor::CurlWebTransport>());
        EXPECT_TRUE(old.expired()) << "a tracker outlived its process";
        // Reopening the same database drops what was never saved, as a new process would see it.
        // The queue file is not touched.
        Vantor::Prefs::Close();
        Vantor::Prefs::Open((Root() / "prefs.db").string());
        scene = Vantor::SceneManager::CreateScene("Test");
        Vantor::SceneManager::SetActiveScene(scene);
    }
    void Log(const std::string& name) { SDK::Analytics().LogEvent(name, JSON::Json{{"k", "v"}}); }

    // The records of each upload request, with whether the server answered 200.
    struct Batch {
        std::vector<JSON::Json> records;
        bool accepted = false;
    };
    // The server's log holds requests but not answers, so the caller passes the outcomes in
    // request order. Requests beyond the end of the list count as not accepted: with {true} and
    // two uploads, the second is marked false.
    std::vector<Batch> Uploads(const std::vector<bool>& accepted) {
        std::vector<Batch> batches;
        for (const auto& request : server.Requests()) {
            if (request.path != EventsLog) continue;
            Batch batch;
            // Parsing is told not to throw. A body that is no JSON still adds a batch without
            // records, which keeps the batch positions in step with the outcomes passed in.
            const JSON::Json body = JSON::Json::parse(request.body, nullptr, false);
            if (body.is_object() && body["events"].is_array())
                for (const auto& record : body["events"]) batch.records.push_back(record);
            batch.accepted = batches.size() < accepted.size() && accepted[batches.size()];
            batches.push_back(std::move(batch));
        }
        return batches;
    }
    // Warnings all share the id 0, so they are left out; what remains identifies the records one
    // by one.
    static std::vector<int32_t> Ids(const Batch& batch) {
        std::vector<int32_t> ids;
        for (const auto& record : batch.records)
            if (record["id"].get<int32_t>() != 0) ids.push_back(record["id"].get<int32_t>());
        return ids;
    }
    // Opens a queue of its own over the file and decodes each record, so the result is what is on
    // disk and not what the tracker has in memory. It fails the test if the file cannot be opened
    // as a queue.
    std::vector<std::string> FileRecords() {
        BinaryQueue queue(true, QueueFile().string());
        BinaryQueue::Error error;
        std::vector<std::string> names;
        EXPECT_TRUE(queue.Initialize(error)) << error.message;
        queue.ForEach(
            [&](std::string_view bytes) {
                Stat stat;
                if (!Stat::Deserialize(bytes, stat)) return false;
                names.push_back(stat.Name.value_or("?"));
                return true;
            },
            error);
        return names;
    }
    void InstallFixture(const std::string& name) {
        std::string bytes = ReadFile(fs::path(TREVALO_FIXTURES) / "pelvane" / "queue" / name);
        // A queue file is a 40-byte header followed by a 102400-byte buffer, 102440 in all. The
        // fixtures are stored short and filled up with zeros here, apart from the one that is
        // about its size.
        if (name != "huge_buffer.bin") bytes.resize(102440, '\0');
        std::ofstream(QueueFile(), std::ios::binary) << bytes;
    }

    std::shared_ptr<PelvaneAnalyticsTracker> tracker;
};

TEST_F(PelvaneAnalyticsTrackerTest, EventsAreNumberedFromOneAndWaitAcrossRunsWithoutAServer) {
    StartSdk(false);
    Log("First");
    Log("Second");
    ASSERT_GE(tracker->Events().size(), 3u);
    EXPECT_EQ(tracker->Events().front().Name, "BinaryQueueLoaded");
    EXPECT_EQ(tracker->Events().front().Id, 0);
    int32_t last = 0;
    // Numbers run without gaps from 1. The load warning stands among the events but takes no
    // number, so it must not disturb the sequence.
    for (const auto& stat : tracker->Events()) {
        if (stat.WarningEvent) continue;
        EXPECT_EQ(stat.Id, last + 1) << *stat.Name;
        last = stat.Id;
    }
    EXPECT_EQ(tracker->State(), PelvaneAnalyticsTracker::SendState::WaitingForInitCall);
    std::vector<std::string> waiting;
    for (const auto& stat : tracker->Events())
        if (!stat.WarningEvent) waiting.push_back(*stat.Name);
    // The file holds the numbered events in the order of the memory queue; the warning is absent
    // from it.
    EXPECT_EQ(FileRecords(), waiting);
    // Killed with the counter unsaved: the next run numbers on from the file's greatest id.
    Kill();
    Logger::SetLogLevel(LogLevel::Warning);
    StartSdk(false);
    ASSERT_GT(tracker->Events().size(), waiting.size());
    // Events read from the file keep their places at the front, and the new run's load warning
    // follows them.
    for (size_t i = 0; i < waiting.size(); ++i) EXPECT_EQ(tracker->Events()[i].Name, waiting[i]);
    EXPECT_EQ(tracker->Events()[waiting.size()].Name, "BinaryQueueLoaded");
    Log("Third");
    EXPECT_EQ(tracker->Events().back().Id, tracker->EventCounter());
    EXPECT_GT(tracker->EventCounter(), last + 1);
    // The saved counter was lost with the kill, so without taking the greatest id from the file
    // the second run would hand out numbers that waiting events already have.
    std::set<int32_t> ids;
    for (const auto& stat : tracker->Events())
        if (!stat.WarningEvent) {
            EXPECT_TRUE(ids.insert(stat.Id).second) << "id " << stat.Id << " repeats";
        }
    // No request goes out without a server: the loop only waits to retry.
    EXPECT_EQ(tracker->State(), PelvaneAnalyticsTracker::SendState::WaitingToRetry);
    // More than a minute passes, time enough for repeated retries. The state must stay the same
    // and the missing server must be reported once, not at each retry.
    StepFor(65, 1.0);
    EXPECT_EQ(tracker->State(), PelvaneAnalyticsTracker::SendState::WaitingToRetry);
    EXPECT_EQ(Count("No game server is configured"), 1);
    EXPECT_FALSE(tracker->QueueIsEmpty());
}

TEST_F(PelvaneAnalyticsTrackerTest, UploadsInBatchesOfFiftyAndRetriesUntilAccepted) {
    // A 500, then an answer that comes after the client gave up (dropped), then 200s.
    server.Script(EventsLog, {{500, ""}, {200, "{}", 1500}, {200, "{}"}, {200, "{}"}, {200, "{}"}});
    StartSdk(true);
    // 61 events, with the SDK's own start events on top, are more than one batch of 50 can take,
    // so at least one further upload has to follow.
    for (int i = 0; i < 61; ++i) Log("Event_" + std::to_string(i));
    // Sending while the first batch is out; its 500 answered, the loop waits to retry.
    ASSERT_TRUE(StepUntil([&] { return tracker->State() == PelvaneAnalyticsTracker::SendState::Sending; }, 60, 0.5, 1.0));
    ASSERT_TRUE(StepUntil(
        [&] { return tracker->State() == PelvaneAnalyticsTracker::SendState::WaitingToRetry; }, 60, 0.5, 1.0));
    EXPECT_EQ(server.Hits(EventsLog), 1);
    // Four requests are the least that can empty the queue here: one refused, one timed out, one
    // accepted with the same 50 records, and one for the rest.
    ASSERT_TRUE(StepUntil(
        [&] { return tracker->State() == PelvaneAnalyticsTracker::SendState::Idle && server.Hits(EventsLog) >= 4; },
        400, 0.5, 1.0));
    // The flags follow the scripted answers. The second stays false although the server did answer
    // 200, because the client had stopped waiting by then.
    const auto batches = Uploads({false, false, true, true, true});
    ASSERT_GE(batches.size(), 4u);
    EXPECT_EQ(batches[0].records.size(), 50u);
    // The timed-out batch goes again with the same records; its late 200 counted for nothing.
    EXPECT_EQ(Ids(batches[1]), Ids(batches[0]));
    EXPECT_EQ(Ids(batches[2]), Ids(batches[0]));
    // Counts how often each id was accepted. The map is ordered, so the loop below can show both
    // that no number is missing from 1 upwards and that none was taken twice.
    std::map<int32_t, int> accepted;
    int warnings = 0;
    for (const auto& batch : batches) {
        EXPECT_LE(batch.records.size(), 50u);
        if (!batch.accepted) continue;
        for (const auto& record : batch.records) warnings += record["id"] == 0;
        for (int32_t id : Ids(batch)) ++accepted[id];
    }
    EXPECT_EQ(warnings, 1);  // "BinaryQueueLoaded" once
    ASSERT_GE(accepted.size(), 61u);
    int32_t expected = 1;
    for (const auto& [id, times] : accepted) {
        EXPECT_EQ(id, expected++);
        EXPECT_EQ(times, 1) << "id " << id;
    }
    EXPECT_TRUE(tracker->QueueIsEmpty());
    // An accepted batch has to leave the file as well as the memory; a record left behind would be
    // sent again by the next run.
    EXPECT_EQ(tracker->Queue()->ElementCount(), 0);
    EXPECT_TRUE(FileRecords().empty());
}

TEST_F(PelvaneAnalyticsTrackerTest, AKillAfterAnAcceptedBatchResendsOnlyTheBatchInFlight) {
    server.Script(EventsLog, {{200, "{}"}, {200, "{}", 1500}});
    StartSdk(true);
    for (int i = 0; i < 61; ++i) Log("Event_" + std::to_string(i));
    // The second request has arrived but its delayed answer has not, so the kill falls at the
    // moment when the client cannot know whether the batch was taken.
    ASSERT_TRUE(StepUntil([&] { return server.Hits(EventsLog) >= 2; }, 200, 0.5, 1.0));
    std::set<int32_t> firstAccepted;
    for (int32_t id : Ids(Uploads({true})[0])) firstAccepted.insert(id);
    std::set<int32_t> inFlight;
    for (int32_t id : Ids(Uploads({true, false})[1])) inFlight.insert(id);
    // These two are logged while a batch is out. They belong to neither batch, and only the file
    // can carry them over the kill.
    Log("After_1");
    Log("After_2");
    const int32_t greatest = tracker->EventCounter();
    Kill();
    // Clearing the server drops the first run's requests and answers, so Uploads sees the second
    // run alone from here on.
    server.Reset();
    server.Script(EventsLog, {{200, "{}"}});
    StartSdk(true);
    Log("Next_Run");
    // Checked right after logging, before any upload can empty the queue.
    EXPECT_GT(tracker->Events().back().Id, greatest);
    ASSERT_TRUE(StepUntil([&] { return tracker->State() == PelvaneAnalyticsTracker::SendState::Idle; }, 200, 0.5, 1.0));
    std::set<int32_t> resent;
    for (const auto& batch : Uploads({true, true, true}))
        for (int32_t id : Ids(batch)) resent.insert(id);
    // A resent id is either one of the unanswered batch or a later one. An id from the first batch
    // would mean that its removal had not reached the file before the kill.
    for (int32_t id : resent) {
        EXPECT_EQ(firstAccepted.count(id), 0u) << "id " << id << " was accepted before the kill";
        EXPECT_TRUE(inFlight.count(id) || id > *inFlight.rbegin()) << id;
    }
    // The whole unanswered batch must come again: losing events is ruled out at the price of a
    // possible duplicate on the server.
    for (int32_t id : inFlight) EXPECT_EQ(resent.count(id), 1u) << id;
    EXPECT_TRUE(resent.count(greatest)) << "the unsaved events were kept in the file";
    // New numbers go on above every number given out before the kill.
    const auto& events = tracker->Events();
    EXPECT_TRUE(events.empty() || events.back().Id > greatest);
}

TEST_F(PelvaneAnalyticsTrackerTest, TheFirstUploadWaitsTheStartupBatchingDelay) {
    server.Script(EventsLog, {{200, "{}"}});
    StartSdk(true);
    // The start time is taken after StartSdk, when the first events are already queued. Steps of
    // 0.05 seconds are fine enough for the tolerance of 0.2.
    const double queued = Now();
    ASSERT_TRUE(StepUntil([&] { return server.Hits(EventsLog) >= 1; }, 30, 0.05));
    EXPECT_NEAR(Now() - queued, 2.0, 0.2);
    EXPECT_EQ(tracker->BatchingDelay(), 2000);
    StepFor(20, 1.0);
    // The short delay of 2000 ms holds for startup only; after 20 more seconds the tracker gathers
    // events for 15000 ms.
    EXPECT_EQ(tracker->BatchingDelay(), 15000);
}

TEST_F(PelvaneAnalyticsTrackerTest, TheBodyHoldsTheEscapedTokenAndTheRecordsInOrder) {
    StartSdk(false);
    // The token is stored after the start and still appears in the body, so it is read when the
    // request is built. It holds a quote and a backslash, the two characters that would break the
    // JSON if copied in unescaped.
    Vantor::Prefs::SetString(GameServer::GameServer::TokenPrefsKey, R"(a"b\c)");
    std::vector<Stat> batch(2);
    batch[0].Id = 1;
    batch[0].Name = "One";
    batch[1].Id = 2;
    batch[1].Name = "Two";
    const std::string body = tracker->BuildRequest(batch);
    EXPECT_EQ(body, "{ \"wifi\" : true, \"token\" : \"a\\\"b\\\\c\", \"events\" : [" + batch[0].Json() + ", " +
                        batch[1].Json() + "] }");
    const JSON::Json parsed = JSON::Json::parse(body);
    EXPECT_EQ(parsed["token"], R"(a"b\c)");
    // Unset fields are written as null and not left out, and the keys keep a fixed order. The
    // whole text is compared, so a new or moved field shows up here.
    EXPECT_EQ(batch[0].Json(),
              R"({"id":1,"name":"One","game_type":null,"screen_name":null,"argument_type":null,)"
              R"("argument_value":null,"subgame":null,"payload":null,"created_at":null,"app_version":null,)"
              R"("offline":false,"session_id":0})");
}

TEST_F(PelvaneAnalyticsTrackerTest, OverlongFieldsAreRefusedWithTheirMessageAndTakeNoNumber) {
    Logger::SetLogLevel(LogLevel::Error);
    StartSdk(false);
    struct Case {
        std::function<void(Analytics::Event&)> fill;
        bool passes;
        const char* message;
    };
    // The pairs mark the limits: a name of 255 characters passes and 256 is refused, a subgame of
    // 24 passes and 25 is refused. In the last case the payload text alone has 1048576 characters,
    // so the record around it goes over the limit.
    const std::vector<Case> cases = {
        {[](Analytics::Event& e) { e.Name = std::string(256, 'n'); }, false, "Event Name \""},
        {[](Analytics::Event& e) { e.Name = std::string(255, 'n'); }, true, ""},
        {[](Analytics::Event& e) { e.Subgame = std::string(25, 's'); }, false, "Event Subgame \""},
        {[](Analytics::Event& e) { e.Subgame = std::string(24, 's'); }, true, ""},
        {[](Analytics::Event& e) { e.GameType = std::string(33, 'g'); }, false, "Event GameType \""},
        {[](Analytics::Event& e) { e.ScreenName = std::string(33, 'c'); }, false, "Event ScreenName \""},
        {[](Analytics::Event& e) { e.ArgumentType = std::string(33, 't'); }, false, "Event ArgumentType \""},
        {[](Analytics::Event& e) { e.ArgumentValue = std::string(256, 'v'); }, false, "Event ArgumentValue \""},
        {[](Analytics::Event& e) { e.Name.reset(); }, false, "Event without a name will not be logged"},
        {[](Analytics::Event& e) { e.Payload = std::make_shared<JSON::Json>(JSON::Json{{"big", std::string(1 << 20, 'b')}}); },
         false, "Event Record \"Big\" is exceeding 1048576 characters limit. Event will not be logged"},
    };
    for (const auto& c : cases) {
        Analytics::Event e;
        // Each case starts from a valid name, so only the field it fills can cause the refusal.
        // The record-size message quotes this name.
        e.Name = "Big";
        c.fill(e);
        // One tracker serves all cases and its queue keeps growing, so each case is measured
        // against the values just before it.
        const int32_t before = tracker->EventCounter();
        const size_t queued = tracker->Events().size();
        const int errors = c.passes ? 0 : Count(c.message);
        // A refused event must change neither the counter nor the queue; a number spent on it
        // would leave a gap in the sequence.
        SDK::Analytics().LogEvent(e);
        EXPECT_EQ(tracker->EventCounter(), before + (c.passes ? 1 : 0)) << c.message;
        EXPECT_EQ(tracker->Events().size(), queued + (c.passes ? 1 : 0)) << c.message;
        if (!c.passes) {
            EXPECT_EQ(Count(c.message), errors + 1) << c.message;
        }
    }
}

TEST_F(PelvaneAnalyticsTrackerTest, ABannerImpressionAndALoneWarningDoNotStartAnUpload) {
    server.Script(EventsLog, {{200, "{}"}});
    // An empty queue at start: only the load warning waits, and it starts nothing.
    tracker = std::make_shared<PelvaneAnalyticsTracker>();
    // Init is called directly and SDK::Init is not, so no start events of the SDK join the queue
    // and set off an upload.
    tracker->Init();
    // The queue counts as empty although the load warning is waiting in it: warnings do not count
    // here.
    EXPECT_TRUE(tracker->QueueIsEmpty());
    EXPECT_EQ(tracker->State(), PelvaneAnalyticsTracker::SendState::Idle);
    Analytics::Event banner;
    banner.Name = "Ad_Impression_Banner";
    tracker->LogEvent(banner, std::nullopt);
    // A banner impression does count as waiting and is stored in the file, but it leaves the state
    // at Idle. It has to travel with a later upload that something else starts.
    EXPECT_FALSE(tracker->QueueIsEmpty());
    EXPECT_EQ(tracker->State(), PelvaneAnalyticsTracker::SendState::Idle);
    StepFor(20, 1.0);
    EXPECT_EQ(server.Hits(EventsLog), 0);
    EXPECT_EQ(FileRecords(), (std::vector<std::string>{"Ad_Impression_Banner"}));
}

TEST_F(PelvaneAnalyticsTrackerTest, ADamagedFileKeepsTheRecordsBeforeTheDamageAloneInAFreshFile) {
    // The third record of this file is cut, so two can be read before the damage.
    InstallFixture("cut_third.bin");
    StartSdk(false);
    std::vector<std::string> names;
    for (const auto& stat : tracker->Events()) names.push_back(stat.Name.value_or(""));
    ASSERT_GE(names.size(), 3u);
    EXPECT_EQ(names[0], "Event_1");
    EXPECT_EQ(names[1], "Event_2");
    // The warning takes its place behind the rescued records and ahead of the events of the new
    // run.
    EXPECT_EQ(names[2], "Analytics_LoadQueue_Exception");
    const auto& warning = *tracker->Events()[2].Payload;
    EXPECT_EQ(warning["exception"], "Pelvane.BinaryQueue.DamagedFile");
    EXPECT_EQ(warning["bq_version"], "8");
    EXPECT_EQ(warning["event_count"], "2");
    // Two rescued records and the warning make up the first three names, and each name after them
    // took one number from 3 on. With five names in all the counter stands at 2 + 5 - 3 = 4.
    EXPECT_EQ(tracker->EventCounter(), 2 + static_cast<int32_t>(names.size()) - 3);  // raised to the file's id 2
    // The rescued records were written into the new file too, so another crash before the upload
    // would not lose them.
    const auto file = FileRecords();
    ASSERT_GE(file.size(), 2u);
    EXPECT_EQ(file[0], "Event_1");
    EXPECT_EQ(file[1], "Event_2");
}

TEST_F(PelvaneAnalyticsTrackerTest, AHeaderNoWriteCouldMakeGivesAFreshFileThatKeepsTheRunsEvents) {
    // bufferSize, firstElementStart, lastUnringedElementEnd, lastElementEnd, elementCount
    const std::vector<std::vector<int64_t>> headers = {
        {102400, 48, 43, 40, 0}, {102400, 5000, 6000, 100, 0}, {102400, 40, 900, 900, 0},
        {102400, 102300, 102400, 102300, 0}, {102400, 102300, 40, 102300, 0}};
    // Each header contradicts itself. The third, for example, counts no elements but puts the
    // first at 40 and the end of the last at 900. Trusting it would make later appends land where
    // the next load cannot find them.
    for (const auto& header : headers) {
        std::string bytes;
        for (int64_t field : header)
            for (int i = 0; i < 8; ++i) bytes.push_back(static_cast<char>((static_cast<uint64_t>(field) >> (8 * i)) & 0xFF));
        bytes.resize(102440, '\0');
        std::ofstream(QueueFile(), std::ios::binary | std::ios::trunc) << bytes;
        StartSdk(false);
        ASSERT_FALSE(tracker->Events().empty());
        EXPECT_EQ(tracker->Events()[0].Name, "Analytics_LoadQueue_Exception") << header[1] << " " << header[2];
        for (const char* name : {"Run_1", "Run_2", "Run_3", "Run_4", "Run_5"}) Log(name);
        // The run's records, the SDK's own start events among them, in order.
        std::vector<std::string> run;
        for (const auto& stat : tracker->Events())
            if (!stat.WarningEvent) run.push_back(stat.Name.value_or(""));
        ASSERT_EQ(run.back(), "Run_5");
        Kill();
        // The second start is the real check: the first run could look right in memory while its
        // file was unusable. The run's events must come back in order, followed by the plain load
        // warning and not the exception.
        StartSdk(false);
        std::vector<std::string> listed;
        for (const auto& stat : tracker->Events()) listed.push_back(stat.Name.value_or(""));
        ASSERT_GT(listed.size(), run.size()) << header[1] << " " << header[2];
        EXPECT_EQ(std::vector<std::string>(listed.begin(), listed.begin() + run.size()), run) << header[1] << " " << header[2];
        EXPECT_EQ(listed[run.size()], "BinaryQueueLoaded") << header[1] << " " << header[2];
        // The tracker has to be gone before the file is removed and the next header is written, or
        // two runs would share one file.
        Kill();
        fs::remove(QueueFile());
    }
}

TEST_F(PelvaneAnalyticsTrackerTest, AFileCutShortKeepsTheRecordsWholeBeforeTheCut) {
    StartSdk(false);
    for (int i = 1; i <= 12; ++i) Log("Event_" + std::to_string(i));
    Kill();
    // With the SDK's own start events, 17 records.
    const auto written = FileRecords();
    // Twelve events logged here and five from the SDK's start. The exact number shows that the
    // whole file was readable before it is cut.
    ASSERT_EQ(written.size(), 17u);
    const std::vector<std::string> before(written.begin(), written.begin() + 3);
    const std::string whole = ReadFile(QueueFile());
    // Record 4 starts behind three 32-bit lengths and their contents.
    size_t fourth = 40;
    for (int i = 0; i < 3; ++i) {
        uint32_t length = 0;
        // The length is little-endian, so it is built from the highest byte down: the bytes 2C 01
        // 00 00 give 300. The next record then starts 4 + 300 bytes further on.
        for (int b = 3; b >= 0; --b) length = (length << 8) | static_cast<unsigned char>(whole[fourth + b]);
        fourth += 4 + length;
    }
    // The first cut falls exactly between two records and the second ten bytes into the fourth. In
    // both the header is unchanged and still promises all 17, so the missing bytes must be noticed
    // from the file's real size.
    for (const size_t cut : {fourth, fourth + 10}) {
        std::ofstream(QueueFile(), std::ios::binary | std::ios::trunc) << whole.substr(0, cut);
        StartSdk(false);
        std::vector<std::string> names;
        for (const auto& stat : tracker->Events()) names.push_back(stat.Name.value_or(""));
        ASSERT_GE(names.size(), 4u) << cut;
        EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 3), before) << cut;
        EXPECT_EQ(names[3], "Analytics_LoadQueue_Exception") << cut;
        // However many records are missing, the load reports the damage once.
        EXPECT_EQ(std::count(names.begin(), names.end(), "Analytics_LoadQueue_Exception"), 1) << cut;
        EXPECT_EQ((*tracker->Events()[3].Payload)["event_count"], "3") << cut;
        const auto kept = FileRecords();
        ASSERT_GE(kept.size(), 3u) << cut;
        EXPECT_EQ(std::vector<std::string>(kept.begin(), kept.begin() + 3), before) << cut;
        Kill();
    }
}

TEST_F(PelvaneAnalyticsTrackerTest, AHugeBufferSizeGivesTheWarningAndAFreshFile) {
    InstallFixture("huge_buffer.bin");
    // Started without the SDK, so the load warning is the one event in the queue and can be
    // counted exactly.
    tracker = std::make_shared<PelvaneAnalyticsTracker>();
    tracker->Init();
    ASSERT_EQ(tracker->Events().size(), 1u);
    EXPECT_EQ(tracker->Events()[0].Name, "Analytics_LoadQueue_Exception");
    // The new file has the normal size, 40 + 102400 bytes, whatever size the damaged header asked
    // for.
    EXPECT_EQ(fs::file_size(QueueFile()), 102440u);
    ASSERT_NE(tracker->Queue(), nullptr);
    EXPECT_EQ(tracker->Queue()->ElementCount(), 0);
}

TEST_F(PelvaneAnalyticsTrackerTest, AfterAFailingAppendTheFileIsKeptAndTheNextStartSendsIt) {
    StartSdk(false);
    Log("Kept");
    const auto before = FileRecords();
    tracker->Queue()->FailWrites(true);
    Log("Memory_Only");
    // After the first failed write the tracker lets go of its file queue and goes on in memory.
    // The event that failed stays queued there, with the warning behind it.
    EXPECT_EQ(tracker->Queue(), nullptr);
    EXPECT_EQ(tracker->Events().back().Name, "Analytics_SaveQueue_Exception");
    Log("Later");
    // "Later" was logged after the failure and must not reach the file either, so the file still
    // holds exactly what was written before it.
    EXPECT_EQ(FileRecords(), before);
    Kill();
    server.Script(EventsLog, {{200, "{}"}});
    StartSdk(true);
    // The clock waits for the upload's answer, so no load can time the upload out.
    ASSERT_TRUE(StepUntil([&] { return server.Hits(EventsLog) >= 1; }, 100, 0.5));
    std::vector<std::string> sent;
    const auto uploads = Uploads({true});
    for (const auto& record : uploads[0].records) sent.push_back(record["name"].get<std::string>());
    // What was in the file before the failure is sent by the next run; the event kept in memory
    // alone is lost with the process.
    EXPECT_NE(std::find(sent.begin(), sent.end(), "Kept"), sent.end());
    EXPECT_EQ(std::find(sent.begin(), sent.end(), "Memory_Only"), sent.end());
}

TEST(PelvaneStatTest, VarintsAndTheOlderFormsRead) {
    using Analytics::BinaryExtensions;
    // A varint holds seven bits in each byte, lowest first, and the top bit says that another byte
    // follows. 300 is 2 * 128 + 44, so it becomes AC (44 with the top bit set) and 02. Zero still
    // takes one byte, built by count because a "\0" literal would convert to an empty string.
    for (const auto& [value, bytes] : std::vector<std::pair<uint64_t, std::string>>{
             {127, "\x7F"}, {128, "\x80\x01"}, {300, "\xAC\x02"}, {0, std::string(1, '\0')}}) {
        std::string out;
        BinaryExtensions::WriteVarint(out, value);
        EXPECT_EQ(out, bytes) << value;
        std::string_view in = out;
        uint64_t back = 0;
        EXPECT_TRUE(BinaryExtensions::ReadVarint(in, back));
        EXPECT_EQ(back, value);
    }
    const std::string old = ReadFile(fs::path(TREVALO_FIXTURES) / "pelvane" / "queue" / "old_form_6.bin");
    Stat stat;
    ASSERT_TRUE(Stat::Deserialize(old, stat));
    EXPECT_EQ(stat.Name, "Level_Won");
    EXPECT_EQ(stat.AppVersion, "0.9.0");
    EXPECT_EQ(stat.CreatedAt, "2023-01-02T03:04:05.0000000Z");
    EXPECT_TRUE(stat.Offline);
    EXPECT_EQ(stat.SessionNumber, 4);
    EXPECT_EQ(stat.GameType, "classic");
    EXPECT_EQ(stat.ScreenName, std::nullopt);
    EXPECT_EQ(stat.ArgumentValue, "x");
    EXPECT_EQ(stat.Id, 12);
    ASSERT_TRUE(stat.Payload);
    EXPECT_EQ((*stat.Payload)["level"], 7);
    // The value lies beyond 32 bits, so reading it through a narrower integer would be noticed.
    EXPECT_EQ((*stat.Payload)["coins"], int64_t(1) << 40);
    // Written back in the current form.
    Stat current;
    // A record read from the older form is written in the current one, and nothing may get lost on
    // the way.
    ASSERT_TRUE(Stat::Deserialize(stat.Serialize(), current));
    EXPECT_EQ(current.Json(), stat.Json());
    EXPECT_EQ(current.Id, 12);
    // Cut bytes and texts that are no JSON object fail.
    for (const std::string& bad : {old.substr(0, old.size() - 1), std::string("\x07\x02[]", 4), std::string("\x07\x05{\"a\"", 6)})
        EXPECT_FALSE(Stat::Deserialize(bad, stat));
    EXPECT_TRUE(Stat::Deserialize(std::string(1, '\0'), stat));  // the empty form
}

}  // namespace
}  // namespace Pelvane::Tests
