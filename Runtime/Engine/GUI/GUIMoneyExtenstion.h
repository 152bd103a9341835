#pragma once

#include <vector>

#include "Runtime/Engine/GUI/GUIMoney.h"
#include "Runtime/Engine/Values/CostValue.h"

// Fills a row of money counters from a cost.
class GUIMoneyExtenstion {
public:
    // From the last counter to the first: one whose currency the cost lacks, or whose amount is
    // empty, is hidden; every other is shown and counts to its amount.
    static void SetupValues(const std::vector<GUIMoney*>& counters, const Quorvik::Engine::CostValue& values,
                            bool immediately);
};
