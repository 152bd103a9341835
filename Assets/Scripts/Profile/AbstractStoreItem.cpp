/*
 * Grants a store item's reward and announces the outcome: the static event fires first and the
 * caller's callback after it, while the restore flag covers only the reward call, so listeners
 * already see IsRestore() false.
 */
#include "Assets/Scripts/Profile/AbstractStoreItem.h"

void AbstractStoreItem::ProcessPurchase(bool complete, bool unique, Callback callback) {
    ProcessPurchase(complete, unique, false, std::move(callback));
}

void AbstractStoreItem::ProcessPurchase(bool complete, bool unique, bool restore, Callback callback) {
    isRestore = restore;
    CostValue value = CostValue::None;
    const bool granted = ProcessPurchaseReward(complete, unique, value);
    isRestore = false;
    if (granted) OnComplete.Raise(this, value);
    else OnFailure.Raise(this);
    if (callback) callback(granted);
}

bool AbstractStoreItem::TryGetBoostItem(BoostType& type, TimeSpan& span) const {
    type = static_cast<BoostType>(0);
    span = TimeSpan::zero();
    return false;
}
