#include "App/Trevalo/PlayTerminal.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <iterator>
#include <termios.h>
#include <unistd.h>

#include "Vantor/UI/InputField.h"

namespace Trevalo {
namespace {

// One terminal at a time: the saved mode is what the signal handler puts back.
struct termios saved {};
int savedFd = -1;
std::atomic<bool> stopped{false};
// Ctrl-C, a kill, Ctrl-\ and a closed terminal all end play the same way: the mode back, the
// game saved, the run's status.
constexpr int Stops[] = {SIGINT, SIGTERM, SIGQUIT, SIGHUP};
struct sigaction previous[std::size(Stops)] {};

void Restore() {
    for (std::size_t i = 0; i < std::size(Stops); ++i) sigaction(Stops[i], &previous[i], nullptr);
}

extern "C" void OnStop(int signal) {
    if (savedFd >= 0) tcsetattr(savedFd, TCSANOW, &saved);
    stopped.store(true);
    // A second signal ends the program the usual way; a hangup that comes again (the shell of the
    // closed terminal passes its own on) does not cut the save short.
    if (signal != SIGHUP) std::signal(signal, SIG_DFL);
}

// What steers a terminal or reorders the line around it rather than showing as a character.
bool Steers(char32_t point) {
    return point < 0x20 || (point >= 0x7F && point <= 0x9F) || point == 0x2028 || point == 0x2029 ||
           (point >= 0x202A && point <= 0x202E) || (point >= 0x2066 && point <= 0x2069);
}

}  // namespace

std::string PlayTerminal::Printable(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        char32_t point = 0;
        const std::size_t length = Vantor::InputField::Utf8Sequence(text, at, point);
        if (length == 0 || Steers(point)) shown += '?';
        else shown.append(text.substr(at, length));
        at += length == 0 ? 1 : length;
    }
    return shown;
}

PlayTerminal::PlayTerminal(int fd) : fd(fd) {
    if (!isatty(fd) || tcgetattr(fd, &saved) != 0) return;
    struct termios raw = saved;
    raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    savedFd = fd;
    stopped.store(false);
    struct sigaction action {};
    action.sa_handler = OnStop;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no restart: a blocked read returns, so the loop ends
    for (std::size_t i = 0; i < std::size(Stops); ++i) sigaction(Stops[i], &action, &previous[i]);
    if (tcsetattr(fd, TCSANOW, &raw) != 0) {
        Restore();
        savedFd = -1;
        return;
    }
    active = true;
}

PlayTerminal::~PlayTerminal() {
    if (!active) return;
    tcsetattr(fd, TCSANOW, &saved);
    Restore();
    savedFd = -1;
}

PlayTerminal::Key PlayTerminal::Decode(std::string_view bytes, std::size_t& used) {
    used = 0;
    if (bytes.empty()) return Key::None;
    const char c = bytes[0];
    if (c == '\x1b') {
        if (bytes.size() < 2) return Key::None;
        if (bytes[1] != '[' && bytes[1] != 'O') {
            used = 1;
            return Key::None;
        }
        if (bytes.size() < 3) return Key::None;
        used = 3;
        switch (bytes[2]) {
            case 'A': return Key::Up;
            case 'B': return Key::Down;
            case 'C': return Key::Right;
            case 'D': return Key::Left;
            default: return Key::None;
        }
    }
    used = 1;
    switch (c) {
        case ' ':
        case '\n':
        case '\r': return Key::Tap;
        case 'h': return Key::Hint;
        case 's': return Key::Siren;
        case 'r': return Key::Restart;
        case 'w': return Key::Wait;
        case 'q': return Key::Quit;
        case '\t':
        case 'i': return Key::Interface;
        case '\x03':
        case '\x04': return Key::End;
        default: return Key::None;
    }
}

PlayTerminal::Key PlayTerminal::Read() {
    for (;;) {
        if (stopped.load()) return Key::End;
        std::size_t used = 0;
        const Key key = Decode(pending, used);
        if (used > 0) {
            pending.erase(0, used);
            if (key != Key::None) return key;
            continue;
        }
        char buffer[16];
        const ssize_t count = ::read(fd, buffer, sizeof(buffer));
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return Key::End;
        // A lone escape is taken as such once nothing follows it.
        pending.append(buffer, static_cast<std::size_t>(count));
        if (pending == "\x1b") pending.clear();
    }
}

}  // namespace Trevalo
