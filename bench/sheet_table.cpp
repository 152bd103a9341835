// Parsing a spreadsheet export of about 200 KB: a version mark, a header row, plain cells,
// quoted cells with separators, doubled quotes and line breaks, comments and padding.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "Runtime/Engine/Sheet/TableArray.h"

using namespace Quorvik::Engine;

namespace {

// Builds a pseudo-random table text of at least 200 * 1024 bytes and times parsing it, first alone
// and then followed by ToTrimTable. The generator starts from a fixed state, so the text is the
// same on each run and times can be compared. Both benchmarks share the one text, which is built
// on first use and fetched before the timed loop, so the gap between their figures is the cost of
// trimming.
std::string MakeTable(size_t bytes) {
    uint64_t state = 0x9E3779B97F4A7C15ull;
    auto next = [&state] {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<uint32_t>(state >> 33);
    };
    static const char* cells[] = {"level", "coins", "1250", "0.75", "caf\xC3\xA9", "  padded  ", "#note",
                                  "\"a, b\"", "\"say \"\"hi\"\"\"", "\"two\nlines\"", "", "reward_default"};
    // The literal is split after \xB1 because a hex escape takes in every hex digit that follows,
    // and the 1 of 1.8.0 would become part of it.
    std::string text = "\xC2\xB1" "1.8.0\xC2\xB1,key,english,french,value,extra\n";
    for (int row = 0; text.size() < bytes; ++row) {
        text += "key_" + std::to_string(row);
        for (int column = 0; column < 5; ++column) {
            text += ',';
            text += cells[next() % (sizeof cells / sizeof *cells)];
        }
        text += row % 7 == 0 ? "\r\n" : "\n";
    }
    return text;
}

const std::string& Table() {
    static const std::string text = MakeTable(200 * 1024);
    return text;
}

void BM_SheetTableParse(benchmark::State& state) {
    const std::string& text = Table();
    for (auto _ : state) {
        // The table lives for one pass, so the time covers freeing it as well as parsing.
        TableArray table = TableArray::New(text, TableType::Separator::Comma, TableType::Warp::Line,
                                           TableType::Version::PlusMinus);
        benchmark::DoNotOptimize(table);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_SheetTableParse);

void BM_SheetTableParseTrim(benchmark::State& state) {
    const std::string& text = Table();
    for (auto _ : state) {
        TableArray table = TableArray::New(text, TableType::Separator::Comma, TableType::Warp::Line,
                                           TableType::Version::PlusMinus)
                               .ToTrimTable();
        benchmark::DoNotOptimize(table);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_SheetTableParseTrim);

}  // namespace
