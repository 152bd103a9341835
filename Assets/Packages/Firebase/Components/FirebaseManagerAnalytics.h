/*
 * Turns game events, purchases and ad revenue into Firebase Analytics calls, with virtual Config
 * predicates as the points where a subclass can change what is admitted. Event parameters gather
 * in one list shared by the whole manager, and work is queued as closures. FirebaseManagerConfig
 * waits on this manager's WaitThirdLaunch before its repeat fetch, so a change in how this start
 * completes also moves that fetch.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Packages/Firebase/Runtime/FirebaseManager.h"
#include "Runtime/Engine/Advertisement/AdvertisementConst.h"
#include "Runtime/Engine/Events/EventData.h"
#include "Runtime/Engine/Events/EventQueue.h"
#include "Runtime/Engine/Launcher/AbstractManager.h"
#include "Runtime/Engine/Store/StoreItemPurchase.h"
#include "Vantor/Services/Firebase/FirebaseFake.h"

namespace Quorvik::Third {

// Forwards the analytics bus's admitted events, completed purchases and ad revenue to Firebase
// Analytics through an in-memory queue drained every frame once launched, and reports the
// device identities and the user id.
class FirebaseManagerAnalytics : public Quorvik::Engine::AbstractManager {
public:
    static constexpr const char* Backend = "Firebase";
    using ConfigJson = FirebaseManager::ConfigJson;
    using EventData = Quorvik::Engine::EventData;
    using RevenueInfo = Quorvik::Engine::AdvertisementConst::RevenueInfo;
    using Parameter = Vantor::FirebaseFake::Parameter;

    ~FirebaseManagerAnalytics() override;

    virtual bool Config(ConfigJson& value);
    virtual bool ConfigSendEventAsset(const EventData& eventData);
    virtual bool ConfigSendEventUser(const EventData& eventData);
    virtual bool ConfigSendEventProgress(const EventData& eventData);
    // Takes a pointer where its siblings take references, so an override has to allow for null.
    virtual bool ConfigSendEventPurchase(const Quorvik::Engine::StoreItemPurchase* product);
    virtual bool ConfigSendEventRevenue(const RevenueInfo& eventData);

    // Each acts only while this manager and the base manager count as launched.
    void SetProperty(const std::string& nameProperty, const std::string& valueProperty);
    void SetId(const std::string& valueId);
    void SendEvent(const std::string& nameEvent);

    // There is one list per manager: the parameters of one event have to be finished before
    // another event starts building its own.
    void ParametersClear() { parametersFirebase.clear(); }
    void ParametersAppend(const std::string& name, const std::string& text);
    // A plain int converts equally well to int64_t and to double, so passing one is ambiguous and
    // does not compile; callers cast to the type they mean.
    void ParametersAppend(const std::string& name, int64_t value);
    void ParametersAppend(const std::string& name, double value);
    void ParametersAppend(const EventData& eventData);

    // Starts out null, as it has no initialiser here, so code that may run before it is assigned
    // has to test it.
    std::unique_ptr<Quorvik::Engine::EventQueue> firebaseQueue;
    std::vector<Parameter> parametersFirebase;

protected:
    void AwakeManager() override;
    void DestroyManager() override;
    using Quorvik::Engine::GameLauncher::AbstractManager::ThirdManager;
    bool ThirdManager(ThirdFactory& factory) override;
    virtual Vantor::Task<ThirdPair> ThirdManager(ConfigJson value, Vantor::CancellationToken token);
    virtual Vantor::Task<bool> ThirdManagerInit(ConfigJson value, Vantor::CancellationToken token);
    virtual Vantor::Task<bool> ThirdManagerExtra(ConfigJson value, Vantor::CancellationToken token);

private:
    bool Launched();
    void Enqueue(std::function<void()> action);
    void Unsubscribe();
    Vantor::Task<void> IdentityStep(Vantor::CancellationToken token);
    Vantor::Task<void> UserStep(Vantor::CancellationToken token);

    std::vector<std::function<void()>> unsubscribe;
};

}  // namespace Quorvik::Third
