/*
 * Keeps the AND of votes that other objects hold and change. A change of any vote runs Recompute,
 * which stores the result and raises Changed only when it flips.
 */
#include "QX/Utilities/CompositeBool.h"

namespace QX::Utilities {

CompositeBool::~CompositeBool() {
    // A vote may outlive the composite (its owner keeps it): it must not call back into us.
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->Changed.Remove(subscriptions_[i]);
}

std::shared_ptr<ObservableBool> CompositeBool::GetDependency(bool initialValue) {
    auto vote = std::make_shared<ObservableBool>(initialValue);
    // Both lists grow together: the destructor relies on subscription i belonging to child i.
    subscriptions_.push_back(vote->Changed.Add([this] { Recompute(); }));
    children_.push_back(vote);
    Recompute();
    return vote;
}

std::shared_ptr<ObservableBool> CompositeBool::GetDependency(const void* target, bool initialValue) {
    auto it = childrenByTarget_.find(target);
    // A null target is a key like any other, so callers passing null share one vote.
    if (it != childrenByTarget_.end()) return it->second;
    auto vote = GetDependency(initialValue);
    childrenByTarget_.emplace(target, vote);
    return vote;
}

void CompositeBool::Recompute() {
    bool old = value_;
    bool now = defaultValue_;
    if (!children_.empty()) {
        now = true;
        for (const auto& child : children_) now = now && child->Value();
    }
    // Stored before the event, so subscribers already read the new result.
    value_ = now;
    if (now != old) Changed.Raise();
}

}  // namespace QX::Utilities
