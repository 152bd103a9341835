#pragma once

#include <map>
#include <memory>
#include <vector>

#include "QX/Utilities/ObservableBool.h"
#include "Vantor/Events/Event.h"

namespace QX::Utilities {

// The AND of independently owned votes; the default while nobody voted. Votes are never
// removed. Main thread only.
class CompositeBool {
public:
    explicit CompositeBool(bool defaultValue) : defaultValue_(defaultValue), value_(defaultValue) {}
    CompositeBool(const CompositeBool&) = delete;
    CompositeBool& operator=(const CompositeBool&) = delete;
    ~CompositeBool();

    // A new vote holding `initialValue`.
    std::shared_ptr<ObservableBool> GetDependency(bool initialValue);
    // The vote owned by `target`, created with `initialValue` on first request only.
    std::shared_ptr<ObservableBool> GetDependency(const void* target, bool initialValue);

    bool Value() const { return value_; }
    explicit operator bool() const { return value_; }

    Vantor::Event<> Changed;

private:
    void Recompute();

    bool defaultValue_;
    bool value_;
    std::vector<std::shared_ptr<ObservableBool>> children_;
    std::vector<Vantor::EventHandle> subscriptions_;
    std::map<const void*, std::shared_ptr<ObservableBool>> childrenByTarget_;
};

}  // namespace QX::Utilities
