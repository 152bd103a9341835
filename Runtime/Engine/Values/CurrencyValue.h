#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Runtime/Engine/Values/EnumUtils.h"

namespace Quorvik::Engine {

// A currency of the game: a named entry of the registry filled once at launch from the money
// enumeration. Currencies are shared; two are the same when their names are equal.
class CurrencyValue {
public:
    using Ref = std::shared_ptr<const CurrencyValue>;
    using List = std::vector<Ref>;

    CurrencyValue(std::string type, bool endless) : type(std::move(type)), endless(endless) {}

    const std::string& Type() const { return type; }
    bool IsInfinite() const { return endless; }
    bool IsPrecision() const { return !endless; }

    // The no-currency value: nameless before registration, named after the zero member after it.
    static Ref None();
    // The registry, in descending order of the enumeration values.
    static std::shared_ptr<const List> All();
    // The registered currency of that name, searched from the end of the registry; None otherwise.
    static Ref Type(std::string_view name);

    // Fills the registry from the members of a money enumeration: `zeroName` is the zero member,
    // `ascending` every other member's name in ascending order of value, `endless` the names of
    // the endless ones. Replaces the none currency and the registry at once; returns the registry.
    static std::shared_ptr<const List> Register(std::string_view zeroName, const std::vector<std::string>& ascending,
                                                const std::vector<std::string>& endless = {});

    // The same from the members of a named enumeration T (walked from its last value to its first,
    // the zero value skipped), the given members endless.
    template <NamedEnum T>
    static std::shared_ptr<const List> Register(std::initializer_list<T> endless = {}) {
        std::vector<std::string> ascending, endlessNames;
        for (T value : EnumUtils::Values<T>()) ascending.push_back(EnumUtils::Name(value));
        for (T value : endless) endlessNames.push_back(EnumUtils::Name(value));
        return Register(EnumUtils::Name(T{}), ascending, endlessNames);
    }
    template <NamedEnum T>
    static Ref Type(T value) {
        return Type(EnumUtils::Name(value));
    }
    // The currency's name as a member of T; T's zero value when it does not parse.
    template <NamedEnum T>
    T Type() const {
        T result{};
        if (!EnumUtils::TryParse(type, result)) return T{};
        return result;
    }

    // Name equality that accepts null on either side (two nulls are equal).
    static bool Same(const CurrencyValue* left, const CurrencyValue* right);
    static bool Same(const Ref& left, const Ref& right) { return Same(left.get(), right.get()); }
    // False when other is null; otherwise name equality.
    bool Equals(const CurrencyValue* other) const { return other && other->type == type; }
    int32_t GetHashCode() const;

private:
    std::string type;
    bool endless = false;
};

}  // namespace Quorvik::Engine
