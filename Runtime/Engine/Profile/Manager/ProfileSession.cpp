/*
 * Keeps the clock and flag bookkeeping that a profile owner's launcher steps and events drive.
 * SessionLaunch resets the state, SessionDidLaunch opens the per-frame updates and SessionWillStop
 * closes them, while SessionDelta turns the device clock into elapsed time. Follow and Unfollow
 * tie the owner's handlers to the launcher events.
 */
#include "Runtime/Engine/Profile/Manager/ProfileSession.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "Runtime/Engine/Date/Global/DateGlobal.h"
#include "Runtime/Engine/Date/DateUtils.h"
#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Launcher/GameLauncher.h"
#include "Runtime/Engine/Network/IApplicationManager.h"
#include "Vantor/Frame/Time.h"

namespace Quorvik::Engine {

float ProfileSession::Seconds(DateTime later, DateTime earlier) { return DateUtils::ExtFloatSeconds(later - earlier); }

void ProfileSession::SessionLaunch() {
    // Standalone builds autosave after 5 seconds and never reload for a long absence, since
    // SessionForeground ignores a period that is not positive. Other builds use 10 and 120
    // seconds.
    const bool standalone = IApplicationManager::StandaloneBuild();
    setupAutoSave = standalone ? 5.0f : 10.0f;
    setupAutoReload = standalone ? -1.0f : 120.0f;
    foregroundGame = true;
    launchGame = false;
    launchUser = false;
    launchSequence = false;
    returnGame = false;
    const DateTime now = DateGlobal::UtcNow();
    timeAutoSave = now;
    timeUpdate = now;
    timeAnchor = now;
}

bool ProfileSession::SessionDelta(TimeSpan& delta) {
    // A refused call leaves timeUpdate alone, so time in the background piles up: after 90 seconds
    // away the first delta is about 90 seconds, with deltaFrame zero.
    if (!launchGame || !foregroundGame) return false;
    const DateTime now = DateGlobal::UtcNow();
    delta = now - timeUpdate;
    timeUpdate = now;
    // The first delta after a return is the absence: the frame's own time cannot be told from it.
    if (std::exchange(returnGame, false)) {
        deltaFrame = TimeSpan::zero();
    } else {
        const float most = Vantor::Time::maximumDeltaTime();
        const float frame = std::min(std::max(Vantor::Time::unscaledDeltaTime(), 0.0f), most);
        // Rounded up: the device clock's ticks of an ordinary frame never read as a jump.
        deltaFrame = std::chrono::ceil<TimeSpan>(std::chrono::duration<double>(frame));
    }
    return true;
}

void ProfileSession::SessionDidLaunch() {
    launchGame = true;
    returnGame = false;
    // Time spent launching is left out of the first delta.
    timeUpdate = DateGlobal::UtcNow();
}

void ProfileSession::SessionWillStop() {
    launchGame = false;
    timeUpdate = DateGlobal::UtcNow();
}

bool ProfileSession::SessionForeground(bool playing) {
    const DateTime now = DateGlobal::UtcNow();
    foregroundGame = true;
    const DateTime anchor = timeAnchor;
    // Set first: the reload that may follow stops and destroys the owner.
    timeAnchor = now;
    returnGame = true;
    if (!playing) return false;
    const float away = Seconds(now, anchor);
    // With a period of 120, 121 seconds away asks for a reload and exactly 120 does not. A
    // negative time asks for it in every build.
    return away < 0.0f || (setupAutoReload > 0.0f && away > setupAutoReload);
}

void ProfileSession::Follow(std::array<std::function<void()>, 6> handlers, std::function<void(IDevDebug&)> debug) {
    Unfollow();
    debugHandle = Dev::OnDebugAdd(std::move(debug));
    // The order must match the handlers array built in the header, because the two are paired by
    // index.
    Vantor::Event<>* events[] = {&GameLauncher::OnGameDidLaunch(),  &GameLauncher::OnGameWillStop(),
                                 &GameLauncher::OnGameBackground(), &GameLauncher::OnGameForeground(),
                                 &GameLauncher::OnGameTerminate(),  &GameLauncher::OnGameMemoryWarning()};
    for (size_t i = 0; i < handlers.size(); ++i)
        subscriptions.emplace_back(events[i], events[i]->Add(std::move(handlers[i])));
}

void ProfileSession::Unfollow() {
    Dev::OnDebugRemove(debugHandle);
    debugHandle = {};
    for (const auto& [event, handle] : subscriptions) event->Remove(handle);
    subscriptions.clear();
}

}  // namespace Quorvik::Engine
