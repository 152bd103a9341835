// Importing the publisher's level lists: a 1,000-board source file and a 1,000-level order,
// read and converted into the game's presets and progress levels. The reference is 100 ms for
// both together; the figure and its ratio to the reference are printed at the end.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "Assets/Scripts/Pelvane/PelvaneManager.h"

namespace {

constexpr double ReferenceSeconds = 0.100;

// Writes 1000 boards, board_0 to board_999, each with 12 lines of 8 cells, which makes 96,000
// cells in all. Commas go before every element but the first, to keep the JSON valid.
std::string SourceFile() {
    std::string text = R"({"levels":[)";
    for (int i = 0; i < 1000; ++i) {
        if (i) text += ',';
        text += R"({"id":"board_)" + std::to_string(i) + R"(","goals":{"grid":[)";
        for (int row = 0; row < 12; ++row) {
            if (row) text += ',';
            text += R"({"line":[)";
            for (int cell = 0; cell < 8; ++cell) {
                if (cell) text += ',';
                // Every third cell holds a car, shifted by one from row to row and from board to
                // board: in row 0 of board 0 those are cells 0, 3 and 6, in row 1 cells 2 and 5.
                text += (cell + row + i) % 3 == 0 ? R"("env:Road|V obj:Car|N")" : R"("env:Road|H")";
            }
            text += "]}";
        }
        text += "]}}";
    }
    return text + "]}";
}

// Each level names two boards, and the remainder keeps both within board_0 to board_999, so they
// exist in the source file. Level 150 gets board_150 and board_50 (1050 % 1000), and level 1000
// gets board_0 twice.
std::string OrderFile() {
    std::string text = R"({"levels":[)";
    for (int i = 1; i <= 1000; ++i) {
        if (i > 1) text += ',';
        text += R"({"number":)" + std::to_string(i) + R"(,"id":["board_)" + std::to_string(i % 1000) +
                R"(","board_)" + std::to_string((i * 7) % 1000) + R"("],"moves":25,"cups":3,"coins":10,"lives":3})";
    }
    return text + "]}";
}

// Both texts are built once, on the first call. Since main asks for their sizes before running
// anything, that work falls outside the timing.
const std::map<std::string, std::string>& Files() {
    static const std::map<std::string, std::string> files = {{"level_source_config", SourceFile()},
                                                             {"level_order_config", OrderFile()}};
    return files;
}

void ImportSourceAndOrder(benchmark::State& state) {
    // An unknown key yields an empty text. A known one is returned as a copy, so copying the file
    // is part of the measured import.
    PelvaneManager::PelvaneImport import([](const std::string& key) {
        auto it = Files().find(key);
        return it == Files().end() ? std::string() : it->second;
    });
    // Both lists live across iterations and are passed in again still full. The exact size check
    // in the loop would therefore also catch an import that appended instead of replacing.
    std::vector<BuilderSettings::Preset> presets;
    std::vector<ProgressSettings::ProgressLevel> progress;
    for (auto _ : state) {
        const bool ok = import.ImportPreset(presets) && import.ImportProgress(progress);
        benchmark::DoNotOptimize(ok);
        if (!ok || presets.size() != 1000 || progress.size() != 1000) state.SkipWithError("import failed");
    }
}
BENCHMARK(ImportSourceAndOrder)->Unit(benchmark::kMillisecond);

class FigureReporter : public benchmark::ConsoleReporter {
public:
    // Mean time of the last plain run; stays 0 if nothing ran.
    double seconds = 0;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.iterations > 0 && run.run_type == Run::RT_Iteration)
                seconds = run.real_accumulated_time / static_cast<double>(run.iterations);
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    std::printf("source file: %zu bytes, order file: %zu bytes\n", Files().at("level_source_config").size(),
                Files().at("level_order_config").size());
    FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // A mean of 0.050 seconds prints as 50.00 ms with a ratio of 0.50.
    std::printf("import of 1,000 boards and 1,000 levels: %.2f ms (reference %.0f ms, ratio %.2f)\n",
                reporter.seconds * 1000.0, ReferenceSeconds * 1000.0, reporter.seconds / ReferenceSeconds);
    benchmark::Shutdown();
    return 0;
}
