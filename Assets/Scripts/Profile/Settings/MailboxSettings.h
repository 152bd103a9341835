/*
 * Holds the news as rows of two texts, filled by ImportSheet and read through static getters.
 * Neither text is interpreted here, so a version is a label and not something ordered.
 */
#pragma once

#include <string>
#include <vector>

#include "Runtime/Engine/Setting/SettingAsset.h"

// The game's news updates, oldest first: each a version and a message.
class MailboxSettings : public Quorvik::Engine::SettingAsset {
public:
    using Line = Quorvik::Engine::SettingValue::Line;

    struct Update : Quorvik::Engine::SettingValue, Quorvik::Engine::SettingAsset::IImportSheetTableLine {
        static constexpr const char* FullTypeName = "MailboxSettings+Update";
        std::string version;
        std::string message;
        bool TryParse(const Line& line, const std::string& head, int32_t iter) override;
        static void JsonFields(Quorvik::Engine::JsonAttribute::Table<Update>& table);
    };

    // Keep new rows at the end: LatestUpdate takes the last one, so a row added at the top would
    // not be announced as the latest.
    Quorvik::Engine::SettingValue::Array<Update> updates;

    static bool RegisterTypes();
    static const std::vector<Update>& ValueUpdates();
    // The last update; null when there is none.
    static const Update* LatestUpdate();

    void ImportSheet(const Quorvik::Engine::ISettingSheet& sheet) override;
    std::string SettingsType() override { return "MailboxSettings"; }

protected:
    void SettingsMembers(Members& members) override;
};
