/*
 * Appends render operations to one process-wide list, without locking.
 */
#include "Vantor/Render/RenderRecorder.h"

namespace Vantor {
namespace {

std::vector<RenderOperation>& Log() {
    static std::vector<RenderOperation> log;
    return log;
}

}  // namespace

void RenderRecorder::Record(RenderOperation operation) { Log().push_back(std::move(operation)); }

// Refers to the live log, so a later Record or Clear changes what the caller sees.
const std::vector<RenderOperation>& RenderRecorder::Operations() { return Log(); }

void RenderRecorder::Clear() { Log().clear(); }

}  // namespace Vantor
