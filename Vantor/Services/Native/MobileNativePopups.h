#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace Vantor {

// The phone's native popups, recorded: a message with one button and a dialog with two. A
// headless run has no one to press them, so a test (or the terminal) closes them. Main thread.
class MobileNativePopups {
public:
    enum class Result { Yes = 0, No = 1, Dismissed = 2 };
    struct Popup {
        std::string title;
        std::string message;
        std::string yesButton;
        std::string noButton;  // empty for a message
        bool dialog = false;
        bool open = true;
    };

    static void ShowMessage(std::string title, std::string message, std::string button,
                            std::function<void()> dismissed);
    static void ShowDialog(std::string title, std::string message, std::string yesButton, std::string noButton,
                           std::function<void(Result)> closed);

    // Every popup shown since the last reset, oldest first.
    static std::vector<Popup> Shown();
    static std::size_t OpenCount();
    // Closes the oldest open popup as given (a message is dismissed whatever the result); false
    // when none is open.
    static bool Close(Result result);
    static void Reset();  // tests
};

}  // namespace Vantor
