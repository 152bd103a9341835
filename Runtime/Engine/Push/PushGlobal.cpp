/*
 * Forwards local-notification calls to a back end that LaunchGlobal creates outside the editor.
 * Until then, and in the editor throughout, the calls do nothing or return a neutral value.
 */
#include "Runtime/Engine/Push/PushGlobal.h"

#include <utility>

#include "Runtime/Engine/Push/PushGlobalAndroid.h"

namespace Quorvik::Engine {

void PushGlobal::RegisterTypes() {
    App::AppScene::RegisterTypes();
    Vantor::Type::Register<PushGlobal>("PushGlobal", FullTypeName, Vantor::Type::Of<AppGlobal>());
    RegisterTemplate<PushGlobal>("PushGlobal");
}

PushAuthorization PushGlobal::StatusAuthorization() {
    return platform ? platform->StatusAuthorization() : PushAuthorization::NotDetermined;
}

Vantor::Routine PushGlobal::RequestAuthorization() {
    if (platform) {
        co_await platform->RequestAuthorization();
    } else {
        // Without a back end the routine still waits one frame, so a caller that awaits it resumes
        // later in either case.
        co_await Vantor::NextFrame{};
    }
}

Vantor::Routine PushGlobal::ForceAuthorization() {
    if (platform) {
        co_await platform->ForceAuthorization();
    } else {
        co_await Vantor::NextFrame{};
    }
}

void PushGlobal::HandleNotification(Handler handler) {
    // A handler given before the back end exists is dropped, not kept for later, so it has to be
    // installed after LaunchGlobal has made one.
    if (platform) platform->HandleNotification(std::move(handler));
}

PushIdentity PushGlobal::ScheduleNotification(const std::string& title, const std::string& body,
                                              const std::string& source, TimeSpan interval, bool silent) {
    return platform ? platform->ScheduleNotification(title, body, source, interval, silent) : PushIdentity::Empty;
}

void PushGlobal::RemoveNotification(const PushIdentity& identity) {
    if (platform) platform->RemoveNotification(identity);
}

void PushGlobal::PurgeAll() {
    if (platform) platform->PurgeAll();
}

Vantor::Routine PushGlobal::LaunchGlobal() {
    // Made before the base launch is awaited, so the back end is already in place while that runs.
    if (!App::Platform().IsEditor()) platform = std::make_unique<PushGlobalAndroid>();
    co_await AppGlobal::LaunchGlobal();
}

}  // namespace Quorvik::Engine
