#pragma once

#include <functional>

#include "Assets/Scripts/Profile/Settings/BoostType.h"
#include "Runtime/Engine/Profile/ProfileItem.h"
#include "Runtime/Engine/Profile/ProfileSegment.h"
#include "Runtime/Engine/Profile/ProfileUser.h"
#include "Runtime/Engine/Values/CostValue.h"
#include "Runtime/Engine/Values/TimeSpan.h"
#include "Vantor/Events/Event.h"

// Something the shop sells or gives. An item never starts a purchase: the flow controller runs
// the advertisement, bank payment or platform purchase and then asks the item to grant.
class AbstractStoreItem : public Quorvik::Engine::ProfileItem {
public:
    using Callback = std::function<void(bool)>;
    using CostValue = Quorvik::Engine::CostValue;
    using TimeSpan = Quorvik::Engine::TimeSpan;

    static inline Vantor::Event<AbstractStoreItem*, CostValue> OnComplete;
    static inline Vantor::Event<AbstractStoreItem*> OnFailure;

    // True only while a restored platform purchase is processed.
    bool IsRestore() const { return isRestore; }

    virtual CostValue ProductValue() const = 0;
    virtual bool IsActive() const { return true; }
    virtual void ProcessPurchase(bool complete, bool unique, Callback callback);
    virtual void ProcessPurchase(bool complete, bool unique, bool restore, Callback callback);
    // Whether it granted, and what.
    virtual bool ProcessPurchaseReward(bool complete, bool unique, CostValue& value) = 0;
    virtual bool TryGetBoostItem(BoostType& type, TimeSpan& span) const;

protected:
    Quorvik::Engine::ProfileUser<>* Root() const { return segment ? segment->User() : nullptr; }
    template <typename T>
    T* Section() const {
        auto* root = Root();
        return root ? root->Segment<T>() : nullptr;
    }

private:
    bool isRestore = false;
};
