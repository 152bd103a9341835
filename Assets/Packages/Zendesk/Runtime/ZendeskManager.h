#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "Assets/Packages/Zendesk/Runtime/ZendeskSetting.h"
#include "Runtime/Engine/Dev/Facade/DevValue.h"
#include "Runtime/Engine/Launcher/AbstractManager.h"
#include "Vantor/Events/EventHandle.h"

namespace Quorvik::Engine {
class IDevDebug;
}

namespace Quorvik::Third {

// The support desk's manager: takes part in the launcher's outside-service stage when its
// record and switch allow it. This platform carries no desk screens: a support request stops
// once its ticket fields are gathered.
class ZendeskManager : public Quorvik::Engine::AbstractManager {
public:
    using ConfigJson = ZendeskSetting::ConfigJson;
    // Ticket field id to value.
    using Fields = std::map<int64_t, std::string>;

    static Quorvik::Engine::DevValue& ZendeskSetup();

    ~ZendeskManager() override;

    virtual bool Config(ConfigJson& value);
    virtual bool ConfigSendRequest();
    virtual void ConfigFieldsRequest(const std::string& identity, Fields& fields);
    virtual bool CanRequest();
    virtual void OpenRequest(const std::string& identity);
    virtual void OpenSupport(const std::string& identity);

    // The fields the last request or support opening gathered.
    const Fields& LastFields() const { return lastFields; }

protected:
    void AwakeManager() override;
    void DestroyManager() override;
    using Quorvik::Engine::GameLauncher::AbstractManager::ThirdManager;
    bool ThirdManager(ThirdFactory& factory) override;
    virtual Vantor::Task<ThirdPair> ThirdManager(ConfigJson value, Vantor::CancellationToken token);
    virtual Vantor::Task<bool> ThirdManagerInit(ConfigJson value, Vantor::CancellationToken token);
    virtual Vantor::Task<bool> ThirdManagerExtra(ConfigJson value, Vantor::CancellationToken token);

private:
    void Open(const std::string& identity);
    void OnDebug(Quorvik::Engine::IDevDebug& debug);

    Fields lastFields;
    Vantor::EventHandle debugHandle{};
};

}  // namespace Quorvik::Third
