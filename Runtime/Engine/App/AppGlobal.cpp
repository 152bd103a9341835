/*
 * Collects type-registration functions as Initializer objects are constructed, then runs them in
 * that order when InitializeGlobals is called.
 */
#include "Runtime/Engine/App/AppGlobal.h"

#include <mutex>
#include <vector>

#include "Runtime/Engine/Dev/DevLog.h"

namespace Quorvik::Engine {

namespace {
// Function-local statics exist on first use, so Initializer objects in other files work during
// static initialization.
std::mutex& InitializersLock() {
    static std::mutex lock;
    return lock;
}
std::vector<void (*)()>& Initializers() {
    static std::vector<void (*)()> initializers;
    return initializers;
}
}  // namespace

AppGlobal::Initializer::Initializer(void (*registerTypes)()) {
    std::lock_guard lock(InitializersLock());
    Initializers().push_back(registerTypes);
}

void AppGlobal::InitializeGlobals() {
    std::vector<void (*)()> initializers;
    {
        // Copied under the lock but run outside it, so a function may construct another
        // Initializer without deadlock.
        std::lock_guard lock(InitializersLock());
        initializers = Initializers();
    }
    for (auto* registerTypes : initializers) registerTypes();
}

void AppGlobal::Missing(const std::string& name) {
    if (auto* log = Dev::Log()) log->Error("AppGlobal", "Check logic for global:<" + name + ">");
}

}  // namespace Quorvik::Engine
