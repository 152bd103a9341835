/*
 * Holds the developer menu's builders in a shared event and its popups in a locked queue. Popup
 * appends at the back, and PopupRaw hands out the newest entry together with a callback that
 * removes it. The callables returned by MenuRaw and PopupRaw run later, so they look up their
 * target again at that moment.
 */
#include "Runtime/Engine/Dev/Facade/DevMenu.h"

#include <algorithm>
#include <atomic>
#include <cctype>

namespace Quorvik::Engine {

Vantor::EventHandle Dev::DevMenu::Add(Builder builder) { return valueEvent->Add(std::move(builder)); }

bool Dev::DevMenu::Remove(Vantor::EventHandle handle) { return valueEvent->Remove(handle); }

Dev::DevMenu::Builder Dev::DevMenu::MenuRaw() const {
    if (valueEvent->Count() == 0) return nullptr;
    // A weak reference lets the returned builder outlive the menu: once the event is gone it does
    // nothing.
    std::weak_ptr<Vantor::Event<IDevDebug&>> event = valueEvent;
    return [event](IDevDebug& debug) {
        if (auto live = event.lock()) live->Raise(debug);
    };
}

void Dev::DevMenu::Popup(const std::string& message, std::function<bool()> close) {
    // An empty message counts as blank too, since all_of is true for an empty range. The unsigned
    // char matters because isspace is undefined for negative values.
    bool blank = std::all_of(message.begin(), message.end(), [](unsigned char c) { return std::isspace(c) != 0; });
    if (blank) return;
    for (const char* noisy : {"GL_INVALID_VALUE", "AppLovin MAX", "AppLovinMax.Internal"})
        if (message.find(noisy) != std::string::npos) return;
    std::lock_guard guard(popupLock);
    popups.push_back(PopupEntry{message, std::move(close), ++popupNext});
}

std::size_t Dev::DevMenu::PopupCount() const {
    std::lock_guard guard(popupLock);
    return popups.size();
}

std::vector<std::string> Dev::DevMenu::PopupMessages() const {
    std::lock_guard guard(popupLock);
    std::vector<std::string> messages;
    for (const auto& popup : popups) messages.push_back(popup.message);
    return messages;
}

Dev::DevMenu::PopupShown Dev::DevMenu::PopupRaw() {
    std::lock_guard guard(popupLock);
    if (popups.empty()) return {};
    const PopupEntry& newest = popups.back();
    uint64_t id = newest.id;
    // Removal goes by id, as the queue may have changed since. If popup 3 was shown and 4 has
    // arrived, closing still removes 3, and a second call finds nothing. The callback holds this,
    // so it must run while the menu exists.
    return PopupShown{newest.message, newest.close, [this, id] {
                          std::lock_guard inner(popupLock);
                          auto it = std::find_if(popups.begin(), popups.end(),
                                                 [id](const PopupEntry& entry) { return entry.id == id; });
                          if (it != popups.end()) popups.erase(it);
                      }};
}

std::shared_ptr<void> Dev::DevMenu::PopupWhile(const std::string& message) {
    auto done = std::make_shared<std::atomic<bool>>(false);
    Popup(message, [done] { return done->load(); });
    // Owns nothing: only its release matters.
    return std::shared_ptr<void>(nullptr, [done](void*) { done->store(true); });
}

}  // namespace Quorvik::Engine
