#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Runtime/Engine/Launcher/AbstractManager.h"
#include "Runtime/Engine/Store/StoreCatalog.h"
#include "Runtime/Engine/Store/StoreItemProduct.h"
#include "Runtime/Engine/Store/StoreItemPurchase.h"
#include "Vantor/Events/Event.h"
#include "Vantor/Events/EventHandle.h"

namespace Quorvik::Engine {

class IDevDebug;

// The store facade: holds the game's catalog, remembers whether the store should be
// connected, raises the four store events and replays ungranted purchases from the book. On
// its own it has no platform store: buying answers false, no product exists, restoring replays
// the book. A platform side derives from it and overrides the store operations.
class StoreManager : public AbstractManager {
public:
    using Callback = std::function<void(bool)>;

    static constexpr const char* Group = "Store";
    static const std::string& Sender();

    static Vantor::Event<>& OnInitializeComplete();
    static Vantor::Event<const std::string&>& OnInitializeFailure();
    static Vantor::Event<const StoreItemPurchase&>& OnPurchaseComplete();
    static Vantor::Event<const StorePurchaseFailure&>& OnPurchaseFailure();

    virtual bool IsPrepare() const;
    virtual bool IsConnect() const;
    virtual Vantor::Routine WaitStorePrepare();
    virtual Vantor::Routine WaitStoreConnect();
    virtual void PrepareStore(std::shared_ptr<StoreCatalog> catalog);
    virtual bool ConnectStore(bool connect);
    virtual bool GetBuy(const IStoreItemCatalog& item, std::shared_ptr<StoreItemProduct>& product);
    virtual void TryBuy(const IStoreItemCatalog& item, Callback callback);
    virtual void RestoreBuy(Callback callback);
    virtual bool RestorePrefs();
    virtual void FireOnInitializeComplete();
    virtual void FireOnInitializeFailure(const std::string& reason);
    virtual void FireOnPurchaseComplete(const StoreItemPurchase& purchase);
    virtual void FireOnPurchaseFailure(const StorePurchaseFailure& failure);

    const std::shared_ptr<StoreCatalog>& Catalog() const { return storeCatalog; }

protected:
    void AwakeManager() override;
    void DestroyManager() override;
    virtual void Dev_OnDebug(IDevDebug& debug);

    void Log(const std::string& text) const;

    std::shared_ptr<StoreCatalog> storeCatalog;
    bool storeConnect = false;

private:
    Vantor::EventHandle debugHandle;
};

}  // namespace Quorvik::Engine
