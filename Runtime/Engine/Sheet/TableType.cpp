#include "Runtime/Engine/Sheet/TableType.h"

#include "Runtime/Engine/Helpers/StringExtension.h"
#include "Runtime/Engine/Sheet/TableText.h"

namespace Quorvik::Engine {

char TableType::ExtToChar(Separator value) {
    switch (value) {
        case Separator::Tab: return '\t';
        case Separator::Colon: return ';';
        default: return ',';
    }
}

char TableType::ExtToChar(Warp value) { return value == Warp::Colon ? ';' : '\n'; }

std::string_view TableType::ExtToChar(Version) { return PlusMinus; }

bool TableType::TryApplication(std::string_view version, std::string_view content,
                               std::optional<Engine::Version>& application) {
    application.reset();
    if (version.empty() || TableText::IsBlank(content)) return false;
    const size_t first = content.find(version);
    if (first == std::string_view::npos) return false;
    const size_t begin = first + version.size();
    const size_t second = content.find(version, begin);
    if (second == std::string_view::npos) return false;
    Engine::Version read;
    if (!StringExtension::ExtTryToVersion(content.substr(begin, second - begin), read)) return false;
    application = read;
    return true;
}

Version TableType::Application(std::string_view version, std::string_view content) {
    std::optional<Engine::Version> application;
    if (TryApplication(version, content, application)) return *application;
    return Engine::Version(0, 0);
}

std::pair<bool, std::string> TableType::Compare(std::string_view version, std::string_view content,
                                                std::string_view compare) {
    return Compare([content] { return !TableText::IsBlank(content); },
                   [version, content] {
                       std::optional<Engine::Version> application;
                       TryApplication(version, content, application);
                       return application;
                   },
                   compare);
}

std::pair<bool, std::string> TableType::Compare(const std::function<bool()>& check,
                                                const std::function<std::optional<Engine::Version>()>& table,
                                                std::string_view compare) {
    if (!check || !check()) return {false, "status<skip>"};
    const std::optional<Engine::Version> tableVersion = table ? table() : std::nullopt;
    if (!tableVersion) return {true, "status<update>"};
    Engine::Version app;
    if (!StringExtension::ExtTryToVersion(compare, app)) {
        return {true, "status<update> table<" + tableVersion->ToString() + ">"};
    }
    const bool skip = *tableVersion > app;
    return {!skip, "status<" + std::string(skip ? "skip" : "update") + "> table<" + tableVersion->ToString() +
                       "> app<" + app.ToString() + ">"};
}

}  // namespace Quorvik::Engine
