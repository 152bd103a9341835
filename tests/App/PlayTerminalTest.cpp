#include "App/Trevalo/PlayTerminal.h"

#include <gtest/gtest.h>

#include <csignal>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace Trevalo {
namespace {

using Key = PlayTerminal::Key;

tcflag_t LocalModes(int fd) {
    struct termios mode {};
    EXPECT_EQ(tcgetattr(fd, &mode), 0);
    return mode.c_lflag;
}

// Keys come one by one without echo while the guard lives; the terminal's own mode comes back
// when it goes and on a stop signal before that; the end of input ends the keys.
TEST(PlayTerminalTest, TheTerminalModeComesBackOnEveryWayOut) {
    int master = -1, slave = -1;
    ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
    const tcflag_t before = LocalModes(slave);
    ASSERT_NE(before & ICANON, 0u);
    {
        PlayTerminal terminal(slave);
        ASSERT_TRUE(terminal.Active());
        EXPECT_EQ(LocalModes(slave) & (ICANON | ECHO), 0u);
        ASSERT_EQ(write(master, "\x1b[A q", 5), 5);
        EXPECT_EQ(terminal.Read(), Key::Up);
        EXPECT_EQ(terminal.Read(), Key::Tap);
        EXPECT_EQ(terminal.Read(), Key::Quit);
    }
    EXPECT_EQ(LocalModes(slave), before);
    {
        PlayTerminal terminal(slave);
        ASSERT_TRUE(terminal.Active());
        std::raise(SIGTERM);
        EXPECT_EQ(LocalModes(slave), before);
        EXPECT_EQ(terminal.Read(), Key::End);
    }
    struct sigaction current {};
    sigaction(SIGTERM, nullptr, &current);
    EXPECT_EQ(current.sa_handler, SIG_DFL);
    // The other side gone: the end of input ends the key loop.
    {
        PlayTerminal terminal(slave);
        close(master);
        EXPECT_EQ(terminal.Read(), Key::End);
    }
    close(slave);
}

TEST(PlayTerminalTest, NotATerminalIsLeftAlone) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    PlayTerminal terminal(fds[0]);
    EXPECT_FALSE(terminal.Active());
    close(fds[0]);
    close(fds[1]);
}

// Tab or 'i' switches to the interface view and back; each takes one byte.
TEST(PlayTerminalTest, TabAndIDecodeAsTheInterfaceSwitch) {
    for (const char* bytes : {"\t", "i"}) {
        std::size_t used = 0;
        EXPECT_EQ(PlayTerminal::Decode(bytes, used), PlayTerminal::Key::Interface) << bytes;
        EXPECT_EQ(used, 1u);
    }
}

}  // namespace
}  // namespace Trevalo
