#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Runtime/Engine/App/Global/AppGlobal.h"
#include "Runtime/Engine/Events/EventGlobal.h"
#include "Vantor/Resources/AssetRegistry.h"

namespace GameTests {

// The game's analytics bus as a test reads it: the live bus of the test's global scene gets the
// shipped event assets, and every action and user property it raises is kept, each as a line
// "name value value …" (values as text, in order).
class AnalyticsBus {
public:
    AnalyticsBus() {
        using namespace Quorvik::Engine;
        actionHandle = EventGlobal::OnSend.Add([this](const EventData& data) { actions.push_back(data); });
        userHandle = EventUserAsset::OnSend.Add([this](const EventData& data) { users.push_back(data); });
    }
    ~AnalyticsBus() {
        using namespace Quorvik::Engine;
        EventGlobal::OnSend.Remove(actionHandle);
        EventUserAsset::OnSend.Remove(userHandle);
    }
    AnalyticsBus(const AnalyticsBus&) = delete;
    AnalyticsBus& operator=(const AnalyticsBus&) = delete;

    // Gives the live bus the shipped assets and turns it on; false without a bus.
    static bool Load() {
        using namespace Quorvik::Engine;
        EventGlobal* bus = nullptr;
        if (!AppGlobal::TryInstance(bus)) return false;
        EventGlobal::RegisterTypes();
        Fill(bus->action, "Action", EventActionAsset::TypeName);
        Fill(bus->user, "User", EventUserAsset::TypeName);
        Fill(bus->progress, "Progress", EventProgressAsset::TypeName);
        bus->enable = true;
        return true;
    }

    static std::string Line(const Quorvik::Engine::EventData& data) {
        std::string line = data.Name();
        for (const auto& field : data.EnumerateFields()) line += " " + field.RawValue();
        return line;
    }
    // Every action's line, oldest first.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (const auto& data : actions) lines.push_back(Line(data));
        return lines;
    }
    // The lines of the actions with that name.
    std::vector<std::string> Lines(const std::string& name) const {
        std::vector<std::string> lines;
        for (const auto& data : actions)
            if (data.Name() == name) lines.push_back(Line(data));
        return lines;
    }
    // The values of one property of the actions with that name.
    std::vector<std::string> Values(const std::string& name, const std::string& property) const {
        std::vector<std::string> values;
        Quorvik::Engine::EventProperty field;
        for (const auto& data : actions)
            if (data.Name() == name && data.TryField(property, field)) values.push_back(field.RawValue());
        return values;
    }
    std::vector<const Quorvik::Engine::EventData*> Named(const std::string& name) const {
        std::vector<const Quorvik::Engine::EventData*> found;
        for (const auto& data : actions)
            if (data.Name() == name) found.push_back(&data);
        return found;
    }
    void Clear() {
        actions.clear();
        users.clear();
    }

    std::vector<Quorvik::Engine::EventData> actions;
    std::vector<Quorvik::Engine::EventData> users;

private:
    template <typename T>
    static void Fill(Quorvik::Engine::EventGlobal::Assets<T>& assets, const char* folder, const char* type) {
        const std::filesystem::path dir = std::filesystem::path(TREVALO_SOURCE_DIR) / "Assets/Resources/Events" / folder;
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(dir)) files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        for (const auto& file : files) {
            std::ifstream in(file);
            std::stringstream text;
            text << in.rdbuf();
            std::string error;
            auto asset = std::dynamic_pointer_cast<T>(
                Vantor::AssetRegistry::Create(type, nlohmann::ordered_json::parse(text.str()), error));
            ASSERT_TRUE(asset) << file << ": " << error;
            if (assets.map.emplace(asset->Identity(), asset).second) assets.order.push_back(asset);
        }
    }

    Vantor::EventHandle actionHandle, userHandle;
};

}  // namespace GameTests
