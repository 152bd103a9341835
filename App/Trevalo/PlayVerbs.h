#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace Trevalo {

// The commands of `trevalo play` beyond the board's own: each feature's terminal adds its verbs
// (`garage`, `shop`, `buy ID` ...) from its own file, listed once in `RegisterAll`. A verb runs
// between board commands, prints to `out` and may run frames, since purchases and ads complete
// over a few of them.
class PlayVerbs {
public:
    struct Context {
        std::ostream& out;
        std::function<void(int32_t)> frames;  // runs this many frames
        std::function<void(const std::function<bool()>&)> until;  // frames until done, bounded in time
        std::string rest = {};  // the line after the verb and its space, as typed
    };
    using Handler = std::function<void(const std::vector<std::string>& args, Context& context)>;

    // `usage` names the verb with its arguments, as the unknown-command line lists it.
    static void Add(std::string verb, std::string usage, Handler handler);
    // The handler of a verb that takes no words: a line with more is refused ("VERB takes
    // nothing") and nothing runs.
    static Handler Bare(std::string verb, Handler handler);
    static const Handler* Find(std::string_view verb);
    // "garage, shop, buy ID": every verb's usage in the order added; empty without verbs.
    static std::string Usage();
    // Every verb's name in the order added.
    static std::vector<std::string> Names();
    static void Clear();
    // A feature's drawing of its views, printed under every interface and lobby view; cleared
    // with the verbs.
    using Drawer = std::function<void(std::ostream& out)>;
    static void AddDrawer(Drawer drawer);
    static void DrawViews(std::ostream& out);
    // Every feature's verbs, after a clear; play calls it before reading input.
    static void RegisterAll();
};

}  // namespace Trevalo
