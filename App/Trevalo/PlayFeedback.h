#pragma once

#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace Trevalo {

// What a press gave the player besides the view: the sounds it started, read from the pooled
// sound objects' sources (how often each was played), so nothing in the game reports to play.
class PlayFeedback {
public:
    // The play counts of every sound object loaded, by object: all plays and the muted ones.
    struct Mark {
        std::map<int32_t, std::pair<int32_t, int32_t>> plays;
    };
    // After the key of a sound that played on a muted source.
    static constexpr const char* Muted = " (muted)";

    static Mark Take();
    // The keys of the sounds played since the mark, in scene order; one whose every play since
    // was muted ends with Muted.
    static std::vector<std::string> Sounds(const Mark& since);
    // The sounds played since the last view of the interface (or since the session began), and
    // a new mark for the next view; Restart begins a session.
    static std::vector<std::string> SinceView();
    static void Viewed();
    static void Restart();
    // The key without its Muted mark.
    static std::string Key(const std::string& sound);
    // One "Sound KEY" line per sound played since the mark.
    static void Draw(const Mark& since, std::ostream& out);
    static void Draw(const std::vector<std::string>& sounds, std::ostream& out);

private:
    static Mark& View();
};

}  // namespace Trevalo
