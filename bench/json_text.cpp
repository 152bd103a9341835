// Reading and writing a save-like document of about 1 MB with the engine's JSON text, against
// nlohmann-json on the same text. Prints the two speed ratios (nlohmann time / ours) at the end.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>

#include "Runtime/Engine/Json/JsonUtils.h"

using namespace Quorvik::Engine;

namespace {

struct Random {
    uint64_t state = 0x2545F4914F6CDD1Dull;
    uint32_t Next() {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<uint32_t>(state >> 33);
    }
    int32_t Range(int32_t low, int32_t high) { return low + static_cast<int32_t>(Next() % static_cast<uint32_t>(high - low)); }
};

std::string Words(Random& random, int count) {
    static const char* words[] = {"road", "rail", "car", "train", "stone", "lucky", "box", "caf\xC3\xA9", "\xF0\x9F\x9A\x97",
                                  "quote\"d", "line\nbreak", "tab\tbed", "x/y", "level", "coins", "season"};
    std::string text;
    for (int i = 0; i < count; ++i) {
        if (i) text += ' ';
        text += words[random.Next() % (sizeof words / sizeof *words)];
    }
    return text;
}

// A profile-like document: counters, level records, mailbox texts, money texts and lists of numbers.
std::string MakeDocument() {
    Random random;
    auto root = JsonObject::New();
    auto stats = JsonObject::New();
    for (int i = 0; i < 300; ++i) stats->Set("counter_" + std::to_string(i), random.Range(0, 1000000));
    root->Set("statistics", stats);
    auto levels = JsonArray::New();
    for (int i = 0; i < 2600; ++i) {
        auto level = JsonObject::New();
        level->Set("id", i);
        level->Set("stars", random.Range(0, 4));
        level->Set("time", random.Range(0, 100000) / 7.0);
        level->Set("ratio", static_cast<float>(random.Range(0, 1000)) / 3.0f);
        level->Set("passed", random.Next() % 2 == 0);
        level->Set("name", "Level " + std::to_string(i) + " " + Words(random, 2));
        level->Set("reward", "{\"currency\":\"Coins\",\"infinite\":\"0.000000E+0\",\"precision\":" +
                                 std::to_string(random.Range(0, 5000)) + "}");
        auto moves = JsonArray::New();
        for (int m = 0; m < 12; ++m) moves->push_back(random.Range(-500, 500));
        level->Set("moves", moves);
        level->Set("date", "MjAyNC0wNS0wMVQxMjozNDo1Ni43ODla");
        levels->push_back(level);
    }
    root->Set("levels", levels);
    auto mailbox = JsonArray::New();
    for (int i = 0; i < 400; ++i) {
        auto mail = JsonObject::New();
        mail->Set("title", Words(random, 4));
        mail->Set("body", Words(random, 20));
        mail->Set("read", nullptr);
        mailbox->push_back(mail);
    }
    root->Set("mailbox", mailbox);
    return JsonUtils::ObjectEncode(*root);
}

const std::string& Document() {
    static const std::string text = MakeDocument();
    return text;
}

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

void OurWrite(benchmark::State& state) {
    const auto map = JsonUtils::ObjectDecode(Document());
    for (auto _ : state) {
        std::string text = JsonUtils::ObjectEncode(*map);
        benchmark::DoNotOptimize(text);
    }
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

BENCHMARK(OurRead)->Unit(benchmark::kMillisecond);
BENCHMARK(NlohmannRead)->Unit(benchmark::kMillisecond);
BENCHMARK(OurWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(NlohmannWrite)->Unit(benchmark::kMillisecond);

// Remembers the time per iteration of every run so that the ratios can be printed.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> times;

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
    auto ratio = [&](const char* theirs, const char* ours) {
        const double our = reporter.times[ours];
        return our > 0 ? reporter.times[theirs] / our : 0.0;
    };
    std::printf("read ratio (nlohmann / ours): %.2f\n", ratio("NlohmannRead", "OurRead"));
    std::printf("write ratio (nlohmann / ours): %.2f\n", ratio("NlohmannWrite", "OurWrite"));
    benchmark::Shutdown();
    return 0;
}
