#pragma once

#include "Runtime/Engine/Push/PushGlobal.h"

namespace Quorvik::Engine {

// The other mobile platform's back end: a stub that only logs, never selected.
class PushGlobalApple : public PushGlobal::IInterface {
public:
    PushAuthorization StatusAuthorization() override { return PushAuthorization::NotDetermined; }
    Vantor::Routine RequestAuthorization() override;
    Vantor::Routine ForceAuthorization() override;
    void HandleNotification(Handler) override {}
    PushIdentity ScheduleNotification(const std::string&, const std::string&, const std::string&, TimeSpan,
                                      bool) override {
        return PushIdentity::Empty;
    }
    void RemoveNotification(const PushIdentity&) override {}
    void PurgeAll() override {}
};

}  // namespace Quorvik::Engine
