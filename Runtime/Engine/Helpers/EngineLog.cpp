/*
 * Prefixes each message with its sender and passes it to the platform log under the matching
 * severity. The writing methods do not consult Exists themselves; a caller can ask it first to
 * avoid building a text.
 */
#include "Runtime/Engine/Helpers/EngineLog.h"

#include "Vantor/Debug/Debug.h"

namespace Quorvik::Engine {

namespace {

// Sender "Prefs" and message "saved" give "[Prefs] saved".
std::string Line(const std::string& sender, const std::string& message) { return "[" + sender + "] " + message; }

}  // namespace

bool EngineLog::Exists() { return Vantor::Debug::LogEnabled(); }

void EngineLog::Message(const std::string& sender, const std::string& message) {
    Vantor::Debug::Log(Vantor::LogType::Log, Line(sender, message));
}

void EngineLog::Warning(const std::string& sender, const std::string& message) {
    Vantor::Debug::Log(Vantor::LogType::Warning, Line(sender, message));
}

void EngineLog::Error(const std::string& sender, const std::string& message) {
    Vantor::Debug::Log(Vantor::LogType::Error, Line(sender, message));
}

}  // namespace Quorvik::Engine
