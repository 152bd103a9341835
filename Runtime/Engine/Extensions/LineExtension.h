#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Runtime/Engine/Helpers/StringExtension.h"

namespace Quorvik::Engine {

// Text tables row by row (a table is a list of rows, a row a list of text cells), and typed
// values taken off the front or back of a row. A taken cell is consumed whatever it holds, so
// a reader taking cells in column order stays aligned after a bad cell.
class LineExtension {
public:
    using Line = std::vector<std::string>;
    using Table = std::vector<Line>;
    template <typename T>
    using ExtParseLine = std::function<bool(const std::string& text, T& value)>;

    // (index, element) for every element in order, walked as it is read; nothing for none.
    template <typename C>
    class Indexed {
    public:
        using Element = typename C::value_type;
        class iterator {
        public:
            iterator(C* container, size_t index) : container(container), index(index) {}
            std::pair<int32_t, Element&> operator*() const { return {static_cast<int32_t>(index), (*container)[index]}; }
            iterator& operator++() {
                ++index;
                return *this;
            }
            bool operator!=(const iterator& other) const { return index != other.index; }

        private:
            C* container;
            size_t index;
        };
        explicit Indexed(C* container) : container(container) {}
        iterator begin() const { return iterator(container, 0); }
        iterator end() const { return iterator(container, container != nullptr ? container->size() : 0); }

    private:
        C* container;
    };

    static Indexed<Table> ExtLines(Table* table) { return Indexed<Table>(table); }
    // Whether the table is missing or empty afterwards.
    static bool ExtLinesClear(Table* table);
    static Indexed<Line> ExtLine(Line* line) { return Indexed<Line>(line); }
    static bool ExtLineClear(Line* line);

    // "true"/"false" in any case, or an integer (non-zero is true).
    static bool ExtLineFirst(Line* line, bool& flag);
    static bool ExtLineFirst(Line* line, int32_t& number);
    static bool ExtLineFirst(Line* line, float& number);
    static bool ExtLineFirst(Line* line, std::string& text);
    static bool ExtLineLast(Line* line, std::string& text);
    // A member name or its number.
    template <NamedEnum T>
    static bool ExtLineFirst(Line* line, T& value) {
        return ExtLineFirst<T>(line, ExtParseLine<T>([](const std::string& text, T& parsed) {
                                   return StringExtension::ExtTryToEnum(text, parsed);
                               }),
                               value);
    }
    template <typename T>
    static bool ExtLineFirst(Line* line, const ExtParseLine<T>& parse, T& value) {
        return Take(line, true, parse, value);
    }
    template <typename T>
    static bool ExtLineLast(Line* line, const ExtParseLine<T>& parse, T& value) {
        return Take(line, false, parse, value);
    }

private:
    // Removes the first (or last) cell; false with "Empty pop line" when there is none or it
    // is empty.
    static bool Pop(Line* line, bool first, std::string& cell);
    static void WarnParse(const std::string& cell);

    template <typename T>
    static bool Take(Line* line, bool first, const ExtParseLine<T>& parse, T& value) {
        value = T{};
        std::string cell;
        if (!Pop(line, first, cell)) return false;
        T parsed{};
        if (parse && parse(cell, parsed)) {
            value = std::move(parsed);
            return true;
        }
        WarnParse(cell);
        return false;
    }
};

}  // namespace Quorvik::Engine
