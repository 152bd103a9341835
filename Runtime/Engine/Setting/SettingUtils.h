#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Quorvik::Engine {

// Lookups over rows graded by a level (rows need not be sorted, distinct or complete), and the
// name rule of setting codes.
class SettingUtils {
public:
    template <typename T, typename F>
    static std::pair<int32_t, int32_t> RangeValue(const std::vector<T>& list, F itemLevel) {
        int32_t minimum = 2147483647;
        int32_t maximum = -2147483647 - 1;
        for (const auto& item : list) {
            const int32_t level = itemLevel(item);
            if (level < minimum) minimum = level;
            if (level > maximum) maximum = level;
        }
        return {minimum, maximum};
    }

    template <typename T, typename F>
    static int32_t ClampValue(const std::vector<T>& list, int32_t level, F itemLevel) {
        auto [minimum, maximum] = RangeValue(list, itemLevel);
        if (level < minimum) return minimum;
        if (level < maximum) return level;
        return maximum;
    }

    // Values below the minimum stay below it: the remainder keeps the sign of (value - minimum).
    template <typename T, typename F>
    static int32_t RepeatValue(const std::vector<T>& list, F itemLevel, int32_t value) {
        auto [minimum, maximum] = RangeValue(list, itemLevel);
        if (maximum == minimum) return minimum;
        // 64-bit so that an empty list's inverted range or far values cannot overflow.
        const int64_t length = static_cast<int64_t>(maximum) - minimum + 1;
        const int64_t offset = static_cast<int64_t>(value) - minimum;
        return static_cast<int32_t>(minimum + offset % length);
    }

    template <typename R, typename T, typename F>
    static bool ValueMatch(const std::vector<T>& list, F itemLevel, int32_t level, R& result) {
        for (const auto& item : list) {
            if (itemLevel(item) == level) {
                result = static_cast<R>(item);
                return true;
            }
        }
        WarnMatch(level);
        result = R{};
        return false;
    }
    template <typename T, typename F>
    static bool ValueMatch(const std::vector<T>& list, F itemLevel, int32_t level, T& result) {
        return ValueMatch<T, T, F>(list, itemLevel, level, result);
    }

    template <typename R, typename T, typename F>
    static bool ClampMatch(const std::vector<T>& list, F itemLevel, int32_t level, R& result) {
        return ValueMatch<R, T, F>(list, itemLevel, ClampValue(list, level, itemLevel), result);
    }
    template <typename T, typename F>
    static bool ClampMatch(const std::vector<T>& list, F itemLevel, int32_t level, T& result) {
        return ClampMatch<T, T, F>(list, itemLevel, level, result);
    }

    // The rows around the level (the first of equal levels) and the single-precision factor.
    template <typename R, typename T, typename F>
    static bool ValueLinear(const std::vector<T>& list, F itemLevel, int32_t level, std::tuple<R, R, float>& result) {
        int32_t lowerLevel = -2147483647 - 1;
        int32_t upperLevel = 2147483647;
        const T* lower = nullptr;
        const T* upper = nullptr;
        for (const auto& item : list) {
            const int32_t at = itemLevel(item);
            if (at <= level && at > lowerLevel) {
                lowerLevel = at;
                lower = &item;
            }
            if (at >= level && at < upperLevel) {
                upperLevel = at;
                upper = &item;
            }
        }
        if (lower == nullptr || upper == nullptr) {
            WarnLinear(level);
            result = {R{}, R{}, 0.0f};
            return false;
        }
        const int64_t span = static_cast<int64_t>(upperLevel) - lowerLevel;
        const float factor = span < 1 ? 0.0f
                                      : static_cast<float>(static_cast<int64_t>(level) - lowerLevel) /
                                            static_cast<float>(span);
        result = {static_cast<R>(*lower), static_cast<R>(*upper), factor};
        return true;
    }
    template <typename T, typename F>
    static bool ValueLinear(const std::vector<T>& list, F itemLevel, int32_t level, std::tuple<T, T, float>& result) {
        return ValueLinear<T, T, F>(list, itemLevel, level, result);
    }

    // "." and "+" become "_", then the snake-case rule of setting codes.
    static std::string Name(std::string_view name);

    // A class's full name as codes use it ("Ns.Outer+Inner"): the registered one, else the
    // demangled C++ name with "::" as "."; and the short name (no namespace or outer class).
    static std::string FullName(const std::type_info& type);
    static std::string ShortName(const std::type_info& type);

private:
    static void WarnMatch(int32_t level);
    static void WarnLinear(int32_t level);
};

}  // namespace Quorvik::Engine
