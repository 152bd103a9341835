/*
 * Tests, prints, hashes and converts an integer range whose two ends are optional. One field
 * table, built on first use, drives both FromJson and ToJson, so the two agree on the keys.
 * Contains and ToString look at the flags before the numbers, since a stored number means nothing
 * while its flag is false.
 */
#include "QX/Ads/Tools/RangeFilter.h"

#include <functional>

#include "QX/Utilities/ConfigJson.h"

namespace QX::Ads::Tools {
namespace {

const Vantor::AssetFieldTable<RangeFilter>& Fields() {
    static const auto table = [] {
        Vantor::AssetFieldTable<RangeFilter> t;
        Utilities::ConfigJson::Field(t, "hasMin", &RangeFilter::hasMin);
        Utilities::ConfigJson::Field(t, "hasMax", &RangeFilter::hasMax);
        Utilities::ConfigJson::Field(t, "min", &RangeFilter::min);
        Utilities::ConfigJson::Field(t, "max", &RangeFilter::max);
        return t;
    }();
    return table;
}

}  // namespace

bool RangeFilter::Contains(int32_t value) const {
    if (hasMin && value < min) return false;
    return !hasMax || value <= max;
}

std::string RangeFilter::ToString() const {
    if (!hasMin && !hasMax) return "(any)";
    return "(" + (hasMin ? std::to_string(min) : std::string()) + ".." + (hasMax ? std::to_string(max) : std::string()) +
           ")";
}

std::size_t RangeFilter::Hash() const {
    // A present bound maps to an odd number and an absent one to 0, so a minimum of 0 and no
    // minimum differ. Going through Min() and Max() skips the stored number of an absent bound,
    // which keeps the hash in step with operator==.
    auto part = [](std::optional<int32_t> v) { return v ? std::hash<int32_t>()(*v) * 2 + 1 : std::size_t(0); };
    return part(Min()) * 31 + part(Max());
}

bool RangeFilter::FromJson(const nlohmann::ordered_json& json, RangeFilter& out, std::string& error) {
    return Utilities::ConfigJson::ReadRecord(Fields(), json, out, error);
}

nlohmann::ordered_json RangeFilter::ToJson() const { return Fields().Write(*this); }

}  // namespace QX::Ads::Tools
