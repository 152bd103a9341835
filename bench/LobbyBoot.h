// The headless boot to the lobby that the lobby benchmarks share: from an empty data folder, with
// a prepared profile that has passed the tutorial, so the welcome goes to the lobby.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "App/Trevalo/Options.h"
#include "App/Trevalo/Program.h"
#include "App/Trevalo/Scenes.h"
#include "Assets/Scripts/Profile/ProfileStatistics.h"
#include "Runtime/Engine/Profile/ProfileManager.h"
#include "Vantor/Core/SceneManager.h"
#include "Vantor/Debug/Debug.h"
#include "Vantor/Frame/Player.h"
#include "Vantor/Frame/VirtualClock.h"
#include "Vantor/Web/FakeWebTransport.h"
#include "Vantor/Web/WebTransport.h"

namespace BenchLobby {

constexpr int MaxFrames = 3600;

// Boots and steps frames until `arrived` holds; the milliseconds from the program's boot to then,
// or nothing when it never held. `level` above 0 is the prepared profile's progression;
// `beforeBoot` runs on the fresh player, before the program boots.
inline std::optional<double> Boot(const std::filesystem::path& data, int level, const std::function<bool()>& arrived,
                                  const std::function<void()>& beforeBoot = {}) {
    std::filesystem::remove_all(data);
    Vantor::WebTransport::Set(std::make_shared<Vantor::FakeWebTransport>());
    Vantor::Debug::SetConsoleWriter([](const std::string&) {});
    Vantor::Player::Reset();
    if (beforeBoot) beforeBoot();
    auto prepared = Quorvik::Engine::ProfileManager::OnPrepareUser().Add([level](Quorvik::Engine::ProfileUser<>* user) {
        if (auto* statistics = user ? user->Segment<ProfileStatistics>() : nullptr) {
            statistics->TutorialPass(true);
            if (level > 0) statistics->LevelsProgression(level);
        }
    });
    Trevalo::Options options;
    options.data = data.string();
    const auto start = std::chrono::steady_clock::now();
    Trevalo::Program::Boot(options, std::make_shared<Vantor::VirtualClock>(1.0 / 60.0));
    Vantor::SceneManager::LoadScene(Trevalo::Scenes::Logo);
    bool reached = false;
    for (int frame = 0; frame < MaxFrames && !reached && !Vantor::Player::stopped(); ++frame) {
        Vantor::Player::Step(1);
        reached = arrived();
    }
    const double elapsed = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    Quorvik::Engine::ProfileManager::OnPrepareUser().Remove(prepared);
    if (!reached) return std::nullopt;
    return elapsed;
}

inline void Shutdown(const std::filesystem::path& data) {
    Vantor::Player::Quit(0);
    Trevalo::Program::Shutdown(0);
    Vantor::Player::Reset();
    Vantor::Debug::SetConsoleWriter(nullptr);
    Vantor::WebTransport::Set(nullptr);
    std::filesystem::remove_all(data);
}

}  // namespace BenchLobby
