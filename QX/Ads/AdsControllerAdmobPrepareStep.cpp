/*
 * Wraps the callback-style start of the mobile ads SDK in a task that start-up can wait for, and
 * registers a factory for this step before the first scene loads.
 */
#include "QX/Ads/AdsControllerAdmobPrepareStep.h"

#include "QX/Ads/AdsPrepareStepRegistry.h"
#include "QX/Ads/Tools/AdsDebug.h"
#include "Runtime/Engine/App/Static/StaticRuntime.h"
#include "Vantor/Async/MainThread.h"
#include "Vantor/Async/TaskCompletionSource.h"
#include "Vantor/Async/Tasks.h"
#include "Vantor/Services/Mediation/MobileAdsFake.h"

namespace QX::Ads {

Vantor::Task<void> AdsControllerAdmobPrepareStep::InitializeAsync(std::shared_ptr<AdsControllerConfig> config) {
    // A missing configuration counts as switched off. The task returned is already complete, so
    // the stages after it are not held up.
    if (!config || !config->useAdmobInitialization) {
        Tools::AdsDebug::Log("Admob Ads initialization is disabled in config.");
        return Vantor::Tasks::CompletedTask();
    }
    Tools::AdsDebug::Log("Initializing Admob Ads...");
    Vantor::TaskCompletionSource<void> done;
    // The source is captured by value because this method may return before the SDK answers, when
    // a reference to the local would dangle.
    Vantor::MobileAdsFake::Instance().Initialize([done] {
        // The SDK may answer on its own thread.
        Vantor::MainThread::Post([done] {
            Tools::AdsDebug::Log("Initialized Admob Ads...");
            done.TrySetResult();
        });
    });
    return done.Task();
}

void AdsControllerAdmobPrepareStep::Register() {
    AdsPrepareStepRegistry::Register([] { return std::make_shared<AdsControllerAdmobPrepareStep>(); });
}

// The start-up hook: before the first scene loads.
extern const std::function<bool()> AdmobPrepareStepRegistered =
    Quorvik::Engine::StaticRuntime::SceneInitialize<bool>("AdsControllerAdmobPrepareStep.Register", [] {
        AdsControllerAdmobPrepareStep::Register();
        // The value exists to initialise the constant, which is what makes the hook run.
        return true;
    });

}  // namespace QX::Ads
