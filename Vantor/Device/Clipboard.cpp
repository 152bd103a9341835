#include "Vantor/Device/Clipboard.h"

#include <mutex>

namespace Vantor {
namespace {

struct State {
    std::mutex lock;
    std::string text;
    int copies = 0;
};

State& S() {
    static State* s = new State;
    return *s;
}

}  // namespace

std::string Clipboard::Text() {
    std::lock_guard guard(S().lock);
    return S().text;
}

void Clipboard::SetText(const std::string& text) {
    std::lock_guard guard(S().lock);
    S().text = text;
    ++S().copies;
}

int Clipboard::Copies() {
    std::lock_guard guard(S().lock);
    return S().copies;
}

void Clipboard::Reset() {
    std::lock_guard guard(S().lock);
    S().text.clear();
    S().copies = 0;
}

}  // namespace Vantor
