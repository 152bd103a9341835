/*
 * Builds the unit handles by binding copies of the type lists to the static operations of
 * AdvertisementManager. A unit holds no ad state: existence is asked again on each call, while
 * permission for interstitials and rewarded ads is asked once, when the unit is built, and a
 * refusal leaves that unit inert. The chained units start each watch from the completion of the
 * one before, carry the earlier outcomes along in the closures, and report to the caller when the
 * chain ends.
 */
#include "Runtime/Engine/Advertisement/AdvertisementProposal.h"

#include "Runtime/Engine/Advertisement/AdvertisementManager.h"
#include "Runtime/Engine/App/App.h"
#include "Runtime/Engine/Async/Async.h"

namespace Quorvik::Engine {

namespace {

using TypesInfo = AdvertisementConst::TypesInfo;

std::string Chain(std::initializer_list<const TypesInfo*> lists) {
    std::vector<std::string> texts;
    for (const auto* list : lists) texts.push_back(list->Info());
    return TypesInfo::Info(texts);
}

// The second and third watches of a chain: inside the completion, or on a later frame in the editor.
void Next(std::function<void()> watch) {
    // The closure outlives this call here, so it must own all it uses; that is why the chain
    // captures copies and not references.
    if (App::Platform().IsEditor()) {
        Async::Update(std::move(watch));
        return;
    }
    watch();
}

}  // namespace

AdvertisementUnitBanner AdvertisementProposal::Banner::Empty(const TypesInfo& types) { return {types.Info(), {}, {}, {}}; }

AdvertisementUnitBanner AdvertisementProposal::Banner::Unit(const TypesInfo& types) {
    // Permission is not asked for banners, so Allow is true for every unit built here, and only
    // Exist tells whether there is something to show.
    return {types.Info(), [types] { return AdvertisementManager::ExistsBanner(types); },
            [types](const std::string& placement) { AdvertisementManager::ShowBanner(types, placement); },
            [types](const std::string& placement) { AdvertisementManager::HideBanner(types, placement); }};
}

AdvertisementUnitInter AdvertisementProposal::Inter::Empty(const TypesInfo& types) { return {types.Info(), {}, {}}; }

AdvertisementUnitInter AdvertisementProposal::Inter::Empty(const TypesInfo& types, bool allow) {
    // The answer is dropped: the unit is inert either way, and the flag only decides whether the
    // manager is asked about these types.
    if (allow) AdvertisementManager::AllowInter(types);
    return Empty(types);
}

AdvertisementUnitInter AdvertisementProposal::Inter::Unit(const TypesInfo& types) {
    if (!AdvertisementManager::AllowInter(types)) return Empty(types);
    return {types.Info(), [types] { return AdvertisementManager::ExistsInter(types); },
            [types](const std::string& placement, AdvertisementConst::InterResult callback) {
                AdvertisementManager::WatchInter(types, placement, std::move(callback));
            }};
}

AdvertisementUnitInter AdvertisementProposal::InterExtraInter::Unit(const TypesInfo& typesDefault, const TypesInfo& typesExtra) {
    const std::string info = Chain({&typesDefault, &typesExtra});
    // Both lists must be allowed, or the whole chain is inert and keeps only its joined text. A
    // refused default list means the extra one is not asked at all.
    if (!AdvertisementManager::AllowInter(typesDefault) || !AdvertisementManager::AllowInter(typesExtra))
        return {info, {}, {}};
    return {info,
            [typesDefault, typesExtra] {
                // One list is enough here, unlike the permission check above, since the watch
                // below goes on to the second list even when the first shows nothing.
                return AdvertisementManager::ExistsInter(typesDefault) || AdvertisementManager::ExistsInter(typesExtra);
            },
            [typesDefault, typesExtra](const std::string& placement, AdvertisementConst::InterResult result) {
                // The extra list is watched whatever inter1 says, so two ads can run in a row;
                // inter1 is only kept for the final answer.
                AdvertisementManager::WatchInter(typesDefault, placement, [typesExtra, placement, result](bool inter1) {
                    Next([typesExtra, placement, result, inter1] {
                        AdvertisementManager::WatchInter(typesExtra, placement, [result, inter1](bool inter2) {
                            // One ad shown out of two counts as success: inter1 true and inter2
                            // false still reports true.
                            if (result) result(inter1 || inter2);
                        });
                    });
                });
            }};
}

AdvertisementUnitReward AdvertisementProposal::Reward::Empty(const TypesInfo& types) { return {types.Info(), {}, {}}; }

AdvertisementUnitReward AdvertisementProposal::Reward::Empty(const TypesInfo& types, bool allow) {
    if (allow) AdvertisementManager::AllowReward(types);
    return Empty(types);
}

AdvertisementUnitReward AdvertisementProposal::Reward::Unit(const TypesInfo& types) {
    if (!AdvertisementManager::AllowReward(types)) return Empty(types);
    return {types.Info(), [types] { return AdvertisementManager::ExistsReward(types); },
            [types](const std::string& placement, AdvertisementConst::RewardResult callback) {
                AdvertisementManager::WatchReward(types, placement, std::move(callback));
            }};
}

AdvertisementUnitReward AdvertisementProposal::RewardExtraInters::Unit(const TypesInfo& typesReward,
                                                                       const TypesInfo& typesInterDefault,
                                                                       const TypesInfo& typesInterExtra) {
    const std::string info = Chain({&typesReward, &typesInterDefault, &typesInterExtra});
    // A single refused list makes the unit inert, even when the rewarded list itself is allowed.
    if (!AdvertisementManager::AllowReward(typesReward) || !AdvertisementManager::AllowInter(typesInterDefault) ||
        !AdvertisementManager::AllowInter(typesInterExtra))
        return {info, {}, {}};
    return {info,
            [typesReward, typesInterDefault, typesInterExtra] {
                return AdvertisementManager::ExistsReward(typesReward) || AdvertisementManager::ExistsInter(typesInterDefault) ||
                       AdvertisementManager::ExistsInter(typesInterExtra);
            },
            [typesReward, typesInterDefault, typesInterExtra](const std::string& placement,
                                                              AdvertisementConst::RewardResult result) {
                AdvertisementManager::WatchReward(typesReward, placement, [=](bool shown, bool status) {
                    // Only a rewarded ad that was not shown leads to the interstitials. One that
                    // was shown but gave status false ends the chain with (true, false), so the
                    // player gets no second chance through the fallback.
                    if (shown) {
                        if (result) result(true, status);
                        return;
                    }
                    AdvertisementManager::WatchInter(typesInterDefault, placement, [=](bool inter1) {
                        AdvertisementManager::WatchInter(typesInterExtra, placement, [=](bool inter2) {
                            // Interstitials have no reward status of their own, so one shown ad
                            // stands for both flags: inter1 false and inter2 true report (true,
                            // true), and two misses report (false, false).
                            const bool r = inter1 || inter2;
                            if (result) result(r, r);
                        });
                    });
                });
            }};
}

}  // namespace Quorvik::Engine
