#pragma once

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Quorvik::Engine {

template <typename T>
struct EnumMember {
    T value;
    std::string_view name;
};

// C++ has no enumeration reflection: each enumeration whose names are read or written
// specialises this with its members in declaration order and whether it is a flag set:
//   template <> struct EnumNames<Side> {
//       static constexpr bool Flags = false;
//       static constexpr EnumMember<Side> Members[] = {{Side::Left, "Left"}, {Side::Right, "Right"}};
//   };
template <typename T>
struct EnumNames;

template <typename T>
concept NamedEnum = std::is_enum_v<T> && requires {
    EnumNames<T>::Members;
    { EnumNames<T>::Flags } -> std::convertible_to<bool>;
};

// The cached value list of an enumeration and its member-name text form.
class EnumUtils {
public:
    // The members' values in ascending order taken as unsigned numbers, built once per type.
    template <NamedEnum T>
    static const std::vector<T>& Values() {
        static const std::vector<T> cached = [] {
            std::vector<T> values;
            for (const auto& member : EnumNames<T>::Members) values.push_back(member.value);
            std::stable_sort(values.begin(), values.end(), [](T a, T b) { return Unsigned(a) < Unsigned(b); });
            return values;
        }();
        return cached;
    }

    // The member's name; a flag set's combination as names joined by ", "; otherwise the number.
    template <NamedEnum T>
    static std::string Name(T value) {
        for (const auto& member : EnumNames<T>::Members) {
            if (member.value == value) return std::string(member.name);
        }
        if constexpr (EnumNames<T>::Flags) {
            auto rest = Unsigned(value);
            if (rest != 0) {
                std::vector<std::string_view> names;
                const std::vector<T>& values = Values<T>();
                for (auto it = values.rbegin(); it != values.rend() && rest != 0; ++it) {
                    const auto bits = Unsigned(*it);
                    if (bits != 0 && (rest & bits) == bits) {
                        rest &= ~bits;
                        names.push_back(NameOf(*it));
                    }
                }
                if (rest == 0) {
                    std::string text;
                    for (auto it = names.rbegin(); it != names.rend(); ++it) {
                        if (!text.empty()) text += ", ";
                        text += *it;
                    }
                    return text;
                }
            }
        }
        return Number(value);
    }

    // White space around the text is ignored; a text starting with a digit or sign is a decimal
    // number that must fit the underlying type; else one or more comma-separated member names
    // (exact case) combined by OR. Failure gives false and the zero value.
    template <NamedEnum T>
    static bool TryParse(std::string_view s, T& result) {
        result = T{};
        s = Trim(s);
        if (s.empty()) return false;
        using U = std::underlying_type_t<T>;
        if ((s[0] >= '0' && s[0] <= '9') || s[0] == '-' || s[0] == '+') {
            std::string_view digits = s;
            if (digits[0] == '+') {
                digits.remove_prefix(1);
                if (digits.empty() || digits[0] == '-') return false;
            }
            U number{};
            const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
            if (ec != std::errc() || end != digits.data() + digits.size()) return false;
            result = static_cast<T>(number);
            return true;
        }
        std::make_unsigned_t<U> bits = 0;
        while (true) {
            const size_t comma = s.find(',');
            const std::string_view name = Trim(s.substr(0, comma));
            bool found = false;
            for (const auto& member : EnumNames<T>::Members) {
                if (member.name == name) {
                    bits |= Unsigned(member.value);
                    found = true;
                    break;
                }
            }
            if (!found) return false;
            if (comma == std::string_view::npos) break;
            s.remove_prefix(comma + 1);
        }
        result = static_cast<T>(static_cast<U>(bits));
        return true;
    }

private:
    template <typename T>
    static auto Unsigned(T value) {
        return static_cast<std::make_unsigned_t<std::underlying_type_t<T>>>(value);
    }

    template <NamedEnum T>
    static std::string_view NameOf(T value) {
        for (const auto& member : EnumNames<T>::Members) {
            if (member.value == value) return member.name;
        }
        return {};
    }

    template <typename T>
    static std::string Number(T value) {
        using U = std::underlying_type_t<T>;
        if constexpr (sizeof(U) == 1) {
            return std::to_string(static_cast<int32_t>(static_cast<U>(value)));
        } else {
            return std::to_string(static_cast<U>(value));
        }
    }

    static std::string_view Trim(std::string_view s) {
        auto space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
        while (!s.empty() && space(s.front())) s.remove_prefix(1);
        while (!s.empty() && space(s.back())) s.remove_suffix(1);
        return s;
    }
};

}  // namespace Quorvik::Engine
