// The machine's yardstick for the benchmarks that have no peer library: nlohmann-json reading the
// JSON benchmark's document, timed in the same process, so that a figure can be scaled by how
// fast this machine (and its load at the moment) reads that document.
#pragma once

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Runtime/Engine/Json/JsonUtils.h"

namespace BenchReference {

using namespace Quorvik::Engine;

struct Random {
    uint64_t state = 0x2545F4914F6CDD1Dull;
    uint32_t Next() {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<uint32_t>(state >> 33);
    }
    int32_t Range(int32_t low, int32_t high) { return low + static_cast<int32_t>(Next() % static_cast<uint32_t>(high - low)); }
};

inline std::string Words(Random& random, int count) {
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
inline std::string MakeDocument() {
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

inline const std::string& Document() {
    static const std::string text = MakeDocument();
    return text;
}

// The best of `rounds` reads, in milliseconds: the least disturbed by the other work on the machine.
inline double NlohmannReadMs(int rounds = 5) {
    const std::string& text = Document();
    double best = -1.0;
    for (int i = 0; i < rounds; ++i) {
        const auto from = std::chrono::steady_clock::now();
        auto json = nlohmann::json::parse(text);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - from).count();
        if (json.size() != 3) return -1.0;
        if (best < 0 || ms < best) best = ms;
    }
    return best;
}

// The read time on the machine the bars were set on, idle.
constexpr double IdleReadMs = 12.6;

struct Figure {
    std::string what;
    double value;
    std::string unit;
    double reference;
};

inline std::vector<Figure>& Figures() {
    static std::vector<Figure> figures;
    return figures;
}

inline void PrintFigures() {
    for (const Figure& f : Figures())
        std::printf("%s: %.2f %s; reference: nlohmann-json read the %zu-byte document in %.2f ms in this run, "
                    "so %.2f %s on the machine of the bars (%.1f ms)\n",
                    f.what.c_str(), f.value, f.unit.c_str(), Document().size(), f.reference,
                    f.reference > 0 ? f.value * IdleReadMs / f.reference : 0.0, f.unit.c_str(), IdleReadMs);
    std::fflush(stdout);
}

// Times the reference now, beside the benchmark's own run, and keeps the figure with the best
// reference seen for it; the figures of the last run of each are printed when the program ends.
// Returns the reference in milliseconds.
inline double Note(const std::string& what, double value, const std::string& unit) {
    const double ms = NlohmannReadMs();
    auto& figures = Figures();
    static const bool registered = (std::atexit(PrintFigures), true);
    (void)registered;
    for (Figure& f : figures)
        if (f.what == what) {
            f.value = value;
            if (ms > 0 && (f.reference <= 0 || ms < f.reference)) f.reference = ms;
            return f.reference;
        }
    figures.push_back({what, value, unit, ms});
    return ms;
}

}  // namespace BenchReference
