// A "garage" announcement with its group refresh, then every badge id answered, on the booted
// game's profile with 200 garage vehicles and 50 avatars and no flag changing: each vehicle was
// seen while out of reach and waits, so the refresh reads both of its flags and keeps them; no
// vehicle or avatar carries a mark, so the garage and avatar badges scan their whole lists.
// Reference: 500 microseconds.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "App/Trevalo/Options.h"
#include "App/Trevalo/Program.h"
#include "App/Trevalo/Scenes.h"
#include "Assets/Scripts/Features/NotificationsManager.h"
#include "Assets/Scripts/GUI/GUIScreenMap.h"
#include "Assets/Scripts/Profile/ProfileGarage.h"
#include "Assets/Scripts/Profile/Manager/ProfileManager.h"
#include "Assets/Scripts/Profile/ProfilePlayer.h"
#include "Assets/Scripts/Profile/ProfileStatistics.h"
#include "Runtime/Engine/GUI/GUIScreen.h"
#include "Runtime/Engine/Helpers/PlayerPrefsUtils.h"
#include "Runtime/Engine/Profile/Manager/ProfileManager.h"
#include "Runtime/Engine/Values/EnumUtils.h"
#include "Vantor/Core/SceneManager.h"
#include "Vantor/Debug/Debug.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/Frame/VirtualClock.h"
#include "Vantor/Web/FakeWebTransport.h"
#include "Vantor/Web/WebTransport.h"
#include "bench/LobbyBoot.h"

namespace {

// Boots the lobby once, swaps the profile's garage and avatar lists for locked rows, then times an
// announcement plus a query of every badge id as one unit. Boot must succeed before Fill runs,
// because Fill writes into the profile segments of the booted game and the loop needs its running
// badge manager. After the clock stops, two checks turn the result into an error if the flags or
// badges no longer match what Fill set up. Both ways out of the benchmark shut the lobby down with
// the same data folder.
constexpr double ReferenceMicroseconds = 500.0;
constexpr int Vehicles = 200;
constexpr int Avatars = 50;

// The condition needs both the map screen and a running badge manager, since the benchmark
// dereferences that manager. The elapsed time is dropped; only whether the lobby was reached
// counts.
bool Boot(const std::filesystem::path& data) {
    return BenchLobby::Boot(data, 0, [] {
               return Quorvik::Engine::GUIScreen::Active<GUIScreenMap>() && NotificationsManager::Running() != nullptr;
           }).has_value();
}

// Vehicles out of reach (an unreached level), seen and waiting; closed avatars with a condition.
bool Fill() {
    // Both segments are checked before anything is written, so a false result leaves lists and
    // flags untouched.
    auto* garage = ::ProfileManager::Segment<ProfileGarage>();
    auto* player = ::ProfileManager::Segment<ProfilePlayer>();
    if (garage == nullptr || player == nullptr) return false;
    const auto& names = Quorvik::Engine::EnumNames<VehicleType>::Members;
    const int kinds = static_cast<int>(std::size(names));
    ProfileGarage::VehicleList vehicles;
    for (int i = 0; i < Vehicles; ++i) {
        GarageSettings::Vehicle row;
        // The index wraps, so types repeat once i passes the number of enum names: with 7 names,
        // vehicle 9 would take names[2]. The list of names must not be empty, or the remainder
        // divides by zero.
        row.type = names[i % kinds].value;
        row.conditionType = AccessCondition::Progress;
        row.conditionValue = "100000";
        row.costType = MoneyType::Coins;
        row.costValue = 100;
        vehicles.push_back(ProfileGarageVehicle::New(row, false, false));
        // Flags are keyed by type name, not by vehicle, so vehicles of one type share a pair.
        // Repeated writes store the same values and change nothing.
        const std::string key = Quorvik::Engine::EnumUtils::Name(row.type);
        Quorvik::Engine::PlayerPrefsUtils::SetBool(NotificationsManager::PrefsSeen + key, true, false);
        Quorvik::Engine::PlayerPrefsUtils::SetBool(NotificationsManager::PrefsUnseenWait + key, true, false);
    }
    garage->ReplaceItems(vehicles);
    std::vector<std::shared_ptr<ProfileAvatar>> avatars;
    for (int i = 0; i < Avatars; ++i) {
        ProfileSettings::AvatarSetup setup;
        setup.identifier = "avatar_" + std::to_string(i);
        setup.conditionType = AccessCondition::Progress;
        setup.conditionValue = "100000";
        avatars.push_back(ProfileAvatar::New(setup, nullptr));
        // Set after New, so the avatar is closed whatever New made of the setup.
        avatars.back()->isOpen = false;
    }
    player->ReplaceItems(avatars);
    return true;
}

void BM_GarageAnnouncement(benchmark::State& state) {
    // The process id keeps two runs at the same time from sharing a data folder.
    const auto data = std::filesystem::temp_directory_path() / ("trevalo-bench-badges-" + std::to_string(::getpid()));
    if (!Boot(data) || !Fill()) {
        state.SkipWithError("the lobby with its badge manager was not reached");
        BenchLobby::Shutdown(data);
        return;
    }
    NotificationsManager* manager = NotificationsManager::Running();
    // The sum is handed to DoNotOptimize after the loop, so the answers count as used and the
    // queries cannot be dropped.
    int64_t lit = 0;
    const auto begin = std::chrono::steady_clock::now();
    for (auto _ : state) {
        NotificationsManager::UpdateNotification(NotificationsManager::Garage);
        for (const std::string& id : NotificationsManager::Identities()) lit += manager->HasNotification(id) ? 1 : 0;
    }
    const double elapsed = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count();
    // The mean covers one announcement and all its queries: 250,000 us over 1,000 iterations is
    // 250 us, a ratio of 0.5.
    const double each = elapsed / static_cast<double>(state.iterations());
    benchmark::DoNotOptimize(lit);
    const std::string key = Quorvik::Engine::EnumUtils::Name(VehicleType::YellowSedan);
    // One type stands for the whole list. Fill set both of its flags to true, and the second read
    // defaults to false, so a flag that was cleared or removed fails here. The reads come after
    // the elapsed time is taken and do not add to it.
    if (!NotificationsManager::SeenTempNotification(key) ||
        !Quorvik::Engine::PlayerPrefsUtils::GetBool(NotificationsManager::PrefsUnseenWait + key, false))
        state.SkipWithError("a flag changed while measured");
    if (manager->HasNotification(NotificationsManager::Garage) || manager->HasNotification(NotificationsManager::Avatar))
        state.SkipWithError("a mark was lit, so a list was not scanned whole");
    state.counters["us"] = each;
    state.counters["ratio_to_500us"] = each / ReferenceMicroseconds;
    std::printf("garage announcement and every badge answered, %d vehicles and %d avatars: %.2f us, %.3f of the %.0f us reference\n",
                Vehicles, Avatars, each, each / ReferenceMicroseconds, ReferenceMicroseconds);
    BenchLobby::Shutdown(data);
}
BENCHMARK(BM_GarageAnnouncement)->Unit(benchmark::kMicrosecond);

}  // namespace
