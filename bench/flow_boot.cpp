// A headless boot to the lobby arrival: the program boots offline on the virtual clock, the
// game launches and the flow controller signs in, prepares a profile whose tutorial is passed
// and welcomes the player into the lobby. The time runs from the boot to the game-launch event
// the welcome sends once the lobby has taken over from the transit layer. Reference: 300 ms.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "App/Trevalo/Options.h"
#include "App/Trevalo/Program.h"
#include "App/Trevalo/Scenes.h"
#include "Assets/Scripts/Analytics/AnalyticsManager.h"
#include "Assets/Scripts/GUI/GUIScreenMap.h"
#include "Assets/Scripts/Profile/ProfileStatistics.h"
#include "Runtime/Engine/GUI/GUIScreen.h"
#include "Runtime/Engine/Profile/ProfileManager.h"
#include "Vantor/Core/SceneManager.h"
#include "Vantor/Debug/Debug.h"
#include "Vantor/Frame/Player.h"
#include "Vantor/Frame/VirtualClock.h"
#include "Vantor/Web/FakeWebTransport.h"
#include "Vantor/Web/WebTransport.h"
#include "bench/LobbyBoot.h"
#include "bench/Reference.h"

namespace {

constexpr double ReferenceMs = 300.0;

// One boot; the milliseconds it took, or a negative value when the lobby was never reached.
double BootOnce(const std::filesystem::path& data) {
    int launches = 0;
    Vantor::EventHandle launched;
    const auto elapsed = BenchLobby::Boot(
        data, 0, [&launches] { return launches > 0 && Quorvik::Engine::GUIScreen::Active<GUIScreenMap>(); },
        [&] {
            launched = Quorvik::Engine::EventGlobal::OnSend.Add([&launches](const Quorvik::Engine::EventData& event) {
                if (event.Name() == ::AnalyticsManager::EventGameLaunch) ++launches;
            });
        });
    Quorvik::Engine::EventGlobal::OnSend.Remove(launched);
    BenchLobby::Shutdown(data);
    return elapsed.value_or(-1.0);
}

void BM_BootToLobbyArrival(benchmark::State& state) {
    const auto data = std::filesystem::temp_directory_path() / ("trevalo-bench-boot-" + std::to_string(::getpid()));
    double total = 0.0;
    int64_t runs = 0;
    for (auto _ : state) {
        const double ms = BootOnce(data);
        if (ms < 0) {
            state.SkipWithError("the lobby arrival was not reached");
            return;
        }
        state.SetIterationTime(ms / 1000.0);
        total += ms;
        ++runs;
    }
    const double mean = runs ? total / static_cast<double>(runs) : 0.0;
    state.counters["ms"] = mean;
    state.counters["ratio_to_300ms"] = mean / ReferenceMs;
    state.counters["reference_ms"] = BenchReference::Note("boot to the lobby arrival", mean, "ms");
    std::printf("boot to the lobby arrival: %.1f ms, %.3f of the 300 ms reference\n", mean, mean / ReferenceMs);
}

BENCHMARK(BM_BootToLobbyArrival)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
