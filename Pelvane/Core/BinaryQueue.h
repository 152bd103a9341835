#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Pelvane {

// A first-in, first-out queue of opaque records in one file: a 40-byte header (buffer size,
// first record, end of the head part, write end, count; 64-bit little-endian) and a ring
// buffer of records, each a 32-bit length and its bytes. The data area doubles when full and
// never shrinks. The record bytes always reach the file before the one header write that
// counts them, so a killed process leaves the old or the new header, never a mix.
// Failures are values: an operation that fails returns false and says why in `error`.
class BinaryQueue {
public:
    static constexpr int64_t HeaderSize = 40;
    static constexpr int64_t InitialBufferSize = 102400;
    static constexpr int64_t MaxBufferSize = int64_t(1) << 30;

    struct Error {
        std::string type;  // "IOError", "DamagedFile", "RecordTooLarge", "ArgumentOutOfRange", "Argument"
        std::string message;
    };

    BinaryQueue(bool forceFlush, std::string path);
    ~BinaryQueue();
    BinaryQueue(const BinaryQueue&) = delete;
    BinaryQueue& operator=(const BinaryQueue&) = delete;

    // Opens the file, writing a fresh one (through ".tmp") when none exists, and checks its
    // header against the file, refusing shapes no append or drop makes. Does nothing when
    // already open.
    bool Initialize(Error& error);
    // Appends one record; doubles the data area until it fits, refusing past MaxBufferSize
    // with the file unchanged.
    bool Add(std::string_view content, Error& error);
    // Calls `action` with each record's bytes, oldest first, until it returns false. A record
    // whose length is below 1 or runs past its part, or bytes left in a part behind the counted
    // records, stop the visit as damage; `visited` is the number of records handed over whole
    // before it.
    bool ForEach(const std::function<bool(std::string_view)>& action, Error& error, int64_t* visited = nullptr);
    // After an Initialize that failed because the file is shorter than its header says: visits
    // the records that lie whole before the end of the file, as ForEach does.
    bool ForEachBeforeCut(const std::function<bool(std::string_view)>& action, Error& error,
                          int64_t* visited = nullptr);
    // Drops the `count` oldest records (only the header changes).
    bool Dequeue(int64_t count, Error& error);
    // Deletes the file; the open descriptor stays usable until the object goes.
    bool Delete();
    bool Exists() const;
    // Writes out what waits in memory (without forceFlush), and with `sync` makes it durable.
    bool Flush(bool sync, Error& error);
    // Replaces the file by a fresh one holding exactly these records, in order, through
    // ".tmp", and opens it.
    bool Recreate(const std::vector<std::string>& records, Error& error);

    std::string GetDebugData() const;
    const std::string& InitialDebugData() const { return initialDebugData; }
    const std::string& DequeueDebugData() const { return dequeueDebugData; }
    const std::string& FilePath() const { return filePath; }

    int64_t BufferSize() const { return bufferSize; }
    int64_t FirstElementStart() const { return firstElementStart; }
    int64_t LastUnringedElementEnd() const { return lastUnringedElementEnd; }
    int64_t LastElementEnd() const { return lastElementEnd; }
    int64_t ElementCount() const { return elementCount; }
    bool Ringed() const { return lastElementEnd < firstElementStart; }
    int64_t TotalFileSize() const { return bufferSize + HeaderSize; }
    int64_t UsedBytes() const {
        return Ringed() ? lastElementEnd + bufferSize - firstElementStart : lastElementEnd - firstElementStart;
    }

    // Tests: while set, every write to the file fails as a full disk would.
    void FailWrites(bool fail) { failWrites = fail; }

private:
    struct Pending {
        int64_t offset;
        std::string bytes;
    };
    bool CreateFile(const std::vector<std::string>& records, Error& error);
    bool Open(Error& error);
    bool ReadHeader(Error& error);
    const char* ImpossibleShape() const;
    bool Visit(const std::function<bool(std::string_view)>& action, Error& error, int64_t* visited, int64_t fileEnd);
    bool WriteHeader(Error& error);
    bool Write(int64_t offset, std::string_view bytes, Error& error);
    bool Read(int64_t offset, void* into, int64_t size, Error& error);
    bool Grow(int64_t newBufferSize, Error& error);
    bool IoFailed(const std::string& what, Error& error) const;
    std::string EncodeHeader() const;

    int fd = -1;
    int64_t position = 0;  // behind the last byte read or written
    int64_t bufferSize = InitialBufferSize;
    int64_t firstElementStart = HeaderSize;
    int64_t lastUnringedElementEnd = HeaderSize;
    int64_t lastElementEnd = HeaderSize;
    int64_t elementCount = 0;
    int64_t cutFileSize = -1;  // the file's length when it is shorter than its header says
    bool initialized = false;
    bool forceFlush = true;
    bool failWrites = false;
    std::string filePath;
    std::string initialDebugData;
    std::string dequeueDebugData;
    // Writes not yet given to the file (without forceFlush), in the order made.
    std::vector<Pending> pending;
    int64_t pendingBytes = 0;
};

}  // namespace Pelvane
