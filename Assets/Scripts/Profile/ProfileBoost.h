#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Assets/Scripts/Profile/Settings/BoostType.h"
#include "Assets/Scripts/Profile/DataTrevalo.h"
#include "Assets/Scripts/Profile/Settings/StoreSettings.h"
#include "Runtime/Engine/Profile/ProfileItem.h"
#include "Runtime/Engine/Values/TimeTable.h"
#include "Vantor/Events/Event.h"

// A timed advantage of the store that runs down in real time, online and offline: it runs while
// its timer's pass is below the interval. An idle boost holds the zero timer.
class ProfileBoost : public Quorvik::Engine::ProfileItem {
public:
    using TimeSpan = Quorvik::Engine::TimeSpan;
    using TimeTable = Quorvik::Engine::TimeTable;

    static inline Vantor::Event<ProfileBoost*> OnActivate;
    static inline Vantor::Event<ProfileBoost*> OnUpdate;
    static inline Vantor::Event<ProfileBoost*> OnDeactivate;

    // The longest time a boost of the type can hold: every authored grant of it added up.
    using Longest = std::function<TimeSpan(BoostType)>;

    // One boost per setup row, each with the first saved timer of its type; a saved time left
    // over `longest` of its type is cut to it, with a warning.
    static std::vector<std::shared_ptr<ProfileBoost>> New(const std::vector<StoreSettings::SetupBoost>& settings,
                                                          const DataList<DataBoost>& data, const Longest& longest = nullptr);
    ProfileBoost(StoreSettings::SetupBoost setup, TimeTable timer);

    BoostType Type() const { return type; }
    TimeTable Timer() const { return timer; }
    float Value() const { return setup.value; }
    bool IsActive() const { return timer.Pass() < timer.Interval(); }

    void Update(TimeSpan date, TimeSpan delta, bool offline);
    void Append(TimeSpan span);
    void Activate(TimeSpan span);
    void Deactivate();
    std::shared_ptr<DataBoost> ToData() const;

    BoostType type{};
    TimeTable timer;
    StoreSettings::SetupBoost setup;
};
