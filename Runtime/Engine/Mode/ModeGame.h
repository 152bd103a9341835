#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Runtime/Engine/Mode/ModeMap.h"

namespace Quorvik::Engine {

// The play-mode table: one map per first app version, sorted by version.
class ModeGame {
public:
    using Entry = std::pair<Version, std::vector<ModeValue::Value>>;

    explicit ModeGame(const std::vector<Entry>& entries = {});

    // The shared table without maps.
    static const std::shared_ptr<const ModeGame>& Empty();

    const std::vector<std::unique_ptr<ModeMap>>& Maps() const { return maps; }

    // The map of an app version: the oldest for a version below every map, the newest for one
    // at or above the last map or that does not parse; the empty map and false without maps.
    bool TryVersion(const std::string& version, const ModeMap*& map) const;
    const ModeValue& RandomValue(const std::string& version) const;
    const ModeValue& ActualValue(const std::string& version, const std::string& category) const;

private:
    std::vector<std::unique_ptr<ModeMap>> maps;
    ModeMap empty{Version(0, 0, 0), {}};
};

}  // namespace Quorvik::Engine
