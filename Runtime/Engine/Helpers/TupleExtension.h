/*
 * Turns tuples of two, three or four equal-typed elements into text and back, with the element
 * conversion supplied as a callback. Each templated parser only fixes the element count; ParseInto
 * then splits the text, checks that count and runs ParseOne per piece. The overloads without a
 * callback forward to the templates with converters of their own. All functions are static and
 * share no state.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace Quorvik::Engine {

// Small tuples as text: element texts joined by "|", no escaping, an exact element count.
class TupleExtension {
public:
    template <typename T>
    using FuncParse = std::function<bool(const std::string& value, T& result)>;
    template <typename T>
    using FuncFormat = std::function<std::string(const T& value)>;

    template <typename T>
    using Pair = std::tuple<T, T>;
    template <typename T>
    using Triple = std::tuple<T, T, T>;
    template <typename T>
    using Quad = std::tuple<T, T, T, T>;

    // Every piece is parsed, also after a failure; true only when all parsed.
    template <typename T>
    static bool ExtTryParseTuple(std::string_view s, const FuncParse<T>& func, Pair<T>& result) {
        return ParseInto(s, func, result, std::make_index_sequence<2>());
    }
    template <typename T>
    static bool ExtTryParseTuple(std::string_view s, const FuncParse<T>& func, Triple<T>& result) {
        return ParseInto(s, func, result, std::make_index_sequence<3>());
    }
    template <typename T>
    static bool ExtTryParseTuple(std::string_view s, const FuncParse<T>& func, Quad<T>& result) {
        return ParseInto(s, func, result, std::make_index_sequence<4>());
    }

    static bool ExtTryParseTuple(std::string_view s, Pair<std::string>& result);
    static bool ExtTryParseTuple(std::string_view s, Triple<std::string>& result);
    static bool ExtTryParseTuple(std::string_view s, Quad<std::string>& result);
    static bool ExtTryParseTuple(std::string_view s, Pair<int32_t>& result);
    static bool ExtTryParseTuple(std::string_view s, Triple<int32_t>& result);
    static bool ExtTryParseTuple(std::string_view s, Pair<float>& result);
    static bool ExtTryParseTuple(std::string_view s, Quad<float>& result);

    // func must hold a callable: it is called unchecked, and an empty std::function throws
    // std::bad_function_call.
    template <typename T>
    static std::string ExtToString(const Pair<T>& tuple, const FuncFormat<T>& func) {
        return func(std::get<0>(tuple)) + "|" + func(std::get<1>(tuple));
    }
    template <typename T>
    static std::string ExtToString(const Quad<T>& tuple, const FuncFormat<T>& func) {
        return func(std::get<0>(tuple)) + "|" + func(std::get<1>(tuple)) + "|" + func(std::get<2>(tuple)) + "|" +
               func(std::get<3>(tuple));
    }

    static std::string ExtToString(const Pair<int32_t>& d);
    static std::string ExtToString(const Pair<float>& d);
    static std::string ExtToString(const Quad<float>& d);

private:
    static std::vector<std::string> Split(std::string_view s);

    template <typename T, typename Tuple, size_t... I>
    static bool ParseInto(std::string_view s, const FuncParse<T>& func, Tuple& result, std::index_sequence<I...>) {
        // Cleared before s is read, so s must not view text held in result. An empty text or a
        // wrong piece count then leaves default elements behind.
        result = Tuple();
        if (s.empty()) return false;
        const std::vector<std::string> parts = Split(s);
        if (parts.size() != sizeof...(I)) return false;
        Tuple parsed;
        // ParseOne stands left of && so that it still runs once ok is false. "1|x|3" read as
        // Triple<int32_t> therefore fails, yet result holds 1, 0 and 3.
        bool ok = true;
        ((ok = ParseOne(func, parts[I], std::get<I>(parsed)) && ok), ...);
        result = parsed;
        return ok;
    }

    template <typename T>
    static bool ParseOne(const FuncParse<T>& func, const std::string& part, T& out) {
        // The element starts from its default, and an empty func counts as a failed parse instead
        // of throwing.
        out = T();
        return func ? func(part, out) : false;
    }
};

}  // namespace Quorvik::Engine
