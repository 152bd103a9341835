// One interface frame of the garage: a hundred cards in the screen's viewport, each with an
// unseen "new" mark, so each tests its mark's corners against the viewport and runs its timer.
// Target: under 50 microseconds a frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Scripts/Features/NotificationsManager.h"
#include "Assets/Scripts/GUI/GUIGarageVehicleItem.h"
#include "Assets/Scripts/GUI/GUIGarageViews.h"
#include "Assets/Scripts/Profile/ProfileGarage.h"
#include "Runtime/Engine/Async/Async.h"
#include "Runtime/Engine/Launcher/GUILauncher.h"
#include "Runtime/Engine/Launcher/GameLauncher.h"
#include "Vantor/Async/MainThread.h"
#include "Vantor/Core/SceneManager.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Debug/Debug.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/UI/Canvas.h"

namespace {

// Launches a small game scene whose badge manager reports a mark for every key, fills a viewport
// with cards and times the three launcher events that make up an interface frame. Launch has to
// succeed before cards are made, so that their marks have a running manager to come from. Cards
// are created, given their viewport, activated and only then bound to a vehicle. Checks before and
// after the loop confirm that the marks are present and a timer is still running, without which
// the frames would be cheaper than intended.
constexpr double TargetMicroseconds = 50.0;
constexpr int Cards = 100;

// Every vehicle carries a mark that is never seen while the frames run.
class MarkedNotifications : public NotificationsManager {
public:
    // Answers true for any key without looking at stored flags, so nothing the cards do can clear
    // a mark.
    bool HasTemporaryNotification(const std::string&) const override { return true; }
};

// Returns true only if the launch event arrived and a badge manager is running. The wait is
// limited to 600 frames, so a launch that never completes ends in false and not in an endless
// loop.
bool Launch() {
    Vantor::SceneManager::Register("Game", 0, [](Vantor::Scene) {
        auto* launcher = Vantor::SceneObject::Create("GameLauncher")->AddComponent<Quorvik::Engine::GameLauncher>();
        auto* parent = Vantor::SceneObject::Create("Managers");
        // The launcher is given the parent object under which the badge manager is created next.
        launcher->parentManagers = Vantor::Ref<Vantor::Transform>(parent->transform());
        Vantor::SceneObject::Create("NotificationsManager", parent->transform())->AddComponent<MarkedNotifications>();
    });
    bool launched = false;
    // Subscribed before the scene is loaded, so the event cannot be missed. The handler refers to
    // a local variable and must be removed before this function returns.
    auto handle = Quorvik::Engine::GameLauncher::OnGameDidLaunch().Add([&launched] { launched = true; });
    Vantor::SceneManager::LoadScene("Game");
    for (int frame = 0; frame < 600 && !launched; ++frame) Vantor::Player::Step(1);
    Quorvik::Engine::GameLauncher::OnGameDidLaunch().Remove(handle);
    return launched && NotificationsManager::Running() != nullptr;
}

void BM_GarageFrame(benchmark::State& state) {
    // Swallows log output, so console writes do not add to the measured time.
    Vantor::Debug::SetConsoleWriter([](const std::string&) {});
    Vantor::Player::Reset();
    Vantor::MainThread::Bind();
    Quorvik::Engine::Async::Reset();
    if (!Launch()) {
        state.SkipWithError("the badge manager did not run");
        Vantor::Player::Reset();
        return;
    }
    auto* root = Vantor::SceneObject::Create<Vantor::RectTransform>("Canvas");
    root->AddComponent<Vantor::Canvas>();
    auto* viewport = Vantor::SceneObject::Create<Vantor::RectTransform>("Viewport", root->transform());
    auto* view = viewport->GetComponent<Vantor::RectTransform>();
    // Far larger than the cards need, so their marks' corners fall inside and the viewport test
    // does not end the work early.
    view->SetSizeDelta({100000.0f, 100000.0f});
    std::vector<std::shared_ptr<ProfileGarageVehicle>> vehicles;
    std::vector<GUIGarageVehicleItem*> cards;
    const std::vector<VehicleType> types = {VehicleType::YellowSedan};
    for (int i = 0; i < Cards; ++i) {
        GarageSettings::Vehicle setup;
        setup.type = VehicleType::YellowSedan;
        setup.conditionType = AccessCondition::Progress;
        setup.conditionValue = "3";
        // The vector owns the vehicles while the cards receive plain pointers in Prepare, so it
        // has to stay alive for as long as the cards run.
        vehicles.push_back(ProfileGarageVehicle::New(setup, false, false));
        GUIGarageVehicleItem* card = GUIGarageViews::Card(viewport->transform(), types);
        // Seen marks only after a long stay: the timer runs through every frame measured.
        card->noticeTime = 1.0e9f;
        card->Viewport(view);
        card->sceneObject()->SetActive(true);
        cards.push_back(card);
    }
    Vantor::Player::Step(2);
    for (std::size_t i = 0; i < cards.size(); ++i) cards[i]->Prepare(vehicles[i].get());
    // All cards are checked, because one without a mark would do less work and pull the average
    // down.
    for (const GUIGarageVehicleItem* card : cards) {
        if (!card->HasNotification()) {
            state.SkipWithError("a card carries no mark");
            Vantor::Player::Reset();
            return;
        }
    }
    const auto begin = std::chrono::steady_clock::now();
    for (auto _ : state) {
        // Raised in the order update, post-update, late update, with a fixed step of 0.016 s. At
        // that step the notice time of 1e9 would take 62.5 billion frames to pass.
        Quorvik::Engine::GUILauncher::OnUpdate().Raise(0.016f, 0.016f);
        Quorvik::Engine::GUILauncher::OnPostUpdate().Raise(0.016f, 0.016f);
        Quorvik::Engine::GUILauncher::OnLateUpdate().Raise(0.016f, 0.016f);
    }
    const double elapsed =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count();
    // One frame here means all three events over all cards: 1,000 frames in 20,000 us give 20 us,
    // 0.4 of the target.
    const double frame = elapsed / static_cast<double>(state.iterations());
    // The first card stands for the rest, as all were set up alike. A stopped timer would mean the
    // loop had measured cards doing less than they should.
    if (!cards.front()->TimerRunning()) state.SkipWithError("the marks' timers did not run");
    state.counters["frame_us"] = frame;
    state.counters["target_us"] = TargetMicroseconds;
    state.counters["ratio_to_target"] = frame / TargetMicroseconds;
    std::printf("garage frame, %d cards with marks: %.2f us, %.3f of the %.0f us target\n", Cards, frame,
                frame / TargetMicroseconds, TargetMicroseconds);
    Vantor::Player::Reset();
    Vantor::Debug::SetConsoleWriter(nullptr);
}
BENCHMARK(BM_GarageFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
