#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace QX::Ads::Tools {

// An inclusive integer range with optional bounds; the all-zero record accepts every value.
struct RangeFilter {
    bool hasMin = false;
    bool hasMax = false;
    int32_t min = 0;
    int32_t max = 0;

    RangeFilter() = default;
    // An absent bound stores -1.
    RangeFilter(std::optional<int32_t> minimum, std::optional<int32_t> maximum)
        : hasMin(minimum.has_value()),
          hasMax(maximum.has_value()),
          min(minimum.value_or(-1)),
          max(maximum.value_or(-1)) {}

    std::optional<int32_t> Min() const { return hasMin ? std::optional<int32_t>(min) : std::nullopt; }
    std::optional<int32_t> Max() const { return hasMax ? std::optional<int32_t>(max) : std::nullopt; }

    bool Contains(int32_t value) const;
    // "(any)", or "(min..max)" with an absent bound printed as nothing.
    std::string ToString() const;
    std::size_t Hash() const;

    // Equal when the optional bounds are equal (the stored value of an absent bound does not count).
    bool operator==(const RangeFilter& other) const { return Min() == other.Min() && Max() == other.Max(); }

    static bool FromJson(const nlohmann::ordered_json& json, RangeFilter& out, std::string& error);
    nlohmann::ordered_json ToJson() const;
};

}  // namespace QX::Ads::Tools
