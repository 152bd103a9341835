#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Assets/Scripts/Board/Kinds/LevelType.h"
#include "Assets/Scripts/Profile/DataTrevalo.h"
#include "Runtime/Engine/Profile/ProfileUser.h"
#include "Runtime/Engine/Values/TimeSpan.h"

// The game's profile root: the player's whole saved state as sixteen sections in a fixed order.
// A section whose record does not read starts from its defaults and the load is logged, so the
// stored text is backed up; only a root whose own keys do not read is damaged and replaced.
class ProfileTrevalo : public Quorvik::Engine::ProfileUser<DataTrevalo> {
public:
    using Callback = std::function<void()>;
    using Quorvik::Engine::ProfileUser<DataTrevalo>::Init;

    // A new player: the running app version, now, and the first level of the default range.
    void Init(const std::string& uid, const std::string& uname) override;
    void Init(const std::string& uid, const std::string& name, const std::string& version,
              Quorvik::Engine::TimeSpan span, int32_t progress);
    void FromData(const std::shared_ptr<DataTrevalo>& data) override;
    std::shared_ptr<DataTrevalo> ToData() const override;

    void Current(LevelType type, int32_t current, const Callback& callback);
    void Victory(const Callback& callback);
    void Restart(bool clear, const Callback& callback);
    void NextStage(const Callback& callback);

protected:
    // ToData's text, its root written in place over the records the sections hold live.
    void ToText(Quorvik::Engine::JsonTextWriter& out) const override;

private:
    // The root over each section's record: the statistics and the record sections give theirs
    // as they live, the others make theirs from their state. Invalid while a section is missing.
    DataTrevalo Records() const;
};
