/*
 * Walks the counters backwards, settling each one's visibility from the cost before handing it an
 * amount.
 */
#include "Runtime/Engine/GUI/GUIMoneyExtenstion.h"

#include "Runtime/Engine/GUI/GUIBehaviour.h"
#include "Vantor/Core/Object.h"

using Quorvik::Engine::CostValue;
using Quorvik::Engine::GUIExtensions;
using Quorvik::Engine::MoneyValue;

void GUIMoneyExtenstion::SetupValues(const std::vector<GUIMoney*>& counters, const CostValue& values, bool immediately) {
    for (auto it = counters.rbegin(); it != counters.rend(); ++it) {
        GUIMoney* counter = *it;
        // Counters that are no longer alive are skipped, so the list may outlast them.
        if (!Vantor::Object::IsAlive(counter)) continue;
        MoneyValue money;
        if (!values.TryMoney(counter->Type(), money)) {
            GUIExtensions::GuiSetActive(counter, false);
            continue;
        }
        GUIExtensions::GuiSetActive(counter, true);
        // No completion callback is given, so callers are not told when a count ends.
        counter->UpdateValue(money, immediately, nullptr);
    }
}
