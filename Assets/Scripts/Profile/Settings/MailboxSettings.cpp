/*
 * Loads the news updates from the MAILBOX sheet group and gives read access to the list and to its
 * last entry. Row order carries meaning, because LatestUpdate goes by position and does not
 * compare versions.
 */
#include "Assets/Scripts/Profile/Settings/MailboxSettings.h"

#include "Runtime/Engine/Extensions/LineExtension.h"

using namespace Quorvik::Engine;

bool MailboxSettings::Update::TryParse(const Line& line, const std::string&, int32_t) {
    Line r = line;
    // Version comes first, then message. If the message fails, the version has already been
    // replaced although the result is false.
    return LineExtension::ExtLineFirst(&r, version) && LineExtension::ExtLineFirst(&r, message);
}

void MailboxSettings::Update::JsonFields(JsonAttribute::Table<Update>& table) {
    table.Json("version", &Update::version);
    table.Json("message", &Update::message);
}

bool MailboxSettings::RegisterTypes() {
    static const bool once = [] { return SettingAsset::Register<MailboxSettings>("MailboxSettings", "MailboxSettings"); }();
    return once;
}

void MailboxSettings::SettingsMembers(Members& members) {
    members.emplace_back("updates", &updates);
    SettingAsset::SettingsMembers(members);
}

const std::vector<MailboxSettings::Update>& MailboxSettings::ValueUpdates() {
    return SettingAsset::SettingsValue<MailboxSettings>([](MailboxSettings& a) -> auto& { return a.updates; },
                                                       CodeType::Local);
}

const MailboxSettings::Update* MailboxSettings::LatestUpdate() {
    const auto& list = ValueUpdates();
    // Points into the settings' own list, so do not keep the pointer across a new import.
    return list.empty() ? nullptr : &list.back();
}

void MailboxSettings::ImportSheet(const ISettingSheet& sheet) {
    std::shared_ptr<ISettingSheet> group;
    // Without a MAILBOX group the existing updates are left alone.
    if (sheet.GroupSheet("MAILBOX", group) && group) ImportSheetTableAsLine(sheet, Key("MAILBOX", "UPDATES"), updates);
    SettingAsset::ImportSheet(sheet);
}
