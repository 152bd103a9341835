#include "Runtime/Engine/Mode/ModeGame.h"

#include <algorithm>

#include "Runtime/Engine/Helpers/StringExtension.h"

namespace Quorvik::Engine {

ModeGame::ModeGame(const std::vector<Entry>& entries) {
    for (const auto& [version, values] : entries) maps.push_back(std::make_unique<ModeMap>(version, values));
    std::stable_sort(maps.begin(), maps.end(), [](const auto& a, const auto& b) { return a->Version() < b->Version(); });
}

const std::shared_ptr<const ModeGame>& ModeGame::Empty() {
    static const std::shared_ptr<const ModeGame> empty = std::make_shared<const ModeGame>();
    return empty;
}

bool ModeGame::TryVersion(const std::string& text, const ModeMap*& map) const {
    if (maps.empty()) {
        map = &empty;
        return false;
    }
    Version version;
    if (StringExtension::ExtTryToVersion(text, version)) {
        if (version < maps.front()->Version()) {
            map = maps.front().get();
            return true;
        }
        for (size_t i = 0; i + 1 < maps.size(); ++i) {
            if (maps[i]->Version() <= version && version < maps[i + 1]->Version()) {
                map = maps[i].get();
                return true;
            }
        }
    }
    map = maps.back().get();
    return true;
}

const ModeValue& ModeGame::RandomValue(const std::string& version) const {
    const ModeMap* map = nullptr;
    TryVersion(version, map);
    return map->Random();
}

const ModeValue& ModeGame::ActualValue(const std::string& version, const std::string& category) const {
    const ModeMap* map = nullptr;
    TryVersion(version, map);
    const ModeValue* value = nullptr;
    return map->TryCategory(category, value) ? *value : map->Empty();
}

}  // namespace Quorvik::Engine
