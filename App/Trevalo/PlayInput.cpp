/*
 * Turns one typed line into a command or an error message. The line is cut into words, and the
 * forms are tried in a fixed order: blank, one-word commands, the wait, a pair of coordinates, and
 * last the registered verbs, so play's own forms win over a verb of the same shape. Nothing is
 * carried out here; whether a tap hits the board or a verb's arguments make sense is left to the
 * receiver.
 */
#include "App/Trevalo/PlayInput.h"

#include "App/Trevalo/PlayTerminal.h"
#include "App/Trevalo/PlayVerbs.h"

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

namespace Trevalo {
namespace {

// The words are views into `line` and are valid only as long as its text. A carriage return
// separates words too, so lines ending in CRLF parse alike.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        std::size_t end = i;
        while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r') ++end;
        if (end > i) words.push_back(line.substr(i, end - i));
        i = end;
    }
    return words;
}

// The whole text must be the number, without a plus sign or spaces, and fit 32 bits. `value` may
// be written even on failure: "12a" leaves 12 in it and returns false.
bool Integer(std::string_view text, int32_t& value) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

// The first word of a command's usage.
std::string_view Word(PlayInput::Kind kind) {
    // "wait S" gives "wait"; a usage without a space is returned whole.
    for (const PlayInput::Own& own : PlayInput::Commands)
        if (own.kind == kind) return own.usage.substr(0, own.usage.find(' '));
    return {};
}

// Shown so that a bad line cannot steer the terminal.
std::string Quoted(std::string_view text) { return "<" + PlayTerminal::Printable(text) + ">"; }

}  // namespace

bool PlayInput::TryParse(std::string_view line, Command& command, std::string& error) {
    // Cleared first, so a reused command carries nothing over from the line before, and a blank
    // line comes out as None.
    command = Command();
    if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
    const auto words = Words(line);
    if (words.empty()) return true;
    const std::string_view verb = words[0];
    // A command without arguments is its usage, one word.
    for (const Own& own : Commands) {
        // A usage with arguments cannot equal a single word, so a bare "wait" passes on to the
        // wait's own error below.
        if (words.size() == 1 && own.usage == verb) {
            command.kind = own.kind;
            return true;
        }
    }
    if (verb == Word(Kind::Wait)) {
        double seconds = 0.0;
        if (words.size() == 2) {
            auto [end, ec] = std::from_chars(words[1].data(), words[1].data() + words[1].size(), seconds);
            // from_chars also reads "inf" and "nan", which isfinite turns away; 600 is accepted, 0
            // is not.
            if (ec == std::errc() && end == words[1].data() + words[1].size() && std::isfinite(seconds) &&
                seconds > 0.0 && seconds <= WaitLimit) {
                command.kind = Kind::Wait;
                command.seconds = seconds;
                return true;
            }
        }
        error = "Bad wait " + Quoted(line) + ": give seconds above 0 and at most 600";
        return false;
    }
    int32_t x = 0, y = 0;
    // Only the form is checked, so negative numbers parse as a tap as well.
    if (words.size() == 2 && Integer(words[0], x) && Integer(words[1], y)) {
        command.kind = Kind::Tap;
        command.x = x;
        command.y = y;
        return true;
    }
    if (PlayVerbs::Find(verb) != nullptr) {
        command.kind = Kind::Verb;
        command.words.assign(words.begin(), words.end());
        // The verb is a view into the line, so the pointer difference is its offset. With two
        // leading spaces, "  remote A B" cuts at 2 + 6 = 8, leaving " A B", and then one separator
        // is dropped.
        std::string_view rest = line.substr(static_cast<std::size_t>(verb.data() + verb.size() - line.data()));
        if (!rest.empty()) rest.remove_prefix(1);
        while (!rest.empty() && rest.back() == '\r') rest.remove_suffix(1);
        command.rest = std::string(rest);
        return true;
    }
    std::string known;
    // The last command is left out of the loop because it closes the sentence after "or", behind
    // the verbs.
    for (std::size_t i = 0; i + 1 < Commands.size(); ++i) known += (i == 0 ? "" : ", ") + std::string(Commands[i].usage);
    const std::string verbs = PlayVerbs::Usage();
    error = "Unknown command " + Quoted(line) + ": " + known + (verbs.empty() ? std::string() : ", " + verbs) + " or " +
            std::string(Commands.back().usage) + " (see " + std::string(Guide) + ")";
    return false;
}

// "0", "-3" and "5 " are all refused.
bool PlayInput::TryLevel(std::string_view text, int32_t& level) {
    return Integer(text, level) && level >= 1;
}

}  // namespace Trevalo
