/*
 * Declares the manager that stands between game code and the platform's push back end. The "safe"
 * scheduling calls work out silence from the fire time, while the plain ones leave it to the
 * caller; both end in the interval overload. The base class's awake, launch and destroy steps set
 * up and take down the state, so calls made before awakening find no platform.
 */
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Runtime/Engine/Dev/Facade/DevValue.h"
#include "Runtime/Engine/Launcher/AbstractManager.h"
#include "Runtime/Engine/Push/PushDate.h"
#include "Runtime/Engine/Push/PushGlobal.h"
#include "Vantor/Events/EventHandle.h"

namespace Quorvik::Engine {

class IDevDebug;

// What the game schedules reminders through: by interval, date or daily time, silent in the
// quiet hours, cancelled by source tag; the developer switch "global.push.debug" turns every
// scheduling and removal off.
class PushManager : public AbstractManager {
public:
    using Action = std::function<void()>;
    using Handler = PushGlobal::Handler;

    // Hours from 20 up to, not including, 9 the next morning are quiet.
    static constexpr std::pair<int32_t, int32_t> SilentHoursRange{20, 9};
    // Built on first use and then shared, so the coloured tag is made once.
    static const std::string& Sender();

    // Borrowed from the global instance and never deleted here; null until AwakeManager runs, and
    // afterwards too if no instance exists.
    PushGlobal::IInterface* platform = nullptr;
    // Holds only valid identities, in the order they were scheduled; several may share a source.
    std::vector<PushIdentity> pendingNotifications;
    // On by default. Authorization, status and the notification handler do not depend on it.
    DevValue debugValueEnable{"global.push.debug", true};

    ~PushManager() override;

    virtual PushAuthorization StatusAuthorization();
    virtual void RequestAuthorization(Action completion);
    virtual void ForceAuthorization(Action completion);
    virtual bool AllowNotification();
    virtual void HandleNotification(Handler handler);
    virtual void ScheduleSafeNotification(const std::string& title, const std::string& description,
                                          const std::string& source, TimeSpan interval);
    // The date is resolved against the current time on each call, so the same PushDate can give
    // different intervals.
    virtual void ScheduleSafeNotification(const std::string& title, const std::string& description,
                                          const std::string& source, const PushDate& date);

    void ScheduleNotification(const std::string& title, const std::string& description, const std::string& source,
                              TimeSpan interval, bool silent);
    void ScheduleNotification(const std::string& title, const std::string& description, const std::string& source,
                              DateTime date, bool silent);
    void RemoveNotification(const std::string& source);
    void RemoveAllNotifications();
    // Takes a delay from now, not a time of day; the answer depends on the hour at which it ends.
    bool IsSilent(TimeSpan interval) const;
    bool IsSilent(DateTime date) const;

protected:
    void AwakeManager() override;
    Vantor::Routine LaunchManager() override;
    void DestroyManager() override;

private:
    Vantor::Routine Authorization(Vantor::Routine routine, Action completion);
    void Dev_OnDebug(IDevDebug& debug);
    void LogMessage(const std::string& message) const;

    // Owns the place in the debug menu; it must be removed before the object goes, as the callback
    // points back to it.
    Vantor::EventHandle debugHandle;
};

}  // namespace Quorvik::Engine
