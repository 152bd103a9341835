#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Assets/Packages/Adjust/Runtime/AdjustSetting.h"
#include "Assets/Packages/Adjust/Runtime/UserSegmentation.h"
#include "Runtime/Engine/Advertisement/AdvertisementConst.h"
#include "Runtime/Engine/Async/Coroutine.h"
#include "Runtime/Engine/Dev/Facade/DevValue.h"
#include "Runtime/Engine/Events/EventData.h"
#include "Runtime/Engine/Events/EventQueue.h"
#include "Runtime/Engine/Launcher/AbstractManager.h"
#include "Runtime/Engine/Store/StoreItemPurchase.h"
#include "Vantor/Events/EventHandle.h"
#include "Vantor/Frame/Routine.h"

namespace Vantor {
class AdjustSdk;
}

namespace Quorvik::Engine {
class IDevDebug;
}

namespace Quorvik::Third {

// The attribution service's manager: starts the SDK in the launcher's outside-service stage,
// forwards the bus's admitted events, ad revenue and purchases through a deferred queue once
// launched, and learns the Adjust id (the identity the other services take) and the SDK version.
class AdjustManager : public Quorvik::Engine::AbstractManager {
public:
    static constexpr const char* AdjustIdentifier = "adjustId";
    static constexpr const char* Backend = "Adjust";
    using ConfigJson = AdjustSetting::ConfigJson;
    using RevenueInfo = Quorvik::Engine::AdvertisementConst::RevenueInfo;
    using EventData = Quorvik::Engine::EventData;
    static Quorvik::Engine::DevValue& AdjustSetup();

    ~AdjustManager() override;

    // Ends when the manager's launch is settled: at once when it did not launch, otherwise once
    // the id is known (checked every second).
    Vantor::Routine WaitIdentifier();
    Vantor::Routine WaitVersion();
    // The id when launched and not blank; otherwise the empty text and false.
    bool TryIdentifier(std::string& id);
    bool TryVersion(std::string& version);

    virtual bool Config(ConfigJson& value);
    virtual Vantor::Routine ConfigAttribution();
    virtual bool ConfigAttributionToken(std::string& token);
    virtual std::vector<EventData> ConfigSendEventsAsset(const EventData& event);
    virtual bool ConfigSendEventUser(const EventData& event, EventData& proxy);
    virtual bool ConfigSendEventProgress(const EventData& event, EventData& proxy);
    virtual bool ConfigSendEventRevenue(const RevenueInfo& revenue, RevenueInfo& proxy);
    virtual bool ConfigSendEventPurchase(const Quorvik::Engine::StoreItemPurchase& product, std::string& eventName);

    bool AdjustEventSend(const EventData& proxy);
    bool AdjustRevenueSend(const RevenueInfo& revenue);
    bool AdjustPurchaseSend(const std::string& eventName, const Quorvik::Engine::StoreItemPurchase& product);

    // The SDK component's template path; its instance once started.
    std::string adjustTemplate = "Adjust/AdjustSdk";
    Vantor::Ref<Vantor::AdjustSdk> adjustInstance;
    std::unique_ptr<UserSegmentation> userSegmentation;
    // The SDK's answers, stored on the main thread; none before.
    std::optional<std::string> adjustIdentifier;
    std::optional<std::string> adjustVersion;
    std::unique_ptr<Quorvik::Engine::EventQueue> adjustQueue;

protected:
    void AwakeManager() override;
    void DestroyManager() override;
    using Quorvik::Engine::GameLauncher::AbstractManager::ThirdManager;
    bool ThirdManager(ThirdFactory& factory) override;
    Vantor::Task<ThirdPair> ThirdManager(ConfigJson value, Vantor::CancellationToken token);
    virtual Vantor::Task<bool> ThirdManagerInit(ConfigJson value, Vantor::CancellationToken token);
    virtual Vantor::Task<bool> ThirdManagerExtra(ConfigJson value, Vantor::CancellationToken token);

    void Message(const std::string& text);
    void Warning(const std::string& text);

private:
    void Unsubscribe();
    void Enqueue(std::function<void()> action);
    void OnDebug(Quorvik::Engine::IDevDebug& debug);
    Vantor::Routine ExtraAttribution();
    Vantor::Routine ExtraIdentifier();
    Vantor::Routine ExtraVersion();
    Vantor::Task<void> QueueTask(Vantor::CancellationToken token);
    void DestroyInstance();
    Quorvik::Engine::Coroutine WaitTrack();

    std::vector<std::function<void()>> unsubscribe;
    Vantor::EventHandle debugHandle;
    // Answers from the SDK's threads reach the main thread only while this lives.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace Quorvik::Third
