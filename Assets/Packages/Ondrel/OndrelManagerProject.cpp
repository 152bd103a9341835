/*
 * Writes a warning through the developer log, when there is one, unless the wait flag is already
 * set.
 */
#include "Assets/Packages/Ondrel/OndrelManagerProject.h"

#include "Runtime/Engine/Dev/Dev.h"
#include "Runtime/Engine/Dev/DevLog.h"

void OndrelManagerProject::SkipInitCallWaiting() {
    if (initCallWait) return;
    if (auto* log = Quorvik::Engine::Dev::Log()) log->Warning("OndrelManagerProject", "Failed to wait InitCallFetched, skip waiting");
    initCallWait = false;
}
