#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Runtime/Engine/Mode/ModeValue.h"
#include "Runtime/Engine/Values/Version.h"

namespace Quorvik::Engine {

// The mode values of the app versions from `version` on, in table order. Its values point at it,
// so a map is neither copied nor moved once built.
class ModeMap {
public:
    ModeMap(Quorvik::Engine::Version version, const std::vector<ModeValue::Value>& values);
    ModeMap(const ModeMap&) = delete;
    ModeMap& operator=(const ModeMap&) = delete;

    const Quorvik::Engine::Version& Version() const { return version; }
    const std::vector<ModeValue>& Values() const { return values; }
    const ModeValue& Empty() const { return empty; }

    // The value of a category; an unknown one falls to the last value with a warning.
    const ModeValue& Category(const std::string& category) const;
    bool TryCategory(const std::string& category, const ModeValue*& value) const;
    const ModeValue& Random() const;
    // The value after the last one that satisfies the predicate; the first when none does.
    const ModeValue& Next(const std::function<bool(const ModeValue&)>& predicate) const;

private:
    Quorvik::Engine::Version version;
    std::vector<ModeValue> values;
    ModeValue empty;
};

}  // namespace Quorvik::Engine
