#include "Runtime/Engine/Sheet/SheetSettings.h"

#include "Runtime/Engine/App/App.h"
#include "Runtime/Engine/App/AppPlatform.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Sheet/TableText.h"

namespace Quorvik::Engine {

bool SheetSettings::SettingsType(std::string& findType) const {
    findType = name();
    return false;
}

void SheetSettings::ImportSheet(const SheetTable&) {}

std::string SheetSettings::TypeName(const std::type_info& type) { return Dev::TypeName(type); }

bool SheetSettings::InEditor() { return App::Platform().IsEditor(); }

bool SheetSettings::AnyCell(const Line& line) {
    for (const auto& cell : line) {
        if (!TableText::IsBlank(cell)) return true;
    }
    return false;
}

bool SheetSettings::AnyCell(const Table& table) {
    for (const auto& line : table) {
        if (AnyCell(line)) return true;
    }
    return false;
}

void SheetSettings::Log(Level level, const char* piece, const std::string& type) const {
    auto* log = Dev::Log();
    if (log == nullptr) return;
    const std::string text = "<" + name() + piece + type + ">";
    if (level == Level::Warning) {
        log->Warning(Sender, text);
    } else {
        log->Message(Sender, text);
    }
}

}  // namespace Quorvik::Engine
