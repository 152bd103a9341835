#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Runtime/Engine/Collections/CastCollection.h"
#include "Runtime/Engine/Profile/ProfileItem.h"
#include "Runtime/Engine/Profile/ProfileProgress.h"
#include "Runtime/Engine/Values/TimeSpan.h"

namespace Quorvik::Engine {

template <typename TData>
class ProfileUser;
template <>
class ProfileUser<void>;

// The base of every section of a profile: its items with views by type, and its owner.
class ProfileSegment {
public:
    using Callback = std::function<void(bool ok)>;

    virtual ~ProfileSegment() = default;

    CastCollection<ProfileItem> items;
    ProfileUser<void>* user = nullptr;

    virtual void Load(Callback callback);
    // `date` is now as a span since the Unix epoch; `offline` marks time applied outside play.
    virtual void Update(ProfileUser<void>* profile, TimeSpan date, TimeSpan delta, bool offline);
    virtual void Unload(Callback callback);
    virtual void Progress(ProfileUser<void>* profile, std::vector<ProfileProgress>& progress, TimeSpan delta,
                          bool offline);

    ProfileUser<void>* User() const { return user; }
    template <typename T>
    bool TryUser(T*& value) const;

    template <typename T>
    const std::vector<std::shared_ptr<T>>& Items() const {
        return items.Items<T>();
    }
    template <typename T>
    void AppendItems(const std::vector<std::shared_ptr<T>>& list) {
        std::vector<std::shared_ptr<ProfileItem>> added;
        added.reserve(list.size());
        for (const auto& item : list) {
            if (!item) continue;
            item->segment = this;
            added.push_back(item);
        }
        items = items.Append(added);
    }
    template <typename T, size_t N>
    void AppendItems(const std::shared_ptr<T> (&array)[N]) {
        AppendItems<T>(std::vector<std::shared_ptr<T>>(std::begin(array), std::end(array)));
    }
    template <typename T>
    void ClearItems() {
        items = items.template Clear<T>([](const std::shared_ptr<T>& item) { item->segment = nullptr; });
    }
    template <typename T>
    void ReplaceItems(const std::vector<std::shared_ptr<T>>& list) {
        ClearItems<T>();
        AppendItems<T>(list);
    }

protected:
    // "Check logic loading profiles …" when the caller is not the owner.
    bool CheckOwner(const ProfileUser<void>* profile) const;
};

}  // namespace Quorvik::Engine
