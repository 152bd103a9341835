#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Dev/Facade/IDevDebug.h"
#include "Vantor/Events/Event.h"

namespace Quorvik::Engine {

// The developer menu's registry: the page builders added through Dev::OnDebugAdd and the queue
// of error popups. The builders are main-thread only; popups come from any thread and are
// shown one at a time by the menu's presentation.
class Dev::DevMenu {
public:
    using Builder = std::function<void(IDevDebug&)>;

    struct PopupEntry {
        std::string message;
        std::function<bool()> close;  // empty: a tap closes it
        uint64_t id = 0;
    };
    // The newest popup, its close condition, and the action removing exactly that popup
    // (even after newer ones were queued); all empty when none is queued.
    struct PopupShown {
        std::optional<std::string> message;
        std::function<bool()> close;
        std::function<void()> dismiss;
    };

    // Builders run in subscription order; an empty builder is not added (invalid handle).
    Vantor::EventHandle Add(Builder builder);
    bool Remove(Vantor::EventHandle handle);
    std::size_t Count() const { return valueEvent->Count(); }
    // Passes its argument to every builder registered when it runs; empty when none is
    // registered. It may outlive the menu and then does nothing.
    Builder MenuRaw() const;

    // Drops blank texts and a few known noisy ones.
    void Popup(const std::string& message, std::function<bool()> close = nullptr);
    std::size_t PopupCount() const;
    std::vector<std::string> PopupMessages() const;
    PopupShown PopupRaw();
    // Shows `message` until the returned hold is released (its last copy dropped): a routine
    // that keeps it among its parameters releases it when it ends or is stopped.
    std::shared_ptr<void> PopupWhile(const std::string& message);

private:
    std::shared_ptr<Vantor::Event<IDevDebug&>> valueEvent = std::make_shared<Vantor::Event<IDevDebug&>>();
    mutable std::mutex popupLock;
    std::deque<PopupEntry> popups;
    uint64_t popupNext = 0;
};

}  // namespace Quorvik::Engine
