/*
 * Binds the generic tuple templates to text, int32_t and float elements. Reading passes a
 * ready-made parser to the three-argument template, which cuts the text through Split and parses
 * each piece; writing passes Text, which hands each element to StringExtension. The parsers are
 * constants, so no call affects a later one.
 */
#include "Runtime/Engine/Helpers/TupleExtension.h"

#include "Runtime/Engine/Helpers/StringExtension.h"

namespace Quorvik::Engine {

namespace {

// Typed as FuncParse because the template deduces T from this argument too, and can't deduce it
// from a bare lambda.
const TupleExtension::FuncParse<std::string> kText = [](const std::string& value, std::string& result) {
    return StringExtension::ExtTryToString(value, result);
};
const TupleExtension::FuncParse<int32_t> kInt = [](const std::string& value, int32_t& result) {
    return StringExtension::ExtTryToInt(value, result);
};
const TupleExtension::FuncParse<float> kFloat = [](const std::string& value, float& result) {
    return StringExtension::ExtTryToFloat(value, result);
};

// ExtToString is overloaded, so its name alone can't serve as a callback; Text<float> names
// exactly one function.
template <typename T>
std::string Text(const T& value) {
    return StringExtension::ExtToString(value);
}

}  // namespace

// Gives one piece more than there are bars and keeps empty ones: "1||2" gives "1", "" and "2". The
// count check in ParseInto depends on this.
std::vector<std::string> TupleExtension::Split(std::string_view s) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t bar = s.find('|', start);
        if (bar == std::string_view::npos) {
            parts.emplace_back(s.substr(start));
            return parts;
        }
        parts.emplace_back(s.substr(start, bar - start));
        start = bar + 1;
    }
}

bool TupleExtension::ExtTryParseTuple(std::string_view s, Pair<std::string>& result) {
    return ExtTryParseTuple(s, kText, result);
}
bool TupleExtension::ExtTryParseTuple(std::string_view s, Triple<std::string>& result) {
    return ExtTryParseTuple(s, kText, result);
}
bool TupleExtension::ExtTryParseTuple(std::string_view s, Quad<std::string>& result) {
    return ExtTryParseTuple(s, kText, result);
}
bool TupleExtension::ExtTryParseTuple(std::string_view s, Pair<int32_t>& result) {
    return ExtTryParseTuple(s, kInt, result);
}
bool TupleExtension::ExtTryParseTuple(std::string_view s, Triple<int32_t>& result) {
    return ExtTryParseTuple(s, kInt, result);
}
bool TupleExtension::ExtTryParseTuple(std::string_view s, Pair<float>& result) {
    return ExtTryParseTuple(s, kFloat, result);
}
bool TupleExtension::ExtTryParseTuple(std::string_view s, Quad<float>& result) {
    return ExtTryParseTuple(s, kFloat, result);
}

// (3, -4) gives "3|-4", which the Pair<int32_t> parser reads back.
std::string TupleExtension::ExtToString(const Pair<int32_t>& d) {
    return ExtToString<int32_t>(d, FuncFormat<int32_t>(Text<int32_t>));
}
std::string TupleExtension::ExtToString(const Pair<float>& d) {
    return ExtToString<float>(d, FuncFormat<float>(Text<float>));
}
std::string TupleExtension::ExtToString(const Quad<float>& d) {
    return ExtToString<float>(d, FuncFormat<float>(Text<float>));
}

}  // namespace Quorvik::Engine
