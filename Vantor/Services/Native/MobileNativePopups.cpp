/*
 * Keeps every popup shown in one static list, each entry pairing the recorded popup with the
 * handler to run when it closes. Showing appends an open entry; closing flips the oldest open one
 * to closed and runs its handler, leaving the entry listed until a reset clears the lot.
 */
#include "Vantor/Services/Native/MobileNativePopups.h"

#include <utility>

namespace Vantor {
namespace {

struct Entry {
    MobileNativePopups::Popup popup;
    std::function<void(MobileNativePopups::Result)> closed;
};

std::vector<Entry>& Shared() {
    static std::vector<Entry> entries;
    return entries;
}

}  // namespace

void MobileNativePopups::ShowMessage(std::string title, std::string message, std::string button,
                                     std::function<void()> dismissed) {
    // A message's handler takes no result, so it is wrapped to fit the dialog's signature and the
    // list needs just one entry type.
    Shared().push_back({{std::move(title), std::move(message), std::move(button), "", false, true},
                        [dismissed = std::move(dismissed)](Result) {
                            if (dismissed) dismissed();
                        }});
}

void MobileNativePopups::ShowDialog(std::string title, std::string message, std::string yesButton,
                                    std::string noButton, std::function<void(Result)> closed) {
    Shared().push_back(
        {{std::move(title), std::move(message), std::move(yesButton), std::move(noButton), true, true}, std::move(closed)});
}

std::vector<MobileNativePopups::Popup> MobileNativePopups::Shown() {
    std::vector<Popup> shown;
    for (const auto& entry : Shared()) shown.push_back(entry.popup);
    return shown;
}

std::size_t MobileNativePopups::OpenCount() {
    std::size_t open = 0;
    for (const auto& entry : Shared()) open += entry.popup.open ? 1 : 0;
    return open;
}

bool MobileNativePopups::Close(Result result) {
    for (auto& entry : Shared()) {
        if (!entry.popup.open) continue;
        // Marked closed before the handler runs, so a nested Close from inside it picks the next
        // open popup.
        entry.popup.open = false;
        // The handler may show the next popup, which grows the list under this reference.
        auto closed = std::move(entry.closed);
        if (closed) closed(result);
        // Leave at once: the handler may have grown or cleared the list, invalidating the loop's
        // iterators.
        return true;
    }
    return false;
}

void MobileNativePopups::Reset() { Shared().clear(); }

}  // namespace Vantor
