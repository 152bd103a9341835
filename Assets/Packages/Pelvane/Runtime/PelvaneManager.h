/*
 * Declares one object that joins a publisher SDK's launch, its server answers and links, its sales
 * and ad events, and the engine's setting lookup. Launch work is split into the coroutine tasks
 * behind ThirdManager, while settings and links pass through the ConfigResponse family and the
 * IPelvaneProcess hooks. What the manager holds lives in protected members such as serverResponse,
 * pelvaneSettings, pelvaneLinks and linkCache, which the public accessors expose. Both setting
 * interfaces funnel into the same few virtual methods, so an override there changes the answers
 * given to each of them. The private lifetime source supplies the token for work that must end
 * with the manager.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Assets/Packages/Pelvane/Runtime/IPelvaneProcess.h"
#include "Assets/Packages/Pelvane/Runtime/PelvaneBundle.h"
#include "Assets/Packages/Pelvane/Runtime/PelvaneConst.h"
#include "Assets/Packages/Pelvane/Runtime/PelvaneImport.h"
#include "Assets/Packages/Pelvane/Runtime/PelvaneLinkCache.h"
#include "Pelvane/Core/JSON.h"
#include "Pelvane/GameServer/InitCallResponse.h"
#include "Runtime/Engine/Dev/DevValue.h"
#include "Runtime/Engine/Events/EventQueue.h"
#include "Runtime/Engine/Helpers/PrefsValue.h"
#include "Runtime/Engine/Launcher/AbstractManager.h"
#include "Runtime/Engine/Setting/ISettingBundle.h"
#include "Runtime/Engine/Setting/ISettingConfig.h"
#include "Vantor/Async/CancellationTokenSource.h"
#include "Vantor/Events/EventHandle.h"

#include "Runtime/Engine/Advertisement/AdvertisementConst.h"
#include "Runtime/Engine/Store/StoreItemPurchase.h"

namespace Quorvik::Engine {
// A forward declaration is enough, since this header takes the type only by reference in
// Dev_OnDebug.
class IDevDebug;
}  // namespace Quorvik::Engine

namespace Quorvik::Third {

// Binds the publisher SDK to the game launcher: starts it, waits for its first init call and
// turns every init answer (settings and downloaded links) into engine settings.
class PelvaneManager : public Quorvik::Engine::AbstractManager,
                       public Quorvik::Engine::ISettingBundle,
                       public Quorvik::Engine::ISettingConfig,
                       public IPelvaneProcess {
public:
    using Response = Pelvane::GameServer::InitCallResponse;
    using Link = IPelvaneProcess::Link;
    using LinkMap = IPelvaneProcess::LinkMap;
    using Jsons = IPelvaneProcess::Jsons;
    using Data = std::pair<std::string, std::string>;  // (body bytes, body text)
    // A link body over this is not read.
    static constexpr size_t MaxBodyBytes = 32u << 20;

    // Handed out as a const reference: callers see one shared value and get only its const
    // interface.
    static const Quorvik::Engine::DevValue& PelvaneSetup();
    static const Quorvik::Engine::DevValue& PelvaneStage();

    PelvaneManager();
    ~PelvaneManager() override;

    // IPelvaneProcess: the base maps nothing.
    bool Settings(const IPelvaneProcess::SettingsJson& settings, Jsons& jsons) override;
    bool Links(const LinkMap& linksRaw, LinkMap& linksJson) override;
    std::shared_ptr<PelvaneImport> Import(Content funcContent) override;

    // Forwards to the same Source() as SourceConfig, so one override renames this object for both
    // interfaces at once.
    std::string SourceBundle() const override { return Source(); }
    // The whole-source priority is asked for with no key, so an override of Priority must cope
    // with std::nullopt as well as with a named key.
    int32_t PriorityBundle() const override { return Priority(std::nullopt); }
    // Lookup goes through the virtual TryJson; a subclass that changes TryJson changes bundle
    // reads too, without overriding this method.
    bool TryBundleJson(const std::string& key, std::string& json) const override { return TryJson(key, json); }
    std::string SourceConfig() const override { return Source(); }
    int32_t PriorityConfig() const override { return Priority(std::nullopt); }
    // The value comes back as std::any, so a reader must cast to exactly the type stored in it: a
    // mismatched std::any_cast by value throws, and the pointer form gives null.
    bool TryConfigExternal(const std::string& key, std::any& setup) const override;

    virtual bool Config(PelvaneConst::ConfigJson& value) const;

    virtual bool ConfigSetting();
    // A vector of pairs keeps its order and admits the same key twice, unlike a map; code that
    // consumes it has to settle which duplicate wins.
    virtual std::vector<std::pair<std::string, std::string>> ConfigSettings();
    // The optional can be empty independently of the returned bool, so check it before reading the
    // value. The overload without arguments asks about settings as a whole.
    virtual bool ConfigSettings(const std::string& key, std::optional<std::string>& value);
    virtual std::vector<std::pair<std::string, std::string>> ConfigSettingDefaults();
    virtual bool ConfigLink();
    virtual std::vector<std::pair<std::string, Link>> ConfigLinks();
    virtual bool ConfigLinks(const std::string& key, std::optional<Link>& value);
    virtual std::vector<std::pair<std::string, Link>> ConfigLinksDefaults();
    virtual std::string Source() const;
    virtual int32_t Priority(const std::optional<std::string>& key) const;
    virtual bool TryJson(const std::string& key, std::string& json) const;
    virtual std::string Content(const std::string& key) const;

    // Read access for the developer page and the tests.
    const Jsons& PelvaneSettings() const { return pelvaneSettings; }
    // A reference to the live map, not a snapshot: later changes show through it, and iterators
    // held across an erase of their entry are no longer valid.
    const LinkMap& PelvaneLinks() const { return pelvaneLinks; }
    // The manager keeps ownership. The pointer is null while no cache exists, and it must not be
    // deleted or kept beyond the manager.
    PelvaneLinkCache* LinkCache() { return linkCache.get(); }
    int32_t ServerPriority() const { return serverPriority; }
    // An empty optional means that no answer is held, which differs from an answer whose fields
    // are empty.
    const std::optional<Response>& ServerResponse() const { return serverResponse; }
    bool PelvaneInit() const { return pelvaneInit; }

    // The bundle that applies to the running variant.
    static bool TryBundle(std::shared_ptr<PelvaneBundle>& bundle);

protected:
    void AwakeManager() override;
    void DestroyManager() override;
    // This overload hands a factory back to the launcher, while the one taking a config returns
    // the task itself. Overriding only one in a subclass hides the other from calls made through
    // that subclass, unless a using declaration brings it back.
    bool ThirdManager(ThirdFactory& factory) override;

    // The config and token are taken by value: a coroutine copies such parameters into its own
    // frame, so they remain usable after the caller's variables are gone. Changing them to
    // references would lose that.
    virtual Vantor::Task<ThirdPair> ThirdManager(PelvaneConst::ConfigJson value, Vantor::CancellationToken token);
    virtual Vantor::Task<bool> ThirdManagerInit(PelvaneConst::ConfigJson value, Vantor::CancellationToken token);
    virtual Vantor::Task<bool> ThirdManagerExtra(PelvaneConst::ConfigJson value, Vantor::CancellationToken token);
    virtual Vantor::Routine ConfigAttribution();
    virtual bool ConfigAttributionUser(PelvaneConst::TrackType& track);
    virtual Vantor::Routine ConfigResponse(std::optional<Response> response);
    virtual Vantor::Task<void> ConfigResponseSettings(std::optional<Response> response, Vantor::CancellationToken token);
    virtual Vantor::Task<void> ConfigResponseLinks(std::optional<Response> response, Vantor::CancellationToken token);
    // Key and url belong to this one link, while the map is shared through its pointer, so several
    // link tasks can add to one result and the map lives until the last holder lets go.
    virtual Vantor::Task<void> ConfigResponseLinks(std::string key, std::string url, std::shared_ptr<LinkMap> links,
                                                   Vantor::CancellationToken token);
    // An empty optional stands apart from a pair of empty strings, so failure and an empty body
    // can be told apart. The size limit MaxBodyBytes works out as 32 * 1,048,576 = 33,554,432
    // bytes.
    virtual Vantor::Task<std::optional<Data>> DownloadLink(std::string key, std::string url,
                                                           Vantor::CancellationToken token);
    virtual Vantor::Task<std::string> ProcessDownloadedData(std::string key, std::string url, Data data,
                                                            Vantor::CancellationToken token);
    // The archive is shared and const: passing it on copies a pointer instead of the bytes, and no
    // holder can alter it through that pointer. ExtractJsonFromZipAsync takes the same two
    // arguments in the opposite order, but their types do not convert, so a swap fails to compile.
    virtual Vantor::Task<std::string> UnpackZipArchive(std::string key, std::shared_ptr<const std::string> zipData,
                                                       Vantor::CancellationToken token);
    virtual Vantor::Task<std::string> ExtractJsonFromZipAsync(std::shared_ptr<const std::string> zipData,
                                                              std::string key, Vantor::CancellationToken token);
    // Ad revenue and new purchases go to the publisher analytics, queued in `pelvaneQueue`
    // until the SDK has launched.
    virtual bool ConfigSendEventRevenue(const Quorvik::Engine::AdvertisementConst::RevenueInfo& eventData);
    virtual bool ConfigSendEventPurchase(const Quorvik::Engine::StoreItemPurchase& product);
    // The payload is an in-out argument: an override adds to the object it is given, and the
    // caller sees the additions.
    virtual void ConfigAnalyticsAdvertisementInfo(const std::string& type, Pelvane::JSON::Json& payload,
                                                  const Quorvik::Engine::AdvertisementConst::RevenueInfo& eventData);
    virtual void ConfigAnalyticsAdvertisementInfoUnit(Pelvane::JSON::Json& payload,
                                                      const Quorvik::Engine::AdvertisementConst::RevenueInfo& eventData);
    virtual void ConfigAnalyticsMemoryInfo(Pelvane::JSON::Json& payload);

    Vantor::Task<void> SaveCacheAsync(std::shared_ptr<LinkMap> links, Vantor::CancellationToken token);
    Vantor::Task<void> AddSourceToLinksAsync(std::string key, std::string url, std::string encodedContent,
                                             std::shared_ptr<LinkMap> links, Vantor::CancellationToken token);

    // The manager's lifetime token: cancelled at destroy.
    Vantor::CancellationToken Token() const { return lifetime.Token(); }
    // This object as a settings source for a fetch made now (not kept past it).
    std::shared_ptr<const Quorvik::Engine::ISettingBundle> AsBundle() const;
    std::shared_ptr<const Quorvik::Engine::ISettingConfig> AsConfig() const;

    Quorvik::Engine::PrefsValue<bool> pelvaneReinitCallAdvertise;
    Quorvik::Engine::PrefsValue<PelvaneConst::TrackType> pelvaneReinitCallAttribute;
    bool pelvaneInit = false;
    std::unique_ptr<Quorvik::Engine::EventQueue> pelvaneQueue;
    std::optional<Response> serverResponse;
    int32_t serverPriority = 0;
    Jsons pelvaneSettings;
    LinkMap pelvaneLinks;
    std::unique_ptr<PelvaneLinkCache> linkCache;

private:
    void GameServer_InitCallCompleted(const Response& response);
    void GameServer_InitCallFailed(int64_t code);
    void Dev_OnDebug(Quorvik::Engine::IDevDebug& debug);
    void AdvertisementManager_OnImpressionRevenue(const Quorvik::Engine::AdvertisementConst::RevenueInfo& info);
    void StoreManager_OnPurchaseComplete(const Quorvik::Engine::StoreItemPurchase& purchase);
    void SendEventRevenue(const Quorvik::Engine::AdvertisementConst::RevenueInfo& eventData);
    void SendEventPurchase(const Quorvik::Engine::StoreItemPurchase& product);
    void Unsubscribe();
    Vantor::Task<void> QueueTask(Vantor::CancellationToken token);
    // The flag sits behind a shared pointer, as in ExtraAdvertise, so it outlives the frame that
    // made it and one flag can serve both tasks.
    Vantor::Task<void> ExtraAttribution(std::shared_ptr<bool> reinit, Vantor::CancellationToken token);
    Vantor::Task<void> ExtraAdvertise(std::shared_ptr<bool> reinit, Vantor::CancellationToken token);

    // Private, so subclasses can watch the token but cannot cancel the source directly. Members
    // are destroyed in reverse order, so this goes before linkCache and the other protected state.
    Vantor::CancellationTokenSource lifetime;
    // The handlers are members of this object, so each subscription has to be removed before the
    // object dies; otherwise an event would call into destroyed memory.
    Vantor::EventHandle debugHandle{};
    Vantor::EventHandle revenueHandle{};
    Vantor::EventHandle purchaseHandle{};
    Vantor::EventHandle completedHandle{};
    Vantor::EventHandle failedHandle{};
    bool serverSubscribed = false;
};

}  // namespace Quorvik::Third
