/*
 * Walks the start-up table source by source, runs each named type's class initialiser and then
 * those of its bases, and logs a summary. The shared set of names that have run, guarded by
 * runLock, keeps an initialiser from running twice until Reset clears it.
 */
#include "Runtime/Engine/App/Static/StaticUtils.h"

#include <mutex>
#include <set>

#include "Runtime/Engine/App/Static/StaticTypes.h"
#include "Runtime/Engine/Values/ValueLog.h"

namespace Quorvik::Engine {

namespace {
std::mutex runLock;
std::set<std::string>& Ran() {
    static std::set<std::string> ran;
    return ran;
}
}  // namespace

std::string StaticUtils::Message(const std::string& prefix, const std::vector<std::string>& lines) {
    if (lines.empty() && !ValueLog::Debug()) return "";
    std::string text = prefix + std::to_string(lines.size()) + "\n---\n";
    for (size_t i = 0; i < lines.size(); ++i) text += (i ? "\n" : "") + lines[i];
    return text + "\n---";
}

void StaticUtils::Reset() {
    std::lock_guard lock(runLock);
    Ran().clear();
}

bool StaticUtils::TypeInitialize(const std::string& fullName, const Log& log) {
    StaticTypes::Type* type = StaticTypes::Find(fullName);
    if (!type || !type->marked) return false;
    if (type->initialize) {
        bool first = false;
        {
            std::lock_guard lock(runLock);
            // The name is recorded before the initialiser runs and the lock is released, so an
            // initialiser may call TypeInitialize itself without deadlock or a second run. Another
            // thread may therefore go on before the first run has ended.
            first = Ran().insert(fullName).second;
        }
        if (first) type->initialize();
        // Logged on each visit, so a base shared by two types appears twice though it ran once.
        if (log) log(type->simpleName);
    }
    // Bases are visited even when the type has no initialiser of its own.
    for (const std::string& base : type->bases) TypeInitialize(base, log);
    return true;
}

void StaticUtils::TypeMap(Map* map, const std::string& assembly, const std::string& fullName) {
    if (!map || fullName.empty()) return;
    (*map)[assembly].push_back(fullName);
}

void StaticUtils::BuiltinInitialize(const std::string& reason, Map* map) {
    std::vector<std::string> lines;
    const bool debug = ValueLog::Debug();
    const Log append = [&](const std::string& line) {
        if (debug) lines.push_back(line);
    };
    for (const auto& [source, assemblies] : StaticTypes::Sources()) {
        if (ValueLog::HasSink()) ValueLog::Message("StaticUtils", "Source:<" + source + ">");
        for (const auto& [assembly, names] : assemblies) {
            // Rows with a blank assembly or name are skipped.
            if (assembly.find_first_not_of(" \t\r\n") == std::string::npos) continue;
            for (const std::string& name : names) {
                if (name.find_first_not_of(" \t\r\n") == std::string::npos) continue;
                if (TypeInitialize(name, append)) TypeMap(map, assembly, name);
            }
        }
    }
    const std::string message = Message("BuiltinInitialize:<" + reason + ">:", lines);
    if (ValueLog::HasSink() && !message.empty()) ValueLog::Message("StaticUtils", message);
}

}  // namespace Quorvik::Engine
