/*
 * Runs a script of menu commands against the game, paced by its frames. Frame is called once a
 * frame: it lets go of a held right click, sits out the pending wait, reports developer popups,
 * then reads lines until a command needs frames to pass. Run parses one line and sets wait,
 * release, failed and finished, which Frame acts on in later calls. The static helpers keep no
 * state here and work straight on Vantor's input and GUI.
 */
#include "App/Trevalo/MenuConsole.h"

#include <algorithm>
#include <charconv>

#include "App/Trevalo/DeveloperPopups.h"

#include "Vantor/Input/Input.h"
#include "Vantor/UI/GUI.h"

namespace Trevalo {
namespace {

constexpr int32_t RightButton = 1;
constexpr int64_t MaxFrames = 1000000;

std::string Trim(const std::string& text) {
    const auto begin = text.find_first_not_of(" \t\r");
    if (begin == std::string::npos) return {};
    return text.substr(begin, text.find_last_not_of(" \t\r") - begin + 1);
}

// A line break of a label is written, and typed, as the two characters "\n"; any other
// control byte as "?".
std::string Escape(const std::string& text) {
    std::string result;
    for (char c : text) {
        // Bytes of a UTF-8 letter are negative where char is signed and would compare below 0x20;
        // the unsigned cast keeps them from turning into "?".
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n') result += "\\n";
        else if (byte < 0x20 || byte == 0x7f) result += '?';
        else result += c;
    }
    return result;
}

std::string Unescape(const std::string& text) {
    std::string result;
    for (size_t i = 0; i < text.size(); ++i) {
        // A backslash before another character, or at the very end, stays as typed; only the pair
        // with n becomes one line break.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            result += '\n';
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

}  // namespace

void MenuConsole::Toggle() { Vantor::Input::SetMouseButton(RightButton, true); }

void MenuConsole::Release() { Vantor::Input::SetMouseButton(RightButton, false); }

bool MenuConsole::Click(const std::string& typed) {
    const std::string label = Unescape(typed);
    const auto buttons = Vantor::GUI::Texts(Vantor::GUI::Element::Kind::Button);
    if (std::find(buttons.begin(), buttons.end(), label) == buttons.end()) return false;
    Vantor::GUI::Click(label);
    return true;
}

void MenuConsole::Frame() {
    // Done before the wait is looked at, so the button is down for one frame however long the wait
    // is.
    if (release) {
        Release();
        release = false;
    }
    // With wait at 3 the next two calls return here and the third brings it to 0 and reads on;
    // with wait at 1 the very next call reads on.
    if (wait > 0 && --wait > 0) return;
    if (finished) return;
    // A popup hides the menu until the frame after it is taken down.
    if (DeveloperPopups::Take([this](const std::string& text) { out << "# developer popup: " << text << "\n"; }) > 0) {
        // No line has been read yet at this point, so the command that was due is only put off.
        out.flush();
        return;
    }
    std::string line;
    while (std::getline(in, line)) {
        if (!Run(Trim(line))) continue;
        out.flush();
        return;
    }
    out.flush();
    finished = true;
}

bool MenuConsole::Run(const std::string& line) {
    if (line.empty() || line[0] == '#') return false;
    const auto space = line.find(' ');
    const std::string command = line.substr(0, space);
    const std::string argument = space == std::string::npos ? std::string() : Trim(line.substr(space + 1));
    if (command == "menu" && argument.empty()) {
        // Held for this frame, released at the next.
        Toggle();
        release = true;
        wait = MenuConsole::ClickFrames;
        return true;
    }
    if (command == "click" && !argument.empty()) {
        if (!Click(argument)) {
            out << "trevalo: no button on screen: " << argument << "\n";
            failed = true;
            return false;
        }
        wait = MenuConsole::ClickFrames;
        return true;
    }
    if (command == "screen" && argument.empty()) {
        PrintScreen(out);
        return false;
    }
    if (command == "frames") {
        int64_t frames = 0;
        auto [end, ec] = std::from_chars(argument.data(), argument.data() + argument.size(), frames);
        // from_chars stops at the first character that cannot belong to the number, so 12x parses
        // as 12 and only the end check refuses it; a number too large for int64_t is reported
        // through ec.
        if (argument.empty() || ec != std::errc() || end != argument.data() + argument.size() || frames < 1 ||
            frames > MaxFrames) {
            out << "trevalo: frames needs a whole number from 1 to " << MaxFrames << ", not: " << argument << "\n";
            failed = true;
            return false;
        }
        wait = frames;
        return true;
    }
    if (command == "quit" && argument.empty()) {
        finished = true;
        return true;
    }
    out << "trevalo: unknown command: " << line << "\n";
    failed = true;
    return false;
}

void MenuConsole::PrintScreen(std::ostream& out) {
    using Kind = Vantor::GUI::Element::Kind;
    const auto& elements = Vantor::GUI::Recorded();
    if (elements.empty()) {
        out << "# (nothing drawn)\n";
        return;
    }
    for (const auto& element : elements) {
        switch (element.kind) {
            case Kind::Window: out << "# " << Escape(element.text) << "\n"; break;
            case Kind::Button: out << "[" << Escape(element.text) << "]\n"; break;
            case Kind::Label: out << Escape(element.text) << "\n"; break;
            default: break;
        }
    }
}

}  // namespace Trevalo
