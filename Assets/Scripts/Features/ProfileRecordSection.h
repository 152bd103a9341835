#pragma once

#include <memory>

#include "Runtime/Engine/Profile/ProfileSegment.h"

// A live-feature section before its feature is built: it keeps the record it was read from and
// writes it back unchanged, so nothing saved is lost meanwhile.
template <typename TData>
class ProfileRecordSection : public Quorvik::Engine::ProfileSegment {
public:
    std::shared_ptr<TData> ToData() const { return record; }

    std::shared_ptr<TData> record;

protected:
    template <typename TSection>
    static std::shared_ptr<TSection> Keep(const std::shared_ptr<TData>& data) {
        auto section = std::make_shared<TSection>();
        section->record = data;
        return section;
    }
};
