#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "Runtime/Engine/Dev/Dev.h"

namespace Quorvik::Engine {

// The developer menu's registry. So far only its queue of error popups, filled from any thread
// and shown one at a time by the menu's presentation.
class Dev::DevMenu {
public:
    struct PopupEntry {
        std::string message;
        std::function<bool()> close;  // empty: a tap closes it
    };

    // Drops blank texts and a few known noisy ones.
    void Popup(const std::string& message, std::function<bool()> close = nullptr);
    std::size_t PopupCount() const;
    std::vector<std::string> PopupMessages() const;

private:
    mutable std::mutex popupLock;
    std::deque<PopupEntry> popups;
};

}  // namespace Quorvik::Engine
