#pragma once

#include <cstdint>
#include <type_traits>

namespace Quorvik::Engine {

// Enumerations as numbers: the all-bits flag test and the per-type 64-bit conversions.
class EnumExtension {
public:
    using Int64 = int64_t;

    // True when every bit of flag is set in flags; a flag of 0 is set in every value.
    template <typename T>
    static bool ExtFlagSet(T flags, T flag) {
        const Int64 a = CacheFunc<T>::FuncToLong(flags);
        const Int64 b = CacheFunc<T>::FuncToLong(flag);
        return (b & ~a) == 0;
    }

    template <typename T>
    static int32_t ExtToNumber(T value) {
        return static_cast<int32_t>(static_cast<std::underlying_type_t<T>>(value));
    }

    // Signed underlying types widen with their sign; the reverse narrows to the underlying width.
    template <typename T>
    static Int64 (*GenerateFuncToLong())(T) {
        return [](T value) { return static_cast<Int64>(static_cast<std::underlying_type_t<T>>(value)); };
    }

    template <typename T>
    static T (*GenerateFuncFromLong())(Int64) {
        return [](Int64 value) { return static_cast<T>(static_cast<std::underlying_type_t<T>>(value)); };
    }

    template <typename T>
    struct CacheFunc {
        static_assert(std::is_enum_v<T>);
        using ToLong = Int64 (*)(T);
        using FromLong = T (*)(Int64);
        static inline const ToLong FuncToLong = GenerateFuncToLong<T>();
        static inline const FromLong FuncFromLong = GenerateFuncFromLong<T>();
    };
};

}  // namespace Quorvik::Engine
