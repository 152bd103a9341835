// The analytics queue file: 1 KB appends with forceFlush on to a queue holding 10,000 records,
// against the bare writes an append needs (the record, then the 40-byte header, to a plain
// file); and opening the queue and visiting its 10,000 records (bytes only), against reading
// the same file whole in one go.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "Pelvane/Core/BinaryQueue.h"

namespace {

using Pelvane::BinaryQueue;

// Times the queue against plain file calls, with both sides of a comparison run in the same
// iteration and summed on separate clocks, so the ratio comes from the counters and not from the
// time the framework reports. Each benchmark works in a scratch folder that is emptied on entry
// and deleted on exit. The folder is declared before any queue, so the queue is destroyed first
// and its directory still exists at that moment. Failures inside the loops gather in a flag that
// is tested only after the loop ends.
struct Folder {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("trevalo_bench_queue_" + std::to_string(::getpid()));
    Folder() {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    ~Folder() { std::filesystem::remove_all(dir); }
};

constexpr int Held = 10000;
constexpr int Batch = 1000;

// Records are 1,024 bytes of one letter that cycles with i, so record 27 is filled with 'b'. The
// first byte is then overwritten with the same value in each record, which leaves the length
// unchanged.
std::string Record(int i) {
    std::string record(1024, static_cast<char>('a' + i % 26));
    record[0] = '\x07';
    return record;
}

double Seconds(std::chrono::steady_clock::duration span) { return std::chrono::duration<double>(span).count(); }

// Initializes the queue itself, so callers pass one that has not been opened yet. It stops at the
// first failed Add and reports only false; the error text is not passed on.
bool Fill(BinaryQueue& queue) {
    BinaryQueue::Error error;
    if (!queue.Initialize(error)) return false;
    for (int i = 0; i < Held; ++i)
        if (!queue.Add(Record(i), error)) return false;
    return true;
}

void BM_AppendAgainstBareWrites(benchmark::State& state) {
    Folder folder;
    BinaryQueue queue(true, (folder.dir / "queue").string());
    if (!Fill(queue)) return state.SkipWithError("the queue could not be filled");
    const int bare = ::open((folder.dir / "bare").c_str(), O_RDWR | O_CREAT | O_TRUNC, 0644);
    // Four bytes in front of the 1,024 make 1,028, the stride used for the offsets below.
    const std::string record = std::string(4, '\0') + Record(1);
    const std::string header(40, 'h');
    std::chrono::steady_clock::duration appends{}, writes{};
    bool failed = bare < 0;
    BinaryQueue::Error error;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        // Add stands left of the ||, so it still runs after an earlier failure. With the operands
        // swapped, one failure would skip the remaining appends and shorten the measured time.
        for (int i = 0; i < Batch; ++i) failed = !queue.Add(Record(i), error) || failed;
        appends += std::chrono::steady_clock::now() - start;
        start = std::chrono::steady_clock::now();
        for (int i = 0; i < Batch; ++i) {
            // Slots start after the 40 header bytes: i = 2 writes at 40 + 2 * 1028 = 2096. Each
            // iteration rewrites the same 1,000 slots, so the plain file stops growing at
            // 1,028,040 bytes.
            failed = ::pwrite(bare, record.data(), record.size(), 40 + static_cast<off_t>(i) * 1028) < 0 || failed;
            failed = ::pwrite(bare, header.data(), header.size(), 0) < 0 || failed;
        }
        writes += std::chrono::steady_clock::now() - start;
        state.PauseTiming();
        // Without this the queue would gain 1,000 records per iteration, and later appends would
        // be measured on a larger queue than earlier ones.
        failed = !queue.Dequeue(Batch, error) || failed;  // back to 10,000 held
        state.ResumeTiming();
    }
    // Closed before the failure test, so the early return does not leave the descriptor open.
    if (bare >= 0) ::close(bare);
    if (failed) return state.SkipWithError(("a write failed: " + error.message).c_str());
    // Total appends over the run: 50 iterations make 50,000, and if they took 0.5 s the rate is
    // 100,000 per second.
    const double n = static_cast<double>(state.iterations()) * Batch;
    state.counters["appends_per_s"] = n / Seconds(appends);
    state.counters["bare_per_s"] = n / Seconds(writes);
    state.counters["ratio"] = Seconds(appends) / Seconds(writes);
    std::printf("Add / bare writes = %.2f (%.0f appends/s, %.0f bare/s)\n", Seconds(appends) / Seconds(writes),
                n / Seconds(appends), n / Seconds(writes));
}
BENCHMARK(BM_AppendAgainstBareWrites)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OpenAndVisitAgainstWholeRead(benchmark::State& state) {
    Folder folder;
    const std::string path = (folder.dir / "queue").string();
    {
        // The inner scope destroys this queue before the timed loop opens the same path again.
        BinaryQueue queue(true, path);
        if (!Fill(queue)) return state.SkipWithError("the queue could not be filled");
    }
    std::chrono::steady_clock::duration visits{}, reads{};
    bool failed = false;
    std::string whole;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        {
            // The queue lives in its own block, so its destruction is also part of the visit time.
            BinaryQueue queue(true, path);
            BinaryQueue::Error error;
            size_t bytes = 0;
            int64_t records = 0;
            // The visitor adds up sizes, counts the record and returns true through the comma
            // operator. Comparing the count with Held makes a visit that ended early a failure
            // instead of a fast result.
            failed = !queue.Initialize(error) ||
                     !queue.ForEach([&](std::string_view record) { return bytes += record.size(), ++records, true; },
                                    error) ||
                     records != Held || failed;
            benchmark::DoNotOptimize(bytes);
        }
        visits += std::chrono::steady_clock::now() - start;
        start = std::chrono::steady_clock::now();
        const int in = ::open(path.c_str(), O_RDONLY);
        // The size is looked up inside the timed part. Only the first iteration has to grow the
        // buffer; later ones reuse it, as the file keeps its length.
        whole.resize(static_cast<size_t>(std::filesystem::file_size(path)));
        failed = in < 0 || ::pread(in, whole.data(), whole.size(), 0) != static_cast<ssize_t>(whole.size()) || failed;
        if (in >= 0) ::close(in);
        benchmark::DoNotOptimize(whole.data());
        reads += std::chrono::steady_clock::now() - start;
    }
    if (failed) return state.SkipWithError("the visit failed");
    const double n = static_cast<double>(state.iterations());
    state.counters["visit_ms"] = Seconds(visits) * 1000.0 / n;
    state.counters["read_ms"] = Seconds(reads) * 1000.0 / n;
    state.counters["ratio"] = Seconds(visits) / Seconds(reads);
    std::printf("open and visit / whole read = %.2f (%.2f ms / %.2f ms for %d records)\n", Seconds(visits) / Seconds(reads),
                Seconds(visits) * 1000.0 / n, Seconds(reads) * 1000.0 / n, Held);
}
BENCHMARK(BM_OpenAndVisitAgainstWholeRead)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
