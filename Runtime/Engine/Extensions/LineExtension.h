#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Runtime/Engine/Helpers/StringExtension.h"

namespace Quorvik::Engine {

// Reading sheet rows from the front or back: each take removes its cell, warns about empty or
// unreadable cells and gives the type's empty value then.
class LineExtension {
public:
    using Line = std::vector<std::string>;
    template <typename T>
    using ExtParseLine = std::function<bool(std::string_view, T&)>;

    template <typename T>
    static bool ExtLineFirst(Line& line, const ExtParseLine<T>& parse, T& value) {
        return Take(line, true, parse, value);
    }
    template <typename T>
    static bool ExtLineLast(Line& line, const ExtParseLine<T>& parse, T& value) {
        return Take(line, false, parse, value);
    }
    static bool ExtLineFirst(Line& line, bool& value) {
        return ExtLineFirst<bool>(line, &StringExtension::ExtTryToBool, value);
    }
    static bool ExtLineFirst(Line& line, int32_t& value) {
        return ExtLineFirst<int32_t>(line, &StringExtension::ExtTryToInt, value);
    }
    static bool ExtLineFirst(Line& line, float& value) {
        return ExtLineFirst<float>(line, &StringExtension::ExtTryToFloat, value);
    }
    static bool ExtLineFirst(Line& line, std::string& value) {
        return ExtLineFirst<std::string>(line, &StringExtension::ExtTryToString, value);
    }
    static bool ExtLineLast(Line& line, std::string& value) {
        return ExtLineLast<std::string>(line, &StringExtension::ExtTryToString, value);
    }
    template <NamedEnum T>
    static bool ExtLineFirst(Line& line, T& value) {
        return ExtLineFirst<T>(line, [](std::string_view text, T& out) { return StringExtension::ExtTryToEnum(text, out); },
                               value);
    }

private:
    template <typename T>
    static bool Take(Line& line, bool front, const ExtParseLine<T>& parse, T& value) {
        value = T{};
        if (line.empty()) {
            Warn("Empty pop line");
            return false;
        }
        std::string cell = front ? line.front() : line.back();
        line.erase(front ? line.begin() : line.end() - 1);
        if (cell.empty()) {
            Warn("Empty pop line");
            return false;
        }
        if (parse && parse(cell, value)) return true;
        value = T{};
        Warn("Error parse line <" + cell + ">");
        return false;
    }
    static void Warn(const std::string& text);
};

}  // namespace Quorvik::Engine
