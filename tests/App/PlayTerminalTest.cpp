#include "App/Trevalo/PlayTerminal.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <iostream>
#include <poll.h>
#include <pty.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "App/Trevalo/PlayCommand.h"
#include "App/Trevalo/PlayInput.h"
#include "Runtime/Engine/Network/StandaloneManager.h"
#include "Vantor/Frame/Loop/Player.h"
#include "tests/App/OfflineRun.h"
#include "tests/App/TerminalKeys.h"
#include "tests/Runtime/Engine/ChildProcess.h"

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

constexpr const char* DirVariable = "TREVALO_TERMINAL_DIR";
constexpr const char* TtyVariable = "TREVALO_TERMINAL_TTY";
constexpr const char* ClearScreen = "\x1b[H\x1b[2J";

class PlayTerminalRunTest : public OfflineRun {
protected:
    // A run of `trevalo play 1` on a terminal that `keys` are typed on; what each key left on the
    // screen, the first start included, in order.
    std::vector<std::string> Screens(const std::string& keys, int& status) {
        PlayCommand::Arguments arguments;
        arguments.level = 1;
        arguments.data = data.string();
        OnPlayClock(arguments);
        std::istringstream unused;
        std::ostringstream out, err;
        Vantor::Player::Reset();
        OnTerminal(keys, [&] { status = PlayCommand::Run(arguments, unused, out, err, true); });
        std::vector<std::string> screens;
        const std::string text = out.str();
        for (std::size_t at = text.find(ClearScreen); at != std::string::npos;) {
            const std::size_t next = text.find(ClearScreen, at + 1);
            screens.push_back(text.substr(at, next == std::string::npos ? next : next - at));
            at = next;
        }
        return screens;
    }

    // Reads what the terminal shows until `done` holds for it or the child has ended; the
    // child's exit status (-1 while it runs on).
    static int Watch(int master, pid_t child, std::string& shown, const std::function<bool()>& done) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        while (std::chrono::steady_clock::now() < until) {
            if (done && done()) return -1;
            int status = 0;
            if (waitpid(child, &status, WNOHANG) == child) return status;
            struct pollfd ready {master, POLLIN, 0};
            if (master >= 0 && poll(&ready, 1, 10) > 0) {
                char buffer[4096];
                const ssize_t count = read(master, buffer, sizeof(buffer));
                if (count > 0) shown.append(buffer, static_cast<std::size_t>(count));
            } else if (master < 0) {
                usleep(10000);
            }
        }
        ADD_FAILURE() << "the child still runs";
        TestProcess::Kill(child);
        return -1;
    }

    // Terminal play of level 1 in a child process whose controlling terminal is a new pseudo
    // terminal: Down and Space take the first car, then `stop` ends the run. Its exit status.
    int PlayThenStop(const std::function<void(int& master)>& stop, std::string& shown) {
        int master = -1, slave = -1;
        EXPECT_EQ(openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
        // The child opens the terminal by its name: closing the master here then hangs it up.
        fcntl(master, F_SETFD, FD_CLOEXEC);
        fcntl(slave, F_SETFD, FD_CLOEXEC);
        const pid_t child = TestProcess::SpawnSelf("PlayTerminalChild.DISABLED_PlaysLevelOne",
                                                   {std::string(DirVariable) + "=" + data.string(),
                                                    std::string(TtyVariable) + "=" + ttyname(slave)});
        EXPECT_GT(child, 0);
        // Keys once the terminal takes them one by one.
        struct termios mode {};
        int status = Watch(master, child, shown, [&] { return tcgetattr(slave, &mode) == 0 && (mode.c_lflag & ICANON) == 0; });
        if (status == -1) {
            EXPECT_EQ(write(master, "\x1b[B ", 4), 4);
            status = Watch(master, child, shown, [&] { return shown.find("level 1  moves 4") != std::string::npos; });
        }
        if (status == -1) {
            stop(master);
            status = Watch(master, child, shown, nullptr);
        }
        if (master >= 0) close(master);
        close(slave);
        return status;
    }
};

// After the winning Space the screen holds the victory popup with its reward and its Next
// button, the keys that act on it, and the answer; the answer of a key stays until the next.
TEST_F(PlayTerminalRunTest, TheVictoryPopupAndTheLastAnswerStayOnTheScreen) {
    int status = -1;
    // Down, Space, Right, Right, Space wins; Space again is refused; Left only moves.
    const auto screens = Screens("\x1b[B \x1b[C\x1b[C  \x1b[Dq", status);
    EXPECT_EQ(status, PlayStatus::Completed);
    ASSERT_GE(screens.size(), 3u);
    const std::string& won = screens[screens.size() - 3];
    std::size_t at = won.find("level 1  moves 3  coins 10  Completed");
    ASSERT_NE(at, std::string::npos) << won;
    for (const char* line : {"Popup GUIPopupVictoryBoardNew\n", "  button ButtonNext \"Next\"\n", "Reward 10 Coins\n",
                             "Keys: tab picks the popup's buttons, q quit\n", "Completed\n"}) {
        at = won.find(line, at);
        ASSERT_NE(at, std::string::npos) << line << "\n" << won;
    }
    const std::string refused = "The level is over: tab picks a button of the popup\n";
    const std::string& again = screens[screens.size() - 2];
    EXPECT_NE(again.find("Reward 10 Coins\n"), std::string::npos) << again;
    EXPECT_EQ(again.substr(again.size() - refused.size()), refused) << again;
    const std::string& moved = screens.back();
    EXPECT_NE(moved.find("  button ButtonNext \"Next\"\n"), std::string::npos) << moved;
    EXPECT_EQ(moved.find(refused), std::string::npos) << moved;
}

// Tab picks the popup's Next, space presses it, and the lobby is drawn with its keys.
TEST_F(PlayTerminalRunTest, NextOfTheVictoryPopupLeadsToTheLobbyByKeys) {
    int status = -1;
    const auto screens = Screens("\x1b[B \x1b[C\x1b[C \t q", status);
    EXPECT_EQ(status, PlayStatus::Completed);
    ASSERT_GE(screens.size(), 2u);
    EXPECT_NE(screens[screens.size() - 2].find("> button ButtonNext \"Next\"\n"), std::string::npos) << screens[screens.size() - 2];
    const std::string& lobby = screens.back();
    EXPECT_NE(lobby.find("Lobby  level 2\n"), std::string::npos) << lobby;
    EXPECT_NE(lobby.find("Keys: space plays, left and right tabs, s settings, tab interface, q quit\n"), std::string::npos) << lobby;
    EXPECT_EQ(lobby.find("Lobby commands"), std::string::npos) << lobby;
}

// Ctrl-\ and a hangup of the terminal end play as Ctrl-C does: status 2, and the move made is
// in the save, also when the terminal is gone and its mode cannot be put back.
TEST_F(PlayTerminalRunTest, CtrlBackslashAndAHangupSaveAndEndAsEndOfInput) {
    const auto moved = [this] { return Stored(Quorvik::Engine::StandaloneManager::PrefsProfile).find("\"left\":4") != std::string::npos; };
    std::string shown;
    int status = PlayThenStop([](int& master) { EXPECT_EQ(write(master, "\x1c", 1), 1); }, shown);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == PlayStatus::Playable)
        << "status " << WEXITSTATUS(status) << ", signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0) << "\n" << shown;
    EXPECT_TRUE(moved()) << Stored();

    std::filesystem::remove_all(data);
    shown.clear();
    status = PlayThenStop([](int& master) { close(std::exchange(master, -1)); }, shown);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == PlayStatus::Playable)
        << "status " << WEXITSTATUS(status) << ", signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0) << "\n" << shown;
    EXPECT_TRUE(moved()) << Stored();
}

// The child: terminal play of level 1 on the terminal named, its status the process's.
TEST(PlayTerminalChild, DISABLED_PlaysLevelOne) {
    const char* folder = std::getenv(DirVariable);
    const char* tty = std::getenv(TtyVariable);
    ASSERT_TRUE(folder != nullptr && tty != nullptr);
    // A session of its own whose controlling terminal this is: Ctrl-\ and the hangup reach it.
    ASSERT_NE(setsid(), -1);
    const int fd = open(tty, O_RDWR);
    ASSERT_GE(fd, 0);
    dup2(fd, STDIN_FILENO);
    dup2(fd, STDOUT_FILENO);
    close(fd);
    const Quorvik::Engine::FixedDeviceZone zone;
    Vantor::WebTransport::Set(std::make_shared<Vantor::FakeWebTransport>());
    Vantor::Debug::SetConsoleWriter([](const std::string&) {});
    PlayCommand::Arguments arguments;
    arguments.level = 1;
    arguments.data = folder;
    PlayClock::TryParseTime("2026-01-01T09:00:00Z", arguments.clock.emplace());
    const int status = PlayCommand::Run(arguments, std::cin, std::cout, std::cerr, true);
    std::cout.flush();
    std::_Exit(status);
}

}  // namespace
}  // namespace Trevalo
