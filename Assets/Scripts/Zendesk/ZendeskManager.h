#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Assets/Packages/Zendesk/Runtime/ZendeskManager.h"
#include "Vantor/Resources/Asset.h"
#include "Vantor/Resources/AssetRegistry.h"

// The ids of the desk's nine custom ticket fields, shipped as configuration
// ("Settings/ZendeskFields"): nine distinct nonzero 64-bit ids in field order. A bad or repeated
// id is left out with a line, and so is its field.
class ZendeskFields : public Vantor::Asset {
public:
    static constexpr const char* TypeName = "ZendeskFields";
    static constexpr const char* Path = "Settings/ZendeskFields";
    static constexpr size_t Count = 9;

    // 0: that field is left out.
    std::array<int64_t, Count> ids{};
    std::vector<std::string> skipped;

    static void RegisterTypes();
    static bool Read(const Vantor::AssetRegistry::Json& data, ZendeskFields& fields, std::string& error);
};

// The game's support desk: a request carries the player's identifiers and device facts in the
// ticket's custom fields.
class ZendeskManager : public Quorvik::Third::ZendeskManager {
public:
    static constexpr const char* Unknown = "#####";

    ZendeskManager();
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<ZendeskManager>(*this); }

    bool ConfigSendRequest() override { return true; }
    void ConfigFieldsRequest(const std::string& identity, Fields& fields) override;

    // The nine values in field order, whatever ids they go under.
    static std::array<std::string, ZendeskFields::Count> Values();

    ZendeskFields fieldIds;
};
