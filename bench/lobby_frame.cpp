// One frame of the lobby with the whole interface a played profile shows: the game boots offline on
// the virtual clock with a prepared profile past the tutorial at level 20 (every feature unlocked),
// reaches the lobby, settles, and then plays frames. Its reference is nlohmann-json reading the
// JSON benchmark's document in the same process. Target: under 200 microseconds a frame scaled to
// a machine where that read takes 12.6 ms, so that a phone ten to twenty times slower still keeps
// most of its 16.7 ms frame for drawing.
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
#include "Assets/Scripts/GUI/GUIScreenMap.h"
#include "Assets/Scripts/Profile/ProfileStatistics.h"
#include "Runtime/Engine/GUI/GUIScreen.h"
#include "Runtime/Engine/Profile/ProfileManager.h"
#include "Vantor/Core/Object.h"
#include "Vantor/Core/SceneManager.h"
#include "Vantor/Debug/Debug.h"
#include "Vantor/Frame/Player.h"
#include "Vantor/Frame/VirtualClock.h"
#include "Vantor/Web/FakeWebTransport.h"
#include "Vantor/Web/WebTransport.h"
#include "bench/LobbyBoot.h"
#include "bench/Reference.h"

namespace {

constexpr double TargetMicroseconds = 200.0;
constexpr int Level = 20;
// Frames after the arrival before measuring: the lobby's entrance animations end.
constexpr int SettleFrames = 600;

bool Boot(const std::filesystem::path& data) {
    const bool reached = BenchLobby::Boot(data, Level, [] { return Quorvik::Engine::GUIScreen::Active<GUIScreenMap>(); }).has_value();
    if (reached) Vantor::Player::Step(SettleFrames);
    return reached && !Vantor::Player::stopped() && Quorvik::Engine::GUIScreen::Active<GUIScreenMap>();
}

void BM_LobbyFrame(benchmark::State& state) {
    const auto data = std::filesystem::temp_directory_path() / ("trevalo-bench-lobby-" + std::to_string(::getpid()));
    if (!Boot(data)) {
        state.SkipWithError("the lobby was not reached");
        BenchLobby::Shutdown(data);
        return;
    }
    const std::size_t objects = Vantor::Object::LiveCount();
    const auto begin = std::chrono::steady_clock::now();
    for (auto _ : state) Vantor::Player::Step(1);
    const double elapsed = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count();
    const double frame = elapsed / static_cast<double>(state.iterations());
    if (Vantor::Player::stopped() || !Quorvik::Engine::GUIScreen::Active<GUIScreenMap>())
        state.SkipWithError("the lobby was left while measured");
    BenchLobby::Shutdown(data);
    const double reference = BenchReference::Note("lobby frame", frame, "us");
    const double scaled = reference > 0 ? frame * BenchReference::IdleReadMs / reference : 0.0;
    state.counters["frame_us"] = frame;
    state.counters["objects"] = static_cast<double>(objects);
    state.counters["reference_ms"] = reference;
    state.counters["scaled_us"] = scaled;
    state.counters["ratio_to_target"] = scaled / TargetMicroseconds;
    std::printf("lobby frame at level %d, %zu objects: %.1f us, %.3f of the %.0f us target scaled to the reference\n", Level,
                objects, frame, scaled / TargetMicroseconds, TargetMicroseconds);
}
BENCHMARK(BM_LobbyFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);

}  // namespace
