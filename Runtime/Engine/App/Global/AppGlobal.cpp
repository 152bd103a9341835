/*
 * Passes each service's registration function to AppDatabase, runs the collected functions on
 * request, and logs an error for a missing global if a log exists.
 */
#include "Runtime/Engine/App/Global/AppGlobal.h"

#include "Runtime/Engine/Database/AppDatabase.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"

namespace Quorvik::Engine {

AppGlobal::Initializer::Initializer(void (*registerTypes)()) { AppDatabase::AddTypeRegistration(registerTypes); }

void AppGlobal::InitializeGlobals() { AppDatabase::RunTypeRegistrations(); }

void AppGlobal::Missing(const std::string& name) {
    if (auto* log = Dev::Log()) log->Error("AppGlobal", "Check logic for global:<" + name + ">");
}

}  // namespace Quorvik::Engine
