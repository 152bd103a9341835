// Reading and writing a save-like document of about 1 MB with the engine's JSON text, against
// nlohmann-json on the same text. Prints the two speed ratios (nlohmann time / ours) at the end.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>

#include "Runtime/Engine/Json/JsonUtils.h"
#include "bench/Reference.h"

using namespace Quorvik::Engine;

namespace {

using BenchReference::Document;

// The text is fetched before the loop, so the loop times the parsing. The decoded tree dies at the
// end of each iteration, so freeing it is timed too, here and in the nlohmann version alike.
void OurRead(benchmark::State& state) {
    const std::string& text = Document();
    for (auto _ : state) {
        auto map = JsonUtils::ObjectDecode(text);
        benchmark::DoNotOptimize(map);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void NlohmannRead(benchmark::State& state) {
    const std::string& text = Document();
    for (auto _ : state) {
        auto json = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(json);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

// The document is decoded once, ahead of the loop, so parsing stays out of the write figure.
void OurWrite(benchmark::State& state) {
    const auto map = JsonUtils::ObjectDecode(Document());
    for (auto _ : state) {
        std::string text = JsonUtils::ObjectEncode(*map);
        benchmark::DoNotOptimize(text);
    }
    // The rate is based on the source document's size, not on the length of the text written. Both
    // writers are thus credited with the same bytes even where their output differs in length.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Document().size()));
}

void NlohmannWrite(benchmark::State& state) {
    const auto json = nlohmann::json::parse(Document());
    for (auto _ : state) {
        std::string text = json.dump();
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Document().size()));
}

// The names registered here are the keys under which the reporter stores times, and main looks
// them up as strings. Renaming a function means changing those strings as well.
BENCHMARK(OurRead)->Unit(benchmark::kMillisecond);
BENCHMARK(NlohmannRead)->Unit(benchmark::kMillisecond);
BENCHMARK(OurWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(NlohmannWrite)->Unit(benchmark::kMillisecond);

// Remembers the time per iteration of every run so that the ratios can be printed.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Seconds per iteration, keyed by function name. A later run of the same name replaces the
    // earlier one, so with repetitions the last one counts.
    std::map<std::string, double> times;

    // Aggregate rows such as mean or median are passed over, as are runs without iterations, which
    // would divide by zero. The accumulated time covers the whole run: 2 seconds over 100
    // iterations is stored as 0.02. The base call at the end still prints the usual table.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.iterations > 0 && run.run_type == Run::RT_Iteration)
                times[run.run_name.function_name] = run.real_accumulated_time / static_cast<double>(run.iterations);
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    std::printf("document: %zu bytes\n", Document().size());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Looking up a name that did not run, for example because of a filter, inserts 0, and the
    // ratio then comes out as 0.00 instead of dividing by zero. With 10 ms for theirs and 5 ms for
    // ours it is 2.00, so above 1 ours is faster.
    auto ratio = [&](const char* theirs, const char* ours) {
        const double our = reporter.times[ours];
        return our > 0 ? reporter.times[theirs] / our : 0.0;
    };
    std::printf("read ratio (nlohmann / ours): %.2f\n", ratio("NlohmannRead", "OurRead"));
    std::printf("write ratio (nlohmann / ours): %.2f\n", ratio("NlohmannWrite", "OurWrite"));
    benchmark::Shutdown();
    return 0;
}
