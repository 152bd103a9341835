/*
 * Keeps one atomic count for the process, raised by each living Mark and read by Busy without a
 * lock.
 */
#include "Vantor/Async/Workers.h"

#include <atomic>

namespace Vantor {
namespace {

std::atomic<int32_t>& Count() {
    static std::atomic<int32_t> count{0};
    return count;
}

}  // namespace

Workers::Mark::Mark() { ++Count(); }
Workers::Mark::~Mark() { --Count(); }
int32_t Workers::Busy() { return Count().load(); }

}  // namespace Vantor
