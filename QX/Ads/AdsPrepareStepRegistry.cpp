/*
 * Collects step factories in one list and, on request, runs them to build a fresh, ordered set of
 * prepare steps.
 */
#include "QX/Ads/AdsPrepareStepRegistry.h"

#include <algorithm>

namespace QX::Ads {
namespace {

std::vector<AdsPrepareStepRegistry::Factory>& Factories() {
    // Built on first use, so a registration made during static initialisation elsewhere still
    // finds a constructed list.
    static std::vector<AdsPrepareStepRegistry::Factory> factories;
    return factories;
}

}  // namespace

void AdsPrepareStepRegistry::Register(Factory factory) {
    if (factory) Factories().push_back(std::move(factory));
}

std::vector<std::shared_ptr<IAdsControllerPrepareStep>> AdsPrepareStepRegistry::CreateAll() {
    std::vector<std::shared_ptr<IAdsControllerPrepareStep>> steps;
    for (const auto& factory : Factories())
        if (auto step = factory()) steps.push_back(std::move(step));
    // Orders 2, 1, 2 come out as 1, 2, 2, with the two 2s still in registration order.
    std::stable_sort(steps.begin(), steps.end(), [](const auto& a, const auto& b) { return a->Order() < b->Order(); });
    return steps;
}

void AdsPrepareStepRegistry::Clear() { Factories().clear(); }

}  // namespace QX::Ads
