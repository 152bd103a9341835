/*
 * Holds the opened links and the process arguments in one static state behind a mutex, and reads
 * the user name and home folder from the environment on each call. The getters for the recorded
 * lists return copies made under the lock, so a caller's list does not change when another thread
 * adds to the state.
 */
#include "Vantor/Services/Native/NativeShell.h"

#include <cstdlib>

namespace Vantor {
namespace {

struct State {
    std::mutex lock;
    std::vector<std::string> opened;
    std::vector<std::string> arguments;
};

State& Shared() {
    static State state;
    return state;
}

}  // namespace

void NativeShell::OpenURL(const std::string& url) {
    auto& s = Shared();
    std::lock_guard guard(s.lock);
    s.opened.push_back(url);
}

std::vector<std::string> NativeShell::OpenedURLs() {
    auto& s = Shared();
    std::lock_guard guard(s.lock);
    return s.opened;
}

void NativeShell::SetArguments(std::vector<std::string> arguments) {
    auto& s = Shared();
    std::lock_guard guard(s.lock);
    s.arguments = std::move(arguments);
}

std::vector<std::string> NativeShell::Arguments() {
    auto& s = Shared();
    std::lock_guard guard(s.lock);
    return s.arguments;
}

std::string NativeShell::UserName() {
    const char* user = std::getenv("USER");
    // A USER that is set but empty counts as unset, so the name is never empty.
    return user != nullptr && *user != '\0' ? user : "user";
}

std::string NativeShell::HomeFolder() {
    const char* home = std::getenv("HOME");
    // The null check matters because building a std::string from a null pointer is undefined.
    return home != nullptr ? home : "";
}

void NativeShell::Reset() {
    auto& s = Shared();
    std::lock_guard guard(s.lock);
    s.opened.clear();
    s.arguments.clear();
}

}  // namespace Vantor
