#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Trevalo {

// The terminal of `trevalo play` in cursor mode: keys come one by one without echo while the
// guard lives. The terminal's own mode comes back when the guard goes, and on SIGINT, SIGTERM,
// SIGQUIT or SIGHUP, which end the keys as ^C does, before the program ends.
class PlayTerminal {
public:
    // Interface: tab or 'i' switches between the board and the interface view.
    enum class Key { None, Up, Down, Left, Right, Tap, Hint, Siren, Restart, Wait, Quit, End, Interface };

    // Cursor mode on `fd` when it is a terminal; otherwise the guard does nothing.
    explicit PlayTerminal(int fd);
    ~PlayTerminal();
    PlayTerminal(const PlayTerminal&) = delete;
    PlayTerminal& operator=(const PlayTerminal&) = delete;

    bool Active() const { return active; }
    // The next key; End at the end of input, on ^D or ^C, or after a stop signal.
    Key Read();
    // The key at the start of the bytes and how many bytes it takes (0: more are needed).
    static Key Decode(std::string_view bytes, std::size_t& used);
    // The text as a terminal may be shown it, read as UTF-8: every control (C0, DEL, C1), line
    // and paragraph separator, bidirectional embedding or isolate, and each byte that is not
    // part of a valid sequence (a lone 0x9B is CSI to an 8-bit terminal) becomes '?'.
    static std::string Printable(std::string_view text);

private:
    int fd;
    bool active = false;
    std::string pending;
};

}  // namespace Trevalo
