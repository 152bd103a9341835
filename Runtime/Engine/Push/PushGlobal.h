#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Runtime/Engine/App/Global/AppGlobal.h"
#include "Runtime/Engine/Push/PushAuthorization.h"
#include "Runtime/Engine/Push/PushIdentity.h"
#include "Runtime/Engine/Values/TimeSpan.h"
#include "Vantor/Frame/Routine.h"

namespace Quorvik::Engine {

// PushGlobal::IInterface: a local-notification back end. Declared outside so that the service
// itself can implement it.
class PushGlobalInterface {
public:
    using Handler = std::function<void(const std::string& title, const std::string& text, const std::string& data)>;

    virtual ~PushGlobalInterface() = default;
    virtual PushAuthorization StatusAuthorization() = 0;
    virtual Vantor::Routine RequestAuthorization() = 0;
    virtual Vantor::Routine ForceAuthorization() = 0;
    // An empty handler removes the installed one.
    virtual void HandleNotification(Handler handler) = 0;
    virtual PushIdentity ScheduleNotification(const std::string& title, const std::string& body,
                                              const std::string& source, TimeSpan interval, bool silent) = 0;
    virtual void RemoveNotification(const PushIdentity& identity) = 0;
    virtual void PurgeAll() = 0;
};

// The phone's local notifications behind one interface, forwarded to the platform's back end;
// without one (the editor, a desktop run) every operation answers neutrally.
class PushGlobal : public AppGlobal, public PushGlobalInterface {
public:
    using IInterface = PushGlobalInterface;
    static constexpr const char* FullTypeName = "Quorvik.Engine.PushGlobal";
    static constexpr const char* Sender = "PushGlobal";

    // The service's type name and template.
    static void RegisterTypes();

    std::unique_ptr<IInterface> platform;

    bool Support() const { return platform != nullptr; }

    PushAuthorization StatusAuthorization() override;
    Vantor::Routine RequestAuthorization() override;
    Vantor::Routine ForceAuthorization() override;
    void HandleNotification(Handler handler) override;
    PushIdentity ScheduleNotification(const std::string& title, const std::string& body, const std::string& source,
                                      TimeSpan interval, bool silent) override;
    void RemoveNotification(const PushIdentity& identity) override;
    void PurgeAll() override;

    // Outside the editor the Android back end is made first.
    Vantor::Routine LaunchGlobal() override;
};

}  // namespace Quorvik::Engine
