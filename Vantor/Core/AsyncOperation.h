#pragma once

#include <functional>
#include <vector>

#include "Vantor/Frame/CustomYield.h"

namespace Vantor {

// A load or unload running over frames. Progress goes to 0.9 while loading, waits there
// while allowSceneActivation is false, and is 1 once done. A routine may co_await it.
class AsyncOperation : public CustomYield {
public:
    using Completed = std::function<void(AsyncOperation&)>;

    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation() const { return allowActivation_; }
    void SetAllowSceneActivation(bool allow) { allowActivation_ = allow; }
    int priority() const { return priority_; }
    void SetPriority(int priority) { priority_ = priority; }
    // Called once when done; at once when already done.
    void OnCompleted(Completed callback);
    bool keepWaiting() override { return !done_; }

    // The scene manager's side.
    void SetProgress(float progress) { progress_ = progress; }
    void Finish();

private:
    float progress_ = 0.0f;
    bool done_ = false;
    bool allowActivation_ = true;
    int priority_ = 0;
    std::vector<Completed> completed_;
};

}  // namespace Vantor
