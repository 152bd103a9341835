/*
 * Holds a process-wide map of asset factories by type name, with one mutex guarding the map.
 * Create finds the factory there, runs it and turns a standard exception it throws into an error
 * text.
 */
#include "Vantor/Resources/AssetRegistry.h"

#include <map>
#include <mutex>

namespace Vantor {
namespace {

struct State {
    std::mutex lock;
    std::map<std::string, std::shared_ptr<AssetRegistry::Factory>> factories;
};

State& Shared() {
    static State state;
    return state;
}

}  // namespace

bool AssetRegistry::Register(const std::string& typeName, Factory factory) {
    if (typeName.empty() || !factory) return false;
    auto& s = Shared();
    std::lock_guard guard(s.lock);
    // emplace leaves an existing entry alone, so the first factory registered under a name stays
    // until Unregister.
    return s.factories.emplace(typeName, std::make_shared<Factory>(std::move(factory))).second;
}

bool AssetRegistry::Unregister(const std::string& typeName) {
    auto& s = Shared();
    std::lock_guard guard(s.lock);
    return s.factories.erase(typeName) != 0;
}

bool AssetRegistry::Has(const std::string& typeName) {
    auto& s = Shared();
    std::lock_guard guard(s.lock);
    return s.factories.count(typeName) != 0;
}

std::shared_ptr<Asset> AssetRegistry::Create(const std::string& typeName, const Json& data, std::string& error) {
    std::shared_ptr<Factory> factory;
    {
        auto& s = Shared();
        std::lock_guard guard(s.lock);
        auto it = s.factories.find(typeName);
        // Sharing ownership keeps the factory alive through its call even if another thread
        // unregisters the type meanwhile.
        if (it != s.factories.end()) factory = it->second;
    }
    if (!factory) {
        error = "unknown asset type " + typeName;
        return nullptr;
    }
    // The factory runs outside the lock: it may look up or register other types.
    std::shared_ptr<Asset> asset;
    try {
        asset = (*factory)(data, error);
    } catch (const std::exception& e) {
        error = e.what();
        return nullptr;
    }
    if (!asset && error.empty()) error = "the factory built nothing";
    return asset;
}

}  // namespace Vantor
