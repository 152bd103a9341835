/*
 * Keeps records in a ring inside one file, described by five header numbers that are mirrored in
 * members. Initialize or Recreate must succeed before Add, ForEach or Dequeue will work. Add
 * writes a record and then the header, Dequeue rewrites only the header, and Visit walks the one
 * or two parts the records occupy. Writes to the open file pass through Write, which sends them at
 * once or parks them in `pending`; Read flushes that list first, so it sees what was added.
 * Offsets are absolute file positions, so the data area begins at 40.
 */
#include "Pelvane/Core/BinaryQueue.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace Pelvane {
namespace {

// Without forceFlush, writes wait in memory until this much is held (or a read, a flush).
constexpr int64_t PendingLimit = 1 << 20;

// Least significant byte first, whatever the machine's order; the unsigned cast keeps the shift
// well defined for negative values. 102400 (0x19000) becomes 00 90 01 00 and four zero bytes.
void PutInt64(std::string& out, int64_t value) {
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<char>((static_cast<uint64_t>(value) >> (8 * i)) & 0xFF));
}

void PutInt32(std::string& out, int32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((static_cast<uint32_t>(value) >> (8 * i)) & 0xFF));
}

// Inverse of PutInt64: starts at the highest byte, so each shift makes room for the next lower
// one. The input must hold 8 bytes.
int64_t GetInt64(const unsigned char* in) {
    uint64_t value = 0;
    for (int i = 7; i >= 0; --i) value = (value << 8) | in[i];
    return static_cast<int64_t>(value);
}

int32_t GetInt32(const unsigned char* in) {
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = (value << 8) | in[i];
    return static_cast<int32_t>(value);
}

// Returns false in every case, so a caller can set the error and leave in one statement.
bool Fail(BinaryQueue::Error& error, const char* type, std::string message) {
    error = {type, std::move(message)};
    return false;
}

// Loops because pwrite may take fewer bytes than asked or be interrupted by a signal. A result of
// 0 counts as failure, or the loop might not end. Bytes written before a failure stay in the file.
bool WriteAll(int fd, int64_t offset, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t written = ::pwrite(fd, data, size, offset);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        data += written;
        size -= static_cast<size_t>(written);
        offset += written;
    }
    return true;
}

}  // namespace

BinaryQueue::BinaryQueue(bool forceFlush, std::string path) : forceFlush(forceFlush), filePath(std::move(path)) {}

// Waiting writes go to the file without a sync, and an error here is dropped; a caller that needs
// to know must call Flush first.
BinaryQueue::~BinaryQueue() {
    if (fd < 0) return;
    Error ignored;
    Flush(false, ignored);
    ::close(fd);
}

// Reads errno, so it must run before another call, such as close, can change it. Simulated
// failures set errno to ENOSPC beforehand.
bool BinaryQueue::IoFailed(const std::string& what, Error& error) const {
    return Fail(error, "IOError", what + " \"" + filePath + "\": " + std::strerror(errno));
}

// The order must match the offsets 0, 8, 16, 24 and 32 that ReadHeader uses; five 8-byte numbers
// make up HeaderSize.
std::string BinaryQueue::EncodeHeader() const {
    std::string header;
    header.reserve(HeaderSize);
    PutInt64(header, bufferSize);
    PutInt64(header, firstElementStart);
    PutInt64(header, lastUnringedElementEnd);
    PutInt64(header, lastElementEnd);
    PutInt64(header, elementCount);
    return header;
}

bool BinaryQueue::Exists() const {
    struct stat info{};
    return ::stat(filePath.c_str(), &info) == 0;
}

bool BinaryQueue::Delete() { return ::unlink(filePath.c_str()) == 0; }

// Builds the whole file under the temporary name and renames it last, so a failure on the way
// leaves whatever stood at filePath. Each record must hold at least one byte, as Visit takes a
// length of 0 for damage.
bool BinaryQueue::CreateFile(const std::vector<std::string>& records, Error& error) {
    std::string data;
    for (const auto& record : records) {
        PutInt32(data, static_cast<int32_t>(record.size()));
        data += record;
    }
    // Equality doubles too: 102400 data bytes get an area of 204800. The largest size doubling
    // reaches below MaxBufferSize is 838860800; the next, 1677721600, is refused.
    int64_t size = InitialBufferSize;
    // A full ring is never taken for an empty one: at least one byte stays free.
    while (static_cast<int64_t>(data.size()) >= size) size *= 2;
    if (size > MaxBufferSize) return Fail(error, "RecordTooLarge", "the records do not fit a queue file");
    bufferSize = size;
    firstElementStart = HeaderSize;
    lastUnringedElementEnd = lastElementEnd = HeaderSize + static_cast<int64_t>(data.size());
    elementCount = static_cast<int64_t>(records.size());
    const std::string temporary = filePath + ".tmp";
    const int out = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (out < 0) return IoFailed("Cannot create", error);
    const std::string header = EncodeHeader();
    // ftruncate stretches the file to the header plus the full data area; ReadHeader rejects
    // anything shorter.
    bool written = !failWrites && WriteAll(out, 0, header.data(), header.size()) &&
                   WriteAll(out, HeaderSize, data.data(), data.size()) && ::ftruncate(out, TotalFileSize()) == 0;
    if (!written && failWrites) errno = ENOSPC;
    if (!written) {
        // The message is made before close, which could overwrite errno.
        IoFailed("Cannot write", error);
        ::close(out);
        return false;
    }
    if (::close(out) != 0) return IoFailed("Cannot write", error);
    if (::rename(temporary.c_str(), filePath.c_str()) != 0) return IoFailed("Cannot move into place", error);
    return true;
}

// When the header is refused, the descriptor stays open with `initialized` false: ForEachBeforeCut
// can read through it, while Add, ForEach and Dequeue refuse to run.
bool BinaryQueue::Open(Error& error) {
    fd = ::open(filePath.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return IoFailed("Cannot open", error);
    if (!ReadHeader(error)) return false;
    initialDebugData = GetDebugData();
    initialized = true;
    return true;
}

bool BinaryQueue::Initialize(Error& error) {
    if (initialized) return true;
    if (!Exists() && !CreateFile({}, error)) return false;
    return Open(error);
}

// Waiting writes carry offsets into the old file and would overwrite parts of the new one, so they
// are dropped, not flushed. The caller must already hold every record worth keeping. If creation
// fails, the queue stays closed.
bool BinaryQueue::Recreate(const std::vector<std::string>& records, Error& error) {
    if (fd >= 0) ::close(fd);
    fd = -1;
    initialized = false;
    pending.clear();
    pendingBytes = 0;
    cutFileSize = -1;
    if (!CreateFile(records, error)) return false;
    return Open(error);
}

// Fills the members first and checks them afterwards, so the messages can quote the values. The
// order of the checks matters: UsedBytes and TotalFileSize are computed only from numbers already
// found in range.
bool BinaryQueue::ReadHeader(Error& error) {
    unsigned char raw[HeaderSize];
    const ssize_t got = ::pread(fd, raw, sizeof raw, 0);
    if (got < 0) return IoFailed("Cannot read", error);
    if (got != HeaderSize) return Fail(error, "DamagedFile", "the header is cut short");
    bufferSize = GetInt64(raw);
    firstElementStart = GetInt64(raw + 8);
    lastUnringedElementEnd = GetInt64(raw + 16);
    lastElementEnd = GetInt64(raw + 24);
    elementCount = GetInt64(raw + 32);
    const std::string header = "the header (" + GetDebugData() + ")";
    if (bufferSize < InitialBufferSize || bufferSize > MaxBufferSize)
        return Fail(error, "DamagedFile", header + " has a buffer size out of range");
    const auto inside = [&](int64_t offset) { return offset >= HeaderSize && offset <= HeaderSize + bufferSize; };
    if (!inside(firstElementStart) || !inside(lastUnringedElementEnd) || !inside(lastElementEnd))
        return Fail(error, "DamagedFile", header + " points outside the data area");
    // The smallest record takes 5 bytes, a 4-byte length and one of content, so 12 used bytes hold
    // at most 2 records. In a wrapped ring UsedBytes includes the skipped tail, which only loosens
    // the bound.
    if (elementCount < 0 || elementCount > UsedBytes() / 5)
        return Fail(error, "DamagedFile", header + " counts more records than its bytes hold");
    if (const char* shape = ImpossibleShape()) return Fail(error, "DamagedFile", header + shape);
    struct stat info{};
    if (::fstat(fd, &info) != 0) return IoFailed("Cannot read", error);
    if (info.st_size < TotalFileSize()) {
        // Set only after the other header checks have passed, so ForEachBeforeCut works with
        // offsets in range and a possible shape.
        cutFileSize = info.st_size;
        return Fail(error, "DamagedFile", header + " is longer than the file");
    }
    return true;
}

const char* BinaryQueue::ImpossibleShape() const {
    // Shapes no Add or Dequeue makes: appending to them writes records the next visit cannot find.
    if (elementCount == 0 && firstElementStart != lastElementEnd) return " is empty but its ends differ";
    // Equal offsets are legal: dropping exactly the records of the head part leaves it empty until
    // a later drop moves to the front.
    if (Ringed() && lastUnringedElementEnd < firstElementStart) return " ends its head part before it starts";
    if (!Ringed() && lastUnringedElementEnd != lastElementEnd) return " is not wrapped but its head part ends apart";
    return nullptr;
}

// Without forceFlush, true may mean only that the bytes are waiting; the file can still refuse
// them in a later Flush or Read.
bool BinaryQueue::Write(int64_t offset, std::string_view bytes, Error& error) {
    if (failWrites) {
        errno = ENOSPC;
        return IoFailed("Cannot write", error);
    }
    if (forceFlush) {
        if (!WriteAll(fd, offset, bytes.data(), bytes.size())) return IoFailed("Cannot write", error);
        position = offset + static_cast<int64_t>(bytes.size());
        return true;
    }
    pending.push_back({offset, std::string(bytes)});
    pendingBytes += static_cast<int64_t>(bytes.size());
    return pendingBytes < PendingLimit || Flush(false, error);
}

// Entries that reached the file are removed; the failed one and those behind it stay for the next
// try. Each has a fixed offset, so a half-written entry is simply written again from its start.
// With no open file this succeeds without doing anything.
bool BinaryQueue::Flush(bool sync, Error& error) {
    if (fd < 0) return true;
    // In the order made: a prefix that reached the file still ends at a whole header.
    size_t done = 0;
    for (; done < pending.size(); ++done) {
        const auto& write = pending[done];
        if (!WriteAll(fd, write.offset, write.bytes.data(), write.bytes.size())) break;
        position = write.offset + static_cast<int64_t>(write.bytes.size());
    }
    const bool all = done == pending.size();
    pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(done));
    pendingBytes = 0;
    for (const auto& write : pending) pendingBytes += static_cast<int64_t>(write.bytes.size());
    if (!all) return IoFailed("Cannot write", error);
    if (sync && ::fsync(fd) != 0) return IoFailed("Cannot sync", error);
    return true;
}

// pread sees only the file, so waiting writes must go out first. Fills all of `size` or fails; a
// size of 0 reads nothing and succeeds.
bool BinaryQueue::Read(int64_t offset, void* into, int64_t size, Error& error) {
    if (!pending.empty() && !Flush(false, error)) return false;
    auto* out = static_cast<char*>(into);
    while (size > 0) {
        const ssize_t got = ::pread(fd, out, static_cast<size_t>(size), offset);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return IoFailed("Cannot read", error);
        if (got == 0) return Fail(error, "DamagedFile", "read past the end of \"" + filePath + "\"");
        out += got;
        size -= got;
        offset += got;
    }
    position = offset;
    return true;
}

bool BinaryQueue::WriteHeader(Error& error) { return Write(0, EncodeHeader(), error); }

// Leaves the header to Add, which writes it after the new record. Moved bytes land behind the head
// part, where the old header counts no records, and the originals stay at the front, so the old
// header still describes a whole queue.
bool BinaryQueue::Grow(int64_t newBufferSize, Error& error) {
    if (!Flush(false, error)) return false;
    if (failWrites) {
        errno = ENOSPC;
        return IoFailed("Cannot grow", error);
    }
    // The new space reads as zeros; the old header still describes the old area.
    if (::ftruncate(fd, HeaderSize + newBufferSize) != 0) return IoFailed("Cannot grow", error);
    if (Ringed()) {
        // The wrapped records move behind the head part, over the skipped tail.
        std::string wrapped(static_cast<size_t>(lastElementEnd - HeaderSize), '\0');
        // With the head part ending at 102340 and the write end at 50000, 49960 bytes move to
        // 102340 and both ends become 152300.
        if (!Read(HeaderSize, wrapped.data(), static_cast<int64_t>(wrapped.size()), error)) return false;
        if (!Write(lastUnringedElementEnd, wrapped, error)) return false;
        lastUnringedElementEnd = lastElementEnd = lastUnringedElementEnd + static_cast<int64_t>(wrapped.size());
    }
    bufferSize = newBufferSize;
    return true;
}

bool BinaryQueue::Add(std::string_view content, Error& error) {
    if (!initialized) return Fail(error, "IOError", "the queue is not open");
    if (content.empty()) return Fail(error, "Argument", "An empty record cannot be queued.");
    if (content.size() > static_cast<size_t>(MaxBufferSize))
        return Fail(error, "RecordTooLarge", "the record is larger than a queue file");
    const int64_t n = static_cast<int64_t>(content.size()) + 4;
    const int64_t tail = HeaderSize + bufferSize - lastElementEnd;
    // A record is never split across the end of the area; a tail too short for it is skipped and
    // counted as taken. Take a 102400-byte area, the first record at 50040 and the write end at
    // 102340: the tail is 100, a 196-byte record needs 200, so it goes to the front and ends at
    // 240.
    const int64_t skip = !Ringed() && tail < n ? tail : 0;
    bool grew = false;
    // Equality must grow as well: in a wrapped ring the write end would land on the first record,
    // and equal offsets read as an empty range.
    if (n + UsedBytes() + skip >= bufferSize) {
        // Double until the record fits behind the write end the growth leaves.
        const int64_t end = Ringed() ? lastUnringedElementEnd + (lastElementEnd - HeaderSize) : lastElementEnd;
        int64_t size = bufferSize * 2;
        while (end + n > HeaderSize + size && size <= MaxBufferSize) size *= 2;
        if (size > MaxBufferSize) return Fail(error, "RecordTooLarge", "the queue file would pass 1 GiB");
        if (!Grow(size, error)) return false;
        grew = true;
    }
    int64_t at = lastElementEnd;
    // True when the skip, or a write end already at the limit, leaves no room behind. After a
    // growth the ring is unwrapped, so the record goes right behind the last one.
    if (!grew && at + skip == bufferSize + HeaderSize) at = HeaderSize;
    std::string record;
    record.reserve(static_cast<size_t>(n));
    PutInt32(record, static_cast<int32_t>(content.size()));
    record.append(content);
    if (!Write(at, record, error)) return false;
    lastElementEnd = at + n;
    // Unwrapped, both ends move together. After a wrap this one stays put and marks where the head
    // part stops, 102340 in the example above.
    if (lastElementEnd >= firstElementStart) lastUnringedElementEnd = lastElementEnd;
    ++elementCount;
    return WriteHeader(error);
}

bool BinaryQueue::ForEach(const std::function<bool(std::string_view)>& action, Error& error, int64_t* visited) {
    if (visited) *visited = 0;
    if (!initialized) return Fail(error, "IOError", "the queue is not open");
    return Visit(action, error, visited, TotalFileSize());
}

// Succeeds when the cut took only unused space behind the records; otherwise it fails and
// `visited` tells how many came through.
bool BinaryQueue::ForEachBeforeCut(const std::function<bool(std::string_view)>& action, Error& error,
                                   int64_t* visited) {
    if (visited) *visited = 0;
    if (cutFileSize < 0 || fd < 0) return Fail(error, "IOError", "the queue file is not cut");
    return Visit(action, error, visited, cutFileSize);
}

bool BinaryQueue::Visit(const std::function<bool(std::string_view)>& action, Error& error, int64_t* visited,
                        int64_t fileEnd) {
    int64_t count = 0;
    if (const char* shape = ImpossibleShape())
        return Fail(error, "DamagedFile", "the header (" + GetDebugData() + ")" + shape);
    struct Part {
        int64_t start;
        int64_t end;
    };
    std::vector<Part> parts;
    // Oldest first: the head part, then the records wrapped to the front.
    if (Ringed()) parts = {{firstElementStart, lastUnringedElementEnd}, {HeaderSize, lastElementEnd}};
    else parts = {{firstElementStart, lastElementEnd}};
    std::string bytes;
    // Bytes the count leaves over: an append behind them would be found by no later visit.
    const auto slack = [&] { return Fail(error, "DamagedFile", "the records end before their part does"); };
    for (const auto& part : parts) {
        if (part.end < part.start) return Fail(error, "DamagedFile", "the head part ends before it starts");
        // Once the count is reached, a remaining part must be empty. An empty queue takes this
        // path too.
        if (count == elementCount) {
            if (part.end > part.start) return slack();
            continue;
        }
        // Past a cut only the bytes the file still has are read; the record across it is damage.
        const int64_t end = std::min(part.end, std::max(part.start, fileEnd));
        bytes.resize(static_cast<size_t>(end - part.start));
        if (!Read(part.start, bytes.data(), static_cast<int64_t>(bytes.size()), error)) return false;
        size_t at = 0;
        while (count < elementCount && at < bytes.size()) {
            if (bytes.size() - at < 4) return Fail(error, "DamagedFile", "record " + std::to_string(count) + " is cut");
            const int32_t length = GetInt32(reinterpret_cast<const unsigned char*>(bytes.data() + at));
            if (length < 1 || static_cast<size_t>(length) > bytes.size() - at - 4)
                return Fail(error, "DamagedFile", "record " + std::to_string(count) + " has a bad length");
            // The view points into `bytes`, which the next part overwrites, so the action must
            // copy what it keeps. A record it refuses is not counted in `visited`.
            if (!action(std::string_view(bytes).substr(at + 4, static_cast<size_t>(length))))
                return Fail(error, "DamagedFile", "record " + std::to_string(count) + " cannot be read");
            at += 4 + static_cast<size_t>(length);
            ++count;
            if (visited) *visited = count;
        }
        // Newer records behind a cut would leave a gap in the order.
        if (end < part.end && count < elementCount)
            return Fail(error, "DamagedFile", "record " + std::to_string(count) + " is cut off by the end of the file");
        if (at < bytes.size() || end < part.end) return slack();
    }
    if (count < elementCount) return Fail(error, "DamagedFile", "the file holds fewer records than its header counts");
    return true;
}

// Walks the length fields to find the new start, using local copies, so a damaged record leaves
// the layout members and the header as they were. Records of 10 and 20 bytes at offset 40 move the
// start to 54, then 78.
bool BinaryQueue::Dequeue(int64_t count, Error& error) {
    if (!initialized) return Fail(error, "IOError", "the queue is not open");
    if (elementCount < count)
        return Fail(error, "ArgumentOutOfRange", "You tried to dequeue more items than are in the binary queue.");
    if (count < 0)
        return Fail(error, "Argument", "You tried to dequeue negative number of events. This is not allowed.");
    dequeueDebugData = GetDebugData() + " dequeueCount: " + std::to_string(count);
    int64_t first = firstElementStart;
    int64_t headEnd = lastUnringedElementEnd;
    for (int64_t i = 0; i < count; ++i) {
        // The head part is used up, so the walk goes on at the front, and the write end now closes
        // the only part.
        if (lastElementEnd < first && first == headEnd) {
            first = HeaderSize;
            headEnd = lastElementEnd;
        }
        const int64_t partEnd = lastElementEnd < first ? headEnd : lastElementEnd;
        unsigned char raw[4];
        if (partEnd - first < 4) return Fail(error, "DamagedFile", "a dropped record is cut");
        if (!Read(first, raw, 4, error)) return false;
        const int32_t length = GetInt32(raw);
        if (length < 1 || length > partEnd - first - 4) return Fail(error, "DamagedFile", "a dropped record has a bad length");
        first += length + 4;
    }
    firstElementStart = first;
    lastUnringedElementEnd = headEnd;
    elementCount -= count;
    return WriteHeader(error);
}

// Also called for refused headers and closed files, so a missing descriptor or file becomes text
// instead of an error.
std::string BinaryQueue::GetDebugData() const {
    std::string text = "bufferSize: " + std::to_string(bufferSize) + " firstElementStart: " +
                       std::to_string(firstElementStart) + " lastUnringedElementEnd: " +
                       std::to_string(lastUnringedElementEnd) + " lastElementEnd: " + std::to_string(lastElementEnd) +
                       " elementCount: " + std::to_string(elementCount) + " file.Position: ";
    text += fd < 0 ? std::string("IOError:no open file") : std::to_string(position);
    struct stat info{};
    text += " fileSize: ";
    text += ::stat(filePath.c_str(), &info) == 0 ? std::to_string(info.st_size) : std::string("no file");
    return text;
}

}  // namespace Pelvane
