/*
 * Joins the season table to the saved seasons and answers which season is open, may be opened or
 * may be closed. New builds one season per non-null row, and ToData writes those back followed by
 * the saved entries that matched no row. Load and Update reach the open season through Season,
 * which also keeps the remembered pointer that CloseSeason clears. OpenSeason and CloseSeason
 * check that the season belongs to this list before they ask anything else of it.
 */
#include "Assets/Scripts/Features/ProfileSeasons.h"

#include <algorithm>

#include "Assets/Scripts/Features/SeasonsSettings.h"
#include "Runtime/Engine/Profile/ProfileUser.h"

using namespace Quorvik::Engine;

std::shared_ptr<ProfileSeasons> ProfileSeasons::New(StackLog&, const std::shared_ptr<DataSeasons>& data) {
    auto section = std::make_shared<ProfileSeasons>();
    const bool saved = data && data->IsValid();
    // Marks the saved entries a row has taken, so the second pass below looks only at the rest.
    std::vector<bool> used(saved ? data->passedEvents.size() : 0, false);
    for (const auto& setup : SeasonsSettings::SeasonsSetups()) {
        if (!setup) continue;
        const DataSeasonEvent* entry = nullptr;
        for (std::size_t i = 0; saved && i < data->passedEvents.size(); ++i) {
            const auto& at = data->passedEvents[i];
            if (!at || at->identifier != setup->Identifier()) continue;
            entry = at.get();
            used[i] = true;
            break;
        }
        section->items.push_back(std::make_shared<ProfileSeason>(setup, entry));
    }
    // A row dropped for a while loses nothing: its season comes back as it was.
    for (std::size_t i = 0; saved && i < data->passedEvents.size(); ++i) {
        const auto& at = data->passedEvents[i];
        if (!at || used[i]) continue;
        // A repeated entry of a known season is dropped here, as the first one already feeds the
        // item. With one row A and saved A, B, A, the first A loads, B is kept as unknown and the
        // last A goes.
        const bool duplicate = std::any_of(section->items.begin(), section->items.end(),
                                           [&](const auto& item) { return item->Identifier() == at->identifier; });
        if (!duplicate) section->unknown.push_back(at);
    }
    return section;
}

std::shared_ptr<DataSeasons> ProfileSeasons::ToData() const {
    DataList<DataSeasonEvent> list;
    for (const auto& item : items) list.push_back(item->ToData());
    for (const auto& kept : unknown) list.push_back(kept);
    // The legacy monthly list is never carried on.
    return std::make_shared<DataSeasons>(DataList<DataSeasonChallenges>{}, std::move(list));
}

void ProfileSeasons::Load(Callback callback) {
    ProfileSegment::Load(std::move(callback));
    // Closed seasons get the user too; only the open one is loaded.
    for (const auto& item : items) item->user = User();
    ProfileSeason* open = nullptr;
    if (Season(open)) open->Load(User());
}

void ProfileSeasons::Update(ProfileUser<void>* profile, TimeSpan date, TimeSpan delta, bool offline) {
    ProfileSegment::Update(profile, date, delta, offline);
    ProfileSeason* open = nullptr;
    if (Season(open)) open->Update(profile ? profile : User(), date, delta);
}

bool ProfileSeasons::Owns(const ProfileSeason* target) const {
    return target != nullptr && std::any_of(items.begin(), items.end(), [&](const auto& item) { return item.get() == target; });
}

bool ProfileSeasons::TrySeason(const std::string& identifier, ProfileSeason*& found) const {
    found = nullptr;
    for (const auto& item : items)
        if (item->Identifier() == identifier) {
            found = item.get();
            return true;
        }
    return false;
}

bool ProfileSeasons::Season(ProfileSeason*& found) const {
    // Owns compares addresses only, so it has to come before IsOpen: a pointer that is no longer
    // in the list is then never dereferenced.
    if (season != nullptr && Owns(season) && season->IsOpen()) {
        found = season;
        return true;
    }
    season = nullptr;
    for (const auto& item : items)
        if (item->IsOpen()) {
            season = item.get();
            break;
        }
    found = season;
    return found != nullptr;
}

bool ProfileSeasons::IsVehicleReceived(VehicleType type) const {
    return std::any_of(items.begin(), items.end(), [&](const auto& item) { return item->IsVehicleRewardClaimed(type); });
}

// Searches from the last row, and the first running season met decides alone. If a later one
// offers another vehicle, the answer is false even when an earlier one offers this type.
bool ProfileSeasons::IsVehicleSeasonActive(VehicleType type) const {
    for (auto at = items.rbegin(); at != items.rend(); ++at)
        if ((*at)->IsOpen() && (*at)->IsAvailable() && !(*at)->IsWin() && !(*at)->IsBoardClaimed())
            return (*at)->TypeVehicle() == type;
    return false;
}

// A season without goals has a target of 0, so the base IsWin holds from the start and it is
// passed over here.
bool ProfileSeasons::TryAvailableOpenSeason(ProfileSeason*& found) const {
    found = nullptr;
    for (const auto& item : items)
        if (item->IsAvailable() && !item->IsWin() && !item->IsBoardClaimed()) {
            found = item.get();
            return true;
        }
    return false;
}

bool ProfileSeasons::AvailableOpenSeason(const ProfileSeason* target) const {
    return target != nullptr && !target->IsOpen() && target->IsAvailable() && !target->IsBoardClaimed();
}

bool ProfileSeasons::AvailableCloseSeason(const ProfileSeason* target) const {
    return target != nullptr && target->IsOpen() && (!target->IsAvailable() || target->IsWin());
}

bool ProfileSeasons::OpenSeason(ProfileSeason* target) {
    if (!Owns(target) || !AvailableOpenSeason(target)) return false;
    target->Open(User());
    return true;
}

void ProfileSeasons::CloseSeason(ProfileSeason* target) {
    if (!Owns(target) || !AvailableCloseSeason(target)) return;
    target->Close();
    // Forgets the closed season, so the next lookup searches the list again and may find another
    // open one.
    season = nullptr;
}

bool ProfileSeasons::UpdateActiveProgress(int32_t points) {
    ProfileSeason* open = nullptr;
    return Season(open) && open->UpdateProgress(points);
}
