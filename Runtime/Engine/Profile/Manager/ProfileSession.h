#pragma once

#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "Runtime/Engine/Values/TimeSpan.h"
#include "Vantor/Events/Event.h"
#include "Vantor/Events/EventHandle.h"

namespace Quorvik::Engine {

class IDevDebug;

// What a profile owner keeps of the launcher's lifecycle: the autosave and reload periods, the
// foreground and launch flags, the times of the last return, update and autosave, and the
// launcher events it follows from its start step to its stop step.
class ProfileSession {
protected:
    ProfileSession() = default;
    ProfileSession(const ProfileSession&) = delete;
    ProfileSession& operator=(const ProfileSession&) = delete;
    // Also drops the subscriptions of an owner freed without its stop step.
    ~ProfileSession() { Unfollow(); }

    // The launch step: the periods of the build kind, every flag cleared, every time now.
    void SessionLaunch();
    // While launched and in front: the time since the last update, which becomes now; the
    // frame's own share of it is left in deltaFrame.
    bool SessionDelta(TimeSpan& delta);
    void SessionDidLaunch();
    void SessionWillStop();
    // Back in front: whether the time away asks a playing owner to reload (the clock went
    // back, or a positive reload period passed); the anchor becomes now either way.
    bool SessionForeground(bool playing);
    static float Seconds(DateTime later, DateTime earlier);

    // The owner's launcher handlers and developer hook; a second call follows anew.
    template <typename Owner>
    void Follow(Owner* owner) {
        Follow({[owner] { owner->GameLauncher_OnGameDidLaunch(); }, [owner] { owner->GameLauncher_OnGameWillStop(); },
                [owner] { owner->GameLauncher_OnGameBackground(); }, [owner] { owner->GameLauncher_OnGameForeground(); },
                [owner] { owner->GameLauncher_OnGameTerminate(); },
                [owner] { owner->GameLauncher_OnGameMemoryWarning(); }},
               [owner](IDevDebug& debug) { owner->Dev_OnDebug(debug); });
    }
    void Unfollow();

    float setupAutoSave = 5.0f;
    float setupAutoReload = -1.0f;
    bool foregroundGame = false;
    bool launchGame = false;
    bool launchUser = false;
    bool launchSequence = false;
    DateTime timeAnchor{};
    DateTime timeUpdate{};
    DateTime timeAutoSave{};
    // Of the last delta, what the frame itself took (the real frame time, capped as the frame
    // clock caps it; none at a return from the background): the rest is the clock's step.
    TimeSpan deltaFrame{};
    // Back in front since the last delta.
    bool returnGame = false;

private:
    // Did launch, will stop, background, foreground, terminate, memory warning.
    void Follow(std::array<std::function<void()>, 6> handlers, std::function<void(IDevDebug&)> debug);

    std::vector<std::pair<Vantor::Event<>*, Vantor::EventHandle>> subscriptions;
    Vantor::EventHandle debugHandle;
};

}  // namespace Quorvik::Engine
