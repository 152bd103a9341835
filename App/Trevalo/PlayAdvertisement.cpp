#include "App/Trevalo/PlayAdvertisement.h"

#include "App/Trevalo/PlayVerbs.h"
#include "App/Trevalo/Scenes.h"
#include "Vantor/Core/SceneObject.h"

#include <type_traits>
#include <utility>

#include "Assets/Scripts/Profile/ProfileManager.h"
#include "Assets/Scripts/Profile/ProfileStatistics.h"
#include "Runtime/Engine/Advertisement/AdvertisementUnit.h"

namespace Trevalo {
namespace {

using Format = Vantor::AdNetworkFake::Format;

// The unit type names the game requests, one network unit per kind.
const std::vector<std::string> RewardTypes{"reward_default", "reward_days_0", "reward_days_1", "reward_days_2",
                                           "reward_postbid"};
const std::vector<std::string> InterTypes{"inter_default", "inter_days_0", "inter_days_1", "inter_days_2",
                                          "inter_postbid", "inter_first"};
const std::vector<std::string> ExtraTypes{"inter_extra"};
const std::vector<std::string> BannerTypes{"banner_default"};

}  // namespace

AdvertisementNetwork::AdvertisementNetwork() : network(std::make_unique<Vantor::AdNetworkFake>()) {
    network->AddUnit(Format::Reward, RewardTypes);
    network->AddUnit(Format::Interstitial, InterTypes);
    network->AddUnit(Format::Interstitial, ExtraTypes);
    network->AddUnit(Format::Banner, BannerTypes);
    for (const auto* list : {&RewardTypes, &InterTypes, &ExtraTypes, &BannerTypes})
        for (const auto& type : *list) {
            // Every unit may load from the start, without the game first asking for it.
            network->SetAllow(type, true);
            network->SetLoaded(type, true);
        }
}

template <typename Descriptor>
void AdvertisementNetwork::Describe(Descriptor& descriptor, const std::vector<std::string>& served, AdFormat format) {
    Vantor::AdNetworkFake* fake = network.get();
    descriptor.types = [served] { return TypesInfo(served); };
    descriptor.info = [format](const TypesInfo& types) {
        UnitInfo info;
        info.system = "AdNetworkFake";
        info.format = format;
        info.adType = types.Info();
        return info;
    };
    descriptor.exist = [fake](const TypesInfo& types) { return fake->Loaded(types.Values()); };
    if constexpr (!std::is_same_v<Descriptor, BannerInfo>) {
        descriptor.allowGet = [fake](const TypesInfo& types) { return fake->Allow(types.Values()); };
        descriptor.allowSet = [fake](const TypesInfo& types, bool allow) { fake->Want(types.Values(), allow); };
    }
}

std::vector<AdvertisementNetwork::BannerInfo> AdvertisementNetwork::ProcessBanner() {
    BannerInfo banner;
    Describe(banner, BannerTypes, AdFormat::Banner);
    Vantor::AdNetworkFake* fake = network.get();
    banner.active = [fake](const TypesInfo& types, const std::string& placement, bool state) {
        fake->Banner(types.Values(), placement, state);
    };
    return {banner};
}

std::vector<AdvertisementNetwork::InterInfo> AdvertisementNetwork::ProcessInter() {
    std::vector<InterInfo> list;
    Vantor::AdNetworkFake* fake = network.get();
    for (const auto* served : {&InterTypes, &ExtraTypes}) {
        InterInfo inter;
        Describe(inter, *served, AdFormat::Interstitial);
        // The next ad is loaded as soon as one ends.
        inter.watch = [fake, served](const TypesInfo& types, const std::string& placement, InterResult done) {
            fake->Watch(types.Values(), placement, [fake, served, done, info = types.Info()](bool shown, bool) {
                for (const auto& type : *served) fake->SetLoaded(type, true);
                if (std::ostream* out = PlayAdvertisement::Out())
                    *out << "Interstitial <" << info << "> " << (shown ? "shown" : "not shown") << "\n";
                if (done) done(shown);
            });
        };
        list.push_back(inter);
    }
    return list;
}

std::vector<AdvertisementNetwork::RewardInfo> AdvertisementNetwork::ProcessReward() {
    RewardInfo reward;
    Describe(reward, RewardTypes, AdFormat::Reward);
    Vantor::AdNetworkFake* fake = network.get();
    reward.watch = [fake](const TypesInfo& types, const std::string& placement, RewardResult done) {
        fake->Watch(types.Values(), placement, [fake, done, info = types.Info()](bool shown, bool status) {
            for (const auto& type : RewardTypes) fake->SetLoaded(type, true);
            if (std::ostream* out = PlayAdvertisement::Out())
                *out << "Rewarded <" << info << "> " << (shown ? "shown" : "not shown") << "\n";
            if (done) done(shown, status);
        });
    };
    return {reward};
}

void PlayAdvertisement::Register() {
    Scenes::AddManagers([](Vantor::Transform* managers) {
        Vantor::SceneObject::Create("AdvertisementManager", managers)->AddComponent<AdvertisementNetwork>();
    });
    // The network may stop loading ads, as a phone without a connection does.
    PlayVerbs::Add("ads", "ads none|loaded", [](const std::vector<std::string>& args, PlayVerbs::Context& context) {
        const std::string state = args.size() == 2 ? args[1] : "";
        Vantor::SceneObject* object = Vantor::SceneObject::Find("AdvertisementManager");
        auto* ads = object != nullptr ? object->GetComponent<AdvertisementNetwork>() : nullptr;
        if (state != "none" && state != "loaded") {
            context.out << "Ads needs none or loaded\n";
            return;
        }
        if (ads == nullptr) {
            context.out << "No ad network in the game\n";
            return;
        }
        for (const auto* list : {&RewardTypes, &InterTypes, &ExtraTypes, &BannerTypes})
            for (const auto& type : *list) ads->Network().SetLoaded(type, state == "loaded");
        context.frames(1);
        context.out << (state == "loaded" ? "Ads load again\n" : "No ad loads\n");
    });
}

std::ostream*& PlayAdvertisement::Out() {
    static std::ostream* out = nullptr;
    return out;
}

}  // namespace Trevalo
