#include "Runtime/Engine/Collections/ListExtension.h"

#include <mutex>
#include <random>

namespace Quorvik::Engine {

int32_t ListExtension::RandomRange(int32_t max) {
    if (max < 1) {
        return 0;
    }
    static std::mutex lock;
    static std::mt19937 generator{std::random_device{}()};
    std::lock_guard<std::mutex> guard(lock);
    return std::uniform_int_distribution<int32_t>(0, max - 1)(generator);
}

}  // namespace Quorvik::Engine
