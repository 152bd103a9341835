#pragma once

#include <cstdint>
#include <string>
#include <tuple>

namespace Quorvik::Engine {

class ModeMap;

// One play mode of a map: a category with its mode number and cohort. It points back at the map
// that owns it, so it stays valid while that map lives.
class ModeValue {
public:
    using Value = std::tuple<std::string, int64_t, std::string>;  // category, mode, cohort

    ModeValue() = default;
    ModeValue(const ModeMap* map, Value value) : map(map), value(std::move(value)) {}

    const ModeMap* map = nullptr;
    Value value{std::string(), 0, std::string()};

    // The category text; empty when it is blank.
    std::string Category() const;
    int64_t Mode() const { return std::get<1>(value); }
    const std::string& Cohort() const { return std::get<2>(value); }
    // The value after this one in its map, wrapping to the first.
    const ModeValue& Next() const;
};

}  // namespace Quorvik::Engine
