#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <pty.h>
#include <string>
#include <termios.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace Trevalo {

// Runs `run` with the standard input on a new terminal: a person types `keys` once the terminal
// takes them one by one, and closes the other side if the run still waits long after.
inline void OnTerminal(const std::string& keys, const std::function<void()>& run) {
    int master = -1, slave = -1;
    ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
    const int input = dup(STDIN_FILENO);
    ASSERT_EQ(dup2(slave, STDIN_FILENO), STDIN_FILENO);
    std::atomic<bool> done{false};
    std::thread person([&] {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        struct termios mode {};
        while (std::chrono::steady_clock::now() < until && tcgetattr(slave, &mode) == 0 && (mode.c_lflag & ICANON) != 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        EXPECT_EQ(write(master, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
        while (!done.load() && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (!done.load()) close(std::exchange(master, -1));
    });
    run();
    done = true;
    person.join();
    dup2(input, STDIN_FILENO);
    close(input);
    close(slave);
    if (master >= 0) close(master);
}

}  // namespace Trevalo
