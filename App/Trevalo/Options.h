#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Trevalo {

// The command line of trevalo.
struct Options {
    std::optional<int64_t> frames;  // a bounded headless run; none runs until quit
    std::string data;               // data folder (persistent and cache folders go under it)
    std::string device;             // device profile file
    std::string commands;           // developer-menu commands, one a line ("-": standard input)
    bool help = false;

    // False with a message naming the bad argument; `out` is left as far as parsed.
    static bool TryParse(const std::vector<std::string>& args, Options& out, std::string& error);
    static std::string Usage();
};

}  // namespace Trevalo
