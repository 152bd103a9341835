#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Runtime/Engine/Dev/Facade/DevValue.h"

namespace Quorvik::Engine {

// Per format, unit type names to ad unit identifiers, each type with a developer switch under
// dev + ".banner." / ".inter." / ".reward." + type. Types keep the order they were first added.
class AdvertisementTable {
public:
    using Units = std::vector<std::string>;
    struct Entry {
        std::string type;
        Units units;
        DevValue dev;
    };
    using Map = std::vector<Entry>;

    explicit AdvertisementTable(std::string dev) : dev(std::move(dev)) {}

    // (type, identifier): a blank identifier is ignored, an absent type is the empty one.
    void CacheBanner(const std::pair<std::string, std::string>& unit) { Cache(cachedBanners, dev + ".banner", unit); }
    void CacheInter(const std::pair<std::string, std::string>& unit) { Cache(cachedInters, dev + ".inter", unit); }
    void CacheReward(const std::pair<std::string, std::string>& unit) { Cache(cachedRewards, dev + ".reward", unit); }

    const Units& BannerUnits(const std::string& type) const { return UnitsOf(cachedBanners, type); }
    const Units& InterUnits(const std::string& type) const { return UnitsOf(cachedInters, type); }
    const Units& RewardUnits(const std::string& type) const { return UnitsOf(cachedRewards, type); }
    // Every ((type, identifier), switch) of the interstitials: types in map order, then identifiers.
    std::vector<std::pair<std::pair<std::string, std::string>, DevValue>> InterUnits() const;

    std::vector<std::string> BannerTypes() const { return TypesOf(cachedBanners); }
    std::vector<std::string> InterTypes() const { return TypesOf(cachedInters); }
    std::vector<std::string> RewardTypes() const { return TypesOf(cachedRewards); }
    bool BannerTypes(const std::string& id, std::string& type) const { return TypeOf(cachedBanners, id, type); }
    bool InterTypes(const std::string& id, std::string& type) const { return TypeOf(cachedInters, id, type); }
    bool RewardTypes(const std::string& id, std::string& type) const { return TypeOf(cachedRewards, id, type); }
    bool BannerDevs(const std::string& type, const DevValue*& value) const { return DevOf(cachedBanners, type, value); }
    bool InterDevs(const std::string& type, const DevValue*& value) const { return DevOf(cachedInters, type, value); }
    bool RewardDevs(const std::string& type, const DevValue*& value) const { return DevOf(cachedRewards, type, value); }
    // The switch of the first type listing the identifier; true when none lists it.
    bool BannerDevs(const std::string& id) const { return DevById(cachedBanners, id); }
    bool InterDevs(const std::string& id) const { return DevById(cachedInters, id); }
    bool RewardDevs(const std::string& id) const { return DevById(cachedRewards, id); }

    const std::string dev;

private:
    static void Cache(Map& map, const std::string& key, const std::pair<std::string, std::string>& unit);
    static const Units& UnitsOf(const Map& map, const std::string& type);
    static std::vector<std::string> TypesOf(const Map& map);
    static bool TypeOf(const Map& map, const std::string& id, std::string& type);
    static bool DevOf(const Map& map, const std::string& type, const DevValue*& value);
    static bool DevById(const Map& map, const std::string& id);

    Map cachedBanners;
    Map cachedInters;
    Map cachedRewards;
};

}  // namespace Quorvik::Engine
