/*
 * Checks BinaryQueue, a first-in first-out store of byte records in a file, by driving its calls
 * and reading the bytes on disk. The file is a 40-byte header of five little-endian 64-bit numbers
 * (area size, first record's start, head part's end, write end, record count) and then the area,
 * where a record is a four-byte length and its content. Records may wrap to the area's start,
 * which leaves a head part and a wrapped part. The fixture gives each of its tests an empty
 * directory. The kill test compares files with a model built from what killed children reported.
 */
#include "Pelvane/Core/BinaryQueue.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "tests/Runtime/Engine/ChildProcess.h"

namespace Pelvane::Tests {
namespace {

namespace fs = std::filesystem;

// A file that is missing or cannot be opened gives an empty string, because the iterators then
// start at the end. Binary mode keeps the bytes as they are.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The stream is a temporary, so it is flushed and closed at the end of the statement, and a queue
// opened next sees the new bytes. Existing content is replaced.
void WriteFile(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// Decodes a little-endian number by starting at its highest byte and shifting the lower ones in.
// The cast through unsigned char stops a byte such as 0xFF from sign-extending over the others;
// eight of them give -1. The index is unchecked, so the caller has to pass at least at + 8 bytes.
int64_t Int64At(const std::string& bytes, size_t at) {
    uint64_t value = 0;
    for (int i = 7; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return static_cast<int64_t>(value);
}

// The header fields as a vector, read from the file's first 40 bytes.
std::vector<int64_t> Header(const fs::path& path) {
    // The zero fill makes a short or missing file read as zeros past its end, so the result has
    // five fields either way.
    std::string bytes(40, '\0');
    std::ifstream(path, std::ios::binary).read(bytes.data(), 40);
    std::vector<int64_t> fields;
    for (size_t i = 0; i < 40; i += 8) fields.push_back(Int64At(bytes, i));
    return fields;
}

class BinaryQueueTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // directory. The removal below clears what an earlier process with the same id may have
        // left.
        dir = fs::temp_directory_path() / ("binary_queue_" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        path = (dir / "pvs_analytics_binary_queue").string();
    }
    void TearDown() override { fs::remove_all(dir); }

    // A Python-written fixture (header and the data's prefix), padded to its full length.
    void Install(const std::string& name) {
        std::string bytes = ReadFile(fs::path(TREVALO_FIXTURES) / "pelvane" / "queue" / name);
        // The first header field is the area's size, and the header comes on top: 102400 gives a
        // file of 102440 bytes.
        const int64_t size = Int64At(bytes, 0) + 40;
        // Above 2 GiB nothing is padded, so a fixture whose header claims a huge area does not
        // make the test allocate it. A fixture that is already long enough is not shortened.
        if (size <= (int64_t(1) << 31) && static_cast<int64_t>(bytes.size()) < size)
            bytes.resize(static_cast<size_t>(size), '\0');
        WriteFile(path, bytes);
    }
    // Copies each record into a string of its own, since the visitor is handed only a view. The
    // comma expression returns true to ask for the next record. A failed visit is reported with
    // EXPECT, as ASSERT cannot be used in a function that returns a value, and the records seen so
    // far are still returned.
    static std::vector<std::string> Contents(BinaryQueue& queue) {
        std::vector<std::string> out;
        BinaryQueue::Error error;
        EXPECT_TRUE(queue.ForEach([&](std::string_view record) { return out.emplace_back(record), true; }, error))
            << error.message;
        return out;
    }
    // ASSERT leaves only this helper: after a failed add the calling test still runs its later
    // lines.
    static void Add(BinaryQueue& queue, const std::string& record) {
        BinaryQueue::Error error;
        ASSERT_TRUE(queue.Add(record, error)) << error.message;
    }
    static void Drop(BinaryQueue& queue, int64_t count) {
        BinaryQueue::Error error;
        ASSERT_TRUE(queue.Dequeue(count, error)) << error.message;
    }

    fs::path dir;
    std::string path;
};

TEST_F(BinaryQueueTest, ANewFileIsTheHeaderAndZerosAndOneRecordMatchesThePythonLayout) {
    // A leftover temporary file must not hinder the creation. Initialize has to succeed and the
    // leftover has to be gone afterwards.
    WriteFile(path + ".tmp", "stale");
    {
        BinaryQueue queue(true, path);
        EXPECT_FALSE(queue.Exists());
        BinaryQueue::Error error;
        ASSERT_TRUE(queue.Initialize(error)) << error.message;
        EXPECT_EQ(fs::file_size(path), 102440u);
        EXPECT_EQ(Header(path), (std::vector<int64_t>{102400, 40, 40, 40, 0}));
        EXPECT_EQ(ReadFile(path).find_first_not_of('\0', 40), std::string::npos);
        EXPECT_FALSE(fs::exists(path + ".tmp"));
        Add(queue, "0123456789");
        // 40 header bytes, 4 for the length and 10 of content put the end at 54. Nothing has
        // wrapped, so the head part ends at the same place.
        EXPECT_EQ(queue.LastElementEnd(), 54);
        EXPECT_EQ(queue.LastUnringedElementEnd(), 54);
        EXPECT_EQ(queue.ElementCount(), 1);
    }
    // The fixture is filled up with zeros to 40 + 102400 bytes, so the comparison also covers the
    // unused rest of the area.
    std::string expected = ReadFile(fs::path(TREVALO_FIXTURES) / "pelvane" / "queue" / "one_record_10.bin");
    expected.resize(102440, '\0');
    EXPECT_EQ(ReadFile(path), expected);
}

TEST_F(BinaryQueueTest, ReadsRecordsThatPythonWrote) {
    Install("three_records.bin");
    BinaryQueue queue(true, path);
    BinaryQueue::Error error;
    ASSERT_TRUE(queue.Initialize(error)) << error.message;
    const auto records = Contents(queue);
    ASSERT_EQ(records.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(records[i][0], '\x07');
        EXPECT_NE(records[i].find("\"name\":\"Event_" + std::to_string(i + 1) + "\""), std::string::npos);
    }
}

TEST_F(BinaryQueueTest, AWrappedFileIsVisitedAndDroppedAcrossTheJump) {
    Install("wrapped.bin");
    BinaryQueue queue(true, path);
    BinaryQueue::Error error;
    ASSERT_TRUE(queue.Initialize(error)) << error.message;
    EXPECT_TRUE(queue.Ringed());
    EXPECT_EQ(Contents(queue), (std::vector<std::string>{"Old", "New"}));
    // "Old" takes 4 + 3 bytes, so dropping it moves the start from 200 to 207, the end of the head
    // part. The start does not jump yet, although the next record lies at the front of the area.
    Drop(queue, 1);
    EXPECT_EQ(queue.FirstElementStart(), 207);
    EXPECT_EQ(Contents(queue), (std::vector<std::string>{"New"}));
    // This drop makes the jump. "New" lies from 40 to 47, so the start lands on 47, the queue is
    // no longer wrapped, and the head part's end is set to the same place.
    Drop(queue, 1);
    EXPECT_FALSE(queue.Ringed());
    EXPECT_EQ(queue.FirstElementStart(), 47);
    EXPECT_EQ(queue.LastUnringedElementEnd(), 47);
    EXPECT_EQ(queue.ElementCount(), 0);
}

TEST_F(BinaryQueueTest, ARecordWrapsToTheStartWhenTheHeadHasRoomAndTheHeadPartKeepsItsEnd) {
    BinaryQueue queue(true, path);
    BinaryQueue::Error error;
    ASSERT_TRUE(queue.Initialize(error));
    const std::string kb(1000, 'a');
    // Ten of the records take 1005 bytes and ninety take 1006, so the write end is 100630 and 1810
    // bytes are left behind it. Dropping 90 then moves the start to 90570.
    for (int i = 0; i < 100; ++i) Add(queue, kb + std::to_string(i));
    const int64_t end = queue.LastElementEnd();
    Drop(queue, 90);
    Add(queue, std::string(3000, 'w'));  // the tail is too small, the head is free
    EXPECT_TRUE(queue.Ringed());
    // The wrapped record begins right behind the header. The head part's end keeps the old write
    // end, which tells a visit where to stop and go on at the front.
    EXPECT_EQ(queue.LastElementEnd(), 40 + 3004);
    EXPECT_EQ(queue.LastUnringedElementEnd(), end);
    EXPECT_EQ(queue.BufferSize(), 102400);
    auto records = Contents(queue);
    ASSERT_EQ(records.size(), 11u);
    EXPECT_EQ(records[0], kb + "90");
    EXPECT_EQ(records[10], std::string(3000, 'w'));
    // Growing the wrapped queue copies the wrapped part behind the head part, order kept.
    Add(queue, std::string(95000, 'g'));
    // The gap between the write end at 3044 and the first record at 90570 is 87526 bytes. The new
    // record needs 95004, so the area had to double, and the records now lie in one run again.
    EXPECT_FALSE(queue.Ringed());
    EXPECT_EQ(queue.BufferSize(), 204800);
    EXPECT_EQ(queue.LastUnringedElementEnd(), queue.LastElementEnd());
    records = Contents(queue);
    ASSERT_EQ(records.size(), 12u);
    EXPECT_EQ(records[0], kb + "90");
    EXPECT_EQ(records[10], std::string(3000, 'w'));
    EXPECT_EQ(records[11], std::string(95000, 'g'));
    // Dropping everything leaves both ends where they met; the next record starts there.
    Drop(queue, 12);
    EXPECT_EQ(queue.FirstElementStart(), queue.LastElementEnd());
    const int64_t met = queue.LastElementEnd();
    Add(queue, "next");
    EXPECT_EQ(queue.LastElementEnd(), met + 8);
}

TEST_F(BinaryQueueTest, ATooSmallHeadMakesTheQueueGrowInsteadOfWrapping) {
    BinaryQueue queue(true, path);
    BinaryQueue::Error error;
    ASSERT_TRUE(queue.Initialize(error));
    // Each record takes 1004 bytes, so the write end is 100440 with 2000 bytes left behind it. The
    // record added below needs 3004. The tail and the freed front would hold it together, but
    // neither does alone, and a record is not split.
    for (int i = 0; i < 100; ++i) Add(queue, std::string(1000, 'a'));
    const int64_t end = queue.LastElementEnd();
    Drop(queue, 2);  // 2008 bytes free before the first record
    Add(queue, std::string(3000, 'b'));
    EXPECT_FALSE(queue.Ringed());
    EXPECT_EQ(queue.BufferSize(), 204800);
    EXPECT_EQ(queue.LastElementEnd(), end + 3004);
    EXPECT_EQ(fs::file_size(path), 204840u);
    EXPECT_EQ(Contents(queue).size(), 99u);
}

TEST_F(BinaryQueueTest, ALargeRecordDoublesTheAreaUntilItFits) {
    BinaryQueue queue(true, path);
    BinaryQueue::Error error;
    ASSERT_TRUE(queue.Initialize(error));
    // With its length the record needs 307204 bytes. 102400 and 204800 are too small, and the next
    // doubling, 409600, holds it.
    Add(queue, std::string(307200, 'x'));
    EXPECT_EQ(queue.BufferSize(), 409600);
    EXPECT_EQ(Header(path)[0], 409600);
    EXPECT_EQ(fs::file_size(path), 409640u);
    BinaryQueue reopened(true, path);
    ASSERT_TRUE(reopened.Initialize(error)) << error.message;
    EXPECT_EQ(Contents(reopened), (std::vector<std::string>{std::string(307200, 'x')}));
}

TEST_F(BinaryQueueTest, PastOneGibibyteAnAppendIsRefusedAndTheFileIsUnchanged) {
    // A sparse file: a 1 GiB area almost filled by one record.
    const int64_t area = int64_t(1) << 30;
    {
        std::string header;
        for (int64_t field : {area, int64_t(40), 40 + area - 100, 40 + area - 100, int64_t(1)})
            for (int i = 0; i < 8; ++i) header.push_back(static_cast<char>((field >> (8 * i)) & 0xFF));
        // The record's length is the area less its own 4 length bytes and the 100 bytes left free,
        // so it ends exactly at the write end given in the header.
        const int32_t length = static_cast<int32_t>(area - 104);
        for (int i = 0; i < 4; ++i) header.push_back(static_cast<char>((length >> (8 * i)) & 0xFF));
        WriteFile(path, header);
        fs::resize_file(path, static_cast<uintmax_t>(40 + area));
    }
    const auto before = Header(path);
    BinaryQueue queue(true, path);
    BinaryQueue::Error error;
    ASSERT_TRUE(queue.Initialize(error)) << error.message;
    // The record needs 204 bytes, but 100 are free at the tail and none before the first record,
    // so only an area doubled to 2 GiB could take it. The checks below read the header and the
    // file size and spare reading the gigabyte between.
    EXPECT_FALSE(queue.Add(std::string(200, 'z'), error));
    EXPECT_EQ(error.type, "RecordTooLarge");
    EXPECT_EQ(Header(path), before);
    EXPECT_EQ(fs::file_size(path), static_cast<uintmax_t>(40 + area));
}

TEST_F(BinaryQueueTest, DequeueOfZeroRewritesTheHeaderAndBadCountsChangeNothing) {
    BinaryQueue queue(true, path);
    BinaryQueue::Error error;
    ASSERT_TRUE(queue.Initialize(error));
    Add(queue, "one");
    Add(queue, "two");
    Drop(queue, 0);
    EXPECT_EQ(Header(path), (std::vector<int64_t>{102400, 40, 54, 54, 2}));
    EXPECT_NE(queue.DequeueDebugData().find(" dequeueCount: 0"), std::string::npos);
    // Two records are held, so 3 is one too many. This count and the negative one below have to
    // fail before the header or a record changes.
    EXPECT_FALSE(queue.Dequeue(3, error));
    EXPECT_EQ(error.type, "ArgumentOutOfRange");
    EXPECT_EQ(error.message, "You tried to dequeue more items than are in the binary queue.");
    EXPECT_FALSE(queue.Dequeue(-1, error));
    EXPECT_EQ(error.message, "You tried to dequeue negative number of events. This is not allowed.");
    EXPECT_EQ(Header(path), (std::vector<int64_t>{102400, 40, 54, 54, 2}));
    EXPECT_EQ(Contents(queue), (std::vector<std::string>{"one", "two"}));
}

TEST_F(BinaryQueueTest, ADamagedHeaderIsRefusedAtOpening) {
    struct Case {
        const char* what;
        std::vector<int64_t> header;
        int64_t fileSize;
    };
    // The fields have to fit each other as well as the file. A first record that starts past the
    // write end means a wrapped queue; otherwise the head part has to end at the write end. An
    // empty queue has its start and both ends in one place. In the count case 21 bare lengths
    // would take 84 of the 100 bytes, so the refusal expects a record to have some content: 21 * 5
    // is 105.
    const std::vector<Case> cases = {
        {"buffer 2^40", {int64_t(1) << 40, 40, 40, 40, 0}, 102440},
        {"buffer below the initial size", {1000, 40, 40, 40, 0}, 1040},
        {"first record outside", {102400, 102441, 40, 40, 0}, 102440},
        {"write end before the header", {102400, 40, 40, 39, 0}, 102440},
        {"more records than bytes", {102400, 40, 140, 140, 21}, 102440},
        {"negative count", {102400, 40, 40, 40, -1}, 102440},
        {"file shorter than the area", {102400, 40, 40, 40, 0}, 50000},
        // Shapes no append or drop makes; appending to them loses the run's records.
        {"empty and ringed, head part ending before it starts", {102400, 48, 43, 40, 0}, 102440},
        {"empty and ringed", {102400, 5000, 6000, 100, 0}, 102440},
        {"empty with ends apart", {102400, 40, 900, 900, 0}, 102440},
        {"ringed, head part ending before it starts", {102400, 500, 400, 100, 1}, 102440},
        {"not wrapped, head part ending past the write end", {102400, 102300, 102400, 102300, 0}, 102440},
        {"not wrapped, head part ending before the write end", {102400, 102300, 40, 102300, 0}, 102440},
    };
    for (const auto& c : cases) {
        std::string bytes;
        // The cast to unsigned lets the negative count go through the same shifts; -1 is stored as
        // eight 0xFF bytes.
        for (int64_t field : c.header)
            for (int i = 0; i < 8; ++i) bytes.push_back(static_cast<char>((static_cast<uint64_t>(field) >> (8 * i)) & 0xFF));
        bytes.resize(static_cast<size_t>(c.fileSize), '\0');
        WriteFile(path, bytes);
        BinaryQueue queue(true, path);
        BinaryQueue::Error error;
        EXPECT_FALSE(queue.Initialize(error)) << c.what;
        EXPECT_EQ(error.type, "DamagedFile") << c.what;
    }
    Install("huge_buffer.bin");
    BinaryQueue queue(true, path);
    BinaryQueue::Error error;
    EXPECT_FALSE(queue.Initialize(error));
    EXPECT_EQ(error.type, "DamagedFile");
}

TEST_F(BinaryQueueTest, ACutRecordStopsTheVisitAndTheRecordsBeforeItMakeTheFreshFile) {
    Install("cut_third.bin");
    BinaryQueue queue(true, path);
    BinaryQueue::Error error;
    ASSERT_TRUE(queue.Initialize(error)) << error.message;
    std::vector<std::string> good;
    int64_t visited = -1;
    // The visitor has received the two whole records by the time the visit fails, so what it
    // collected can be used for the new file. The last argument counts the records handed over.
    EXPECT_FALSE(queue.ForEach([&](std::string_view record) { return good.emplace_back(record), true; }, error, &visited));
    EXPECT_EQ(error.type, "DamagedFile");
    EXPECT_EQ(visited, 2);
    ASSERT_EQ(good.size(), 2u);
    ASSERT_TRUE(queue.Recreate(good, error)) << error.message;
    EXPECT_EQ(fs::file_size(path), 102440u);
    EXPECT_FALSE(fs::exists(path + ".tmp"));
    BinaryQueue reopened(true, path);
    ASSERT_TRUE(reopened.Initialize(error)) << error.message;
    EXPECT_EQ(Contents(reopened), good);
}

// Bytes behind the last counted record, up to the write end, are no shape an append or a drop
// leaves: an append behind them would be lost at the next visit.
TEST_F(BinaryQueueTest, RecordsThatEndBeforeTheirPartAreDamage) {
    struct Case {
        const char* what;
        std::vector<int64_t> header;  // its one record stands at firstElementStart
    };
    // In the first case the record ends at 40 + 14 = 54 while the write end is 140. In the second
    // it fills the head part exactly, from 5000 to 5014, but the wrapped part from 40 to 100 holds
    // bytes that the count of 1 leaves out.
    const std::vector<Case> cases = {
        {"write end past the last record", {102400, 40, 140, 140, 1}},
        {"ringed, the wrapped part uncounted", {102400, 5000, 5014, 100, 1}},
    };
    for (const auto& c : cases) {
        std::string bytes;
        for (int64_t field : c.header)
            for (int i = 0; i < 8; ++i) bytes.push_back(static_cast<char>((static_cast<uint64_t>(field) >> (8 * i)) & 0xFF));
        bytes.resize(102440, '\0');
        const size_t at = static_cast<size_t>(c.header[1]);
        // Only the lowest length byte is set. The other three are zero from the resize, so the
        // length reads as 10.
        bytes[at] = 10;
        bytes.replace(at + 4, 10, "first-rec!");
        WriteFile(path, bytes);
        BinaryQueue queue(true, path);
        BinaryQueue::Error error;
        // The header's fields agree with each other, so opening succeeds, and the damage shows
        // only when the records are walked. The intact record reaches the visitor before that.
        ASSERT_TRUE(queue.Initialize(error)) << c.what << ": " << error.message;
        std::vector<std::string> good;
        int64_t visited = -1;
        EXPECT_FALSE(queue.ForEach([&](std::string_view r) { return good.emplace_back(r), true; }, error, &visited))
            << c.what;
        EXPECT_EQ(error.type, "DamagedFile") << c.what;
        EXPECT_EQ(good, std::vector<std::string>{"first-rec!"}) << c.what;
    }
}

TEST_F(BinaryQueueTest, AFileCutShortOpensAsDamagedAndTheRecordsWholeBeforeTheCutCanBeVisited) {
    {
        BinaryQueue queue(true, path);
        BinaryQueue::Error error;
        ASSERT_TRUE(queue.Initialize(error));
        for (const char* record : {"one", "two", "three", "four"}) Add(queue, record);
    }
    // Records 1 to 3 end at 40 + 7 + 7 + 9; the cut falls behind them or inside record 4.
    for (const int64_t size : {int64_t(63), int64_t(66)}) {
        // 63 is the exact end of the third record, and 66 leaves three of the fourth record's four
        // length bytes. Both rounds cut the same four records, because the add at the end of the
        // loop puts the fourth one back.
        std::string bytes = ReadFile(path);
        bytes.resize(static_cast<size_t>(size));
        WriteFile(path, bytes);
        BinaryQueue queue(true, path);
        BinaryQueue::Error error;
        EXPECT_FALSE(queue.Initialize(error));
        EXPECT_EQ(error.type, "DamagedFile");
        std::vector<std::string> whole;
        int64_t visited = -1;
        // This visit works on a queue whose Initialize has just failed. It returns false even
        // though the three whole records arrive, so the outcome has to be read from the count or
        // from what was collected.
        EXPECT_FALSE(queue.ForEachBeforeCut([&](std::string_view r) { return whole.emplace_back(r), true; }, error,
                                            &visited));
        EXPECT_EQ(visited, 3) << size;
        EXPECT_EQ(whole, (std::vector<std::string>{"one", "two", "three"})) << size;
        // Recreate makes the same object usable without another Initialize: the visit and the add
        // below go through it. The file is then whole, so a visit up to a cut is refused.
        ASSERT_TRUE(queue.Recreate(whole, error)) << error.message;
        EXPECT_EQ(Contents(queue), whole);
        EXPECT_FALSE(queue.ForEachBeforeCut([](std::string_view) { return true; }, error));
        Add(queue, "four");
    }
    // A file that is not cut has nothing to visit that way.
    BinaryQueue whole(true, path);
    BinaryQueue::Error error;
    ASSERT_TRUE(whole.Initialize(error)) << error.message;
    EXPECT_FALSE(whole.ForEachBeforeCut([](std::string_view) { return true; }, error));
}

TEST_F(BinaryQueueTest, AFailingWriteLeavesTheFileAsItWas) {
    BinaryQueue queue(true, path);
    BinaryQueue::Error error;
    ASSERT_TRUE(queue.Initialize(error));
    Add(queue, "kept");
    const std::string before = ReadFile(path);
    // Three ways of writing are tried: a plain append, a drop, and an append of 200004 bytes,
    // which does not fit the 102400-byte area and so needs a larger file. The comparison at the
    // end covers all three.
    queue.FailWrites(true);
    EXPECT_FALSE(queue.Add("lost", error));
    EXPECT_EQ(error.type, "IOError");
    EXPECT_FALSE(queue.Dequeue(1, error));
    EXPECT_FALSE(queue.Add(std::string(200000, 'g'), error));
    EXPECT_EQ(ReadFile(path), before);
}

TEST_F(BinaryQueueTest, WithoutForceFlushTheWritesWaitUntilAFlushAndKeepTheirOrder) {
    BinaryQueue queue(false, path);
    BinaryQueue::Error error;
    ASSERT_TRUE(queue.Initialize(error));
    Add(queue, "first");
    // The count on disk is still 0, as the new record waits for a flush in a queue built with
    // false.
    EXPECT_EQ(Header(path)[4], 0);
    ASSERT_TRUE(queue.Flush(true, error)) << error.message;
    EXPECT_EQ(Header(path)[4], 1);
    Add(queue, "second");
    EXPECT_EQ(Contents(queue), (std::vector<std::string>{"first", "second"}));  // a read flushes first
    EXPECT_EQ(Header(path)[4], 2);
}

// The kill test's record i: its number, then filler of 10 to 8192 bytes in all.
std::string KillRecord(int64_t i) {
    // The number is the seed, so a record can be rebuilt from its number alone and compared byte
    // for byte. The child and the parent get the same bytes, since the standard fixes what mt19937
    // yields for a seed.
    std::mt19937 random(static_cast<uint32_t>(i));
    // The remainder is 0 to 8182, so the size is 10 to 8192 and the 8-byte number has room in the
    // smallest record.
    const size_t size = 10 + random() % 8183;
    std::string record(size, '\0');
    for (int b = 0; b < 8; ++b) record[b] = static_cast<char>((static_cast<uint64_t>(i) >> (8 * b)) & 0xFF);
    for (size_t b = 8; b < size; ++b) record[b] = static_cast<char>(random());
    return record;
}

// -1 stands for a record too short to hold a number. It cannot pass the comparison in the kill
// test, because KillRecord(-1) has at least 10 bytes.
int64_t KillRecordNumber(const std::string& record) { return record.size() >= 8 ? Int64At(record, 0) : -1; }

// The child: appends and drops at random, reporting each call that returned, until killed.
TEST(BinaryQueueKillTest, DISABLED_Child) {
    // GoogleTest skips names with the DISABLED_ prefix in an ordinary run, so this endless loop
    // runs only when disabled tests are asked for. The parent passes the paths and the first
    // record number in the environment.
    const char* file = std::getenv("QUEUE_FILE");
    const char* report = std::getenv("QUEUE_REPORT");
    const char* next = std::getenv("QUEUE_NEXT");
    ASSERT_TRUE(file && report && next);
    const int out = ::open(report, O_WRONLY | O_CREAT | O_APPEND, 0644);
    BinaryQueue queue(true, file);
    BinaryQueue::Error error;
    ASSERT_TRUE(queue.Initialize(error));
    int64_t number = std::atoll(next);
    std::mt19937 random(static_cast<uint32_t>(number));
    for (;;) {
        std::string line;
        // The empty check has to come first: with no records the drop branch would take a
        // remainder by zero. Otherwise about 7 of 10 steps append, and a drop takes 1 to 20
        // records but no more than are held.
        if (queue.ElementCount() == 0 || random() % 10 < 7) {
            if (!queue.Add(KillRecord(number), error)) break;
            // The line is written only after Add has returned. A kill in between leaves a record
            // in the file that the report does not name, and the parent allows for that.
            line = "A " + std::to_string(number++) + "\n";
        } else {
            const int64_t count = 1 + static_cast<int64_t>(random() % std::min<int64_t>(queue.ElementCount(), 20));
            // The drop's size goes out first, so a drop that lands unreported is checked by it.
            const std::string intended = "P " + std::to_string(count) + "\n";
            // write hands the line to the kernel with no buffer in the process, so a line once
            // written outlives the kill.
            if (::write(out, intended.data(), intended.size()) != static_cast<ssize_t>(intended.size())) break;
            if (!queue.Dequeue(count, error)) break;
            line = "D " + std::to_string(count) + "\n";
        }
        if (::write(out, line.data(), line.size()) != static_cast<ssize_t>(line.size())) break;
    }
    // Reached only after a failed call. The process ends with status 1, without running
    // destructors.
    std::_Exit(1);
}

// Four children at a time, each on its own file, so the hundred kills take a few seconds.
TEST_F(BinaryQueueTest, AfterEachKillEveryReportedRecordIsThereInOrder) {
    struct Lane {
        std::string file;
        std::string report;
        std::vector<int64_t> model;  // the record numbers the file holds, oldest first
        int64_t next = 1;
        pid_t child = -1;
    };
    std::vector<Lane> lanes(4);
    for (size_t i = 0; i < lanes.size(); ++i) {
        lanes[i].file = path + std::to_string(i);
        lanes[i].report = (dir / ("report" + std::to_string(i))).string();
        // The lanes start at 1, 1000001, 2000001 and 3000001, so their numbers stay apart as long
        // as a lane uses fewer than a million.
        lanes[i].next = 1 + static_cast<int64_t>(i) * 1000000;
    }
    std::mt19937 random(70);
    int kills = 0;
    for (int round = 0; round < 25; ++round) {
        for (auto& lane : lanes) {
            // The report covers a single round, while the queue file and the model carry over from
            // round to round. Its reappearance also shows that the new child is at work.
            fs::remove(lane.report);
            lane.child = TestProcess::SpawnSelf(
                "BinaryQueueKillTest.DISABLED_Child",
                {"QUEUE_FILE=" + lane.file, "QUEUE_REPORT=" + lane.report, "QUEUE_NEXT=" + std::to_string(lane.next)});
            ASSERT_GT(lane.child, 0);
        }
        for (auto& lane : lanes) {
            // Waits up to ten seconds for the child's first line, then 0 to 2999 microseconds
            // more, so that the kills fall at varied points of a call.
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while ((!fs::exists(lane.report) || fs::file_size(lane.report) == 0) &&
                   std::chrono::steady_clock::now() < deadline)
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
            if (TestProcess::Kill(lane.child)) ++kills;
        }
        for (auto& lane : lanes) {
            // What the child reported: the model moves by each returned call.
            std::ifstream in(lane.report);
            char op = 0;
            int64_t value = 0;
            int64_t dropInFlight = 0;  // the size of a drop announced and not reported done
            while (in >> op >> value) {
                // Only a P on the last line stays in flight: P 5 followed by D 5 gives 0, and P 5
                // at the end of the report gives 5.
                dropInFlight = op == 'P' ? value : 0;
                if (op == 'P') continue;
                if (op == 'A') {
                    lane.model.push_back(value);
                    lane.next = std::max(lane.next, value + 1);
                } else {
                    ASSERT_LE(value, static_cast<int64_t>(lane.model.size()));
                    lane.model.erase(lane.model.begin(), lane.model.begin() + value);
                }
            }
            BinaryQueue queue(true, lane.file);
            BinaryQueue::Error error;
            ASSERT_TRUE(queue.Initialize(error)) << error.message;
            std::vector<int64_t> found;
            ASSERT_TRUE(queue.ForEach(
                [&](std::string_view bytes) {
                    const std::string record(bytes);
                    const int64_t number = KillRecordNumber(record);
                    // Rebuilding the record from its number finds a changed byte anywhere in it,
                    // not just in the number.
                    if (record != KillRecord(number)) return false;
                    found.push_back(number);
                    return true;
                },
                error))
                << error.message << " in round " << round;
            // The call in flight may have landed: one more record at the end, or a drop at the front.
            std::vector<int64_t> expected = lane.model;
            // With a model of 5, 6 and a next number of 7, finding 5, 6, 7 means that the
            // unreported append landed. With 5, 6, 7, 8 and a drop of 3 announced, finding just 8
            // means that the drop landed. A drop carried out in part matches neither and fails the
            // test.
            if (found.size() == expected.size() + 1 && found.back() == lane.next) expected.push_back(lane.next);
            else if (dropInFlight > 0 && found.size() + static_cast<size_t>(dropInFlight) == expected.size())
                expected.erase(expected.begin(), expected.begin() + dropInFlight);
            ASSERT_EQ(found, expected) << "round " << round;
            // The next child starts from what the file holds, so that becomes the model, including
            // a call that landed unreported.
            lane.model = found;
            if (!found.empty()) lane.next = std::max(lane.next, found.back() + 1);
            ++lane.next;  // a record the child was writing when it died is never reused
        }
    }
    EXPECT_GE(kills, 95);
}

}  // namespace
}  // namespace Pelvane::Tests
