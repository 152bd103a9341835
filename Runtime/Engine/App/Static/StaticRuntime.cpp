/*
 * Runs start-up in two steps: Launch makes the class initialisation pass through StaticUtils once,
 * and Scene later runs the work queued by Append. Both rest on one shared State. Reset reopens
 * both steps but leaves the platform flags as they are.
 */
#include "Runtime/Engine/App/Static/StaticRuntime.h"

#include <atomic>
#include <vector>

#include "Runtime/Engine/App/Static/StaticUtils.h"
#include "Runtime/Engine/Values/ValueLog.h"

namespace Quorvik::Engine {

namespace {

struct State {
    std::mutex lock;
    std::vector<std::function<void(const StaticRuntime::Log&)>> sceneInitialize;
    bool sceneDone = false;
    std::atomic<bool> init{false};
    bool batch = false;
    bool debug = false;
};

State& Get() {
    static State state;
    return state;
}

const char* Flag(bool value) { return value ? "True" : "False"; }

void LogPlatform(const char* sender) {
    State& state = Get();
    if (ValueLog::HasSink())
        ValueLog::Message(sender, std::string("Batch:<") + Flag(state.batch) + "> Debug:<" + Flag(state.debug) + ">");
}

}  // namespace

void StaticRuntime::SetPlatform(bool batch, bool debug) {
    Get().batch = batch;
    Get().debug = debug;
}

bool StaticRuntime::Launch(bool) {
    LogPlatform("StaticRuntime");
    InterfaceInitialize("Runtime-Assembly");
    return true;
}

void StaticRuntime::Reset() {
    State& state = Get();
    {
        std::lock_guard lock(state.lock);
        state.sceneInitialize.clear();
        state.sceneDone = false;
    }
    state.init = false;
    StaticUtils::Reset();
}

void StaticRuntime::InterfaceInitialize(const std::string& reason) {
    // exchange lets one caller through even when several threads arrive together; the rest return
    // without waiting for the pass to finish.
    if (Get().init.exchange(true)) return;
    StaticUtils::BuiltinInitialize(reason, nullptr);
}

void StaticRuntime::Append(std::function<void(const Log&)> work) {
    State& state = Get();
    std::lock_guard lock(state.lock);
    // Work registered after the scene hook never runs.
    if (!state.sceneDone) state.sceneInitialize.push_back(std::move(work));
}

bool StaticRuntime::Scene() {
    LogPlatform("StaticRuntime");
    State& state = Get();
    std::vector<std::function<void(const Log&)>> pending;
    {
        std::lock_guard lock(state.lock);
        // Taken out under the lock and run after it is released, since work that calls Append
        // would otherwise deadlock. sceneDone is already set by then, so such work is dropped, and
        // a second call finds nothing to run.
        pending.swap(state.sceneInitialize);
        state.sceneDone = true;
    }
    std::vector<std::string> lines;
    const bool debug = ValueLog::Debug();
    // Without debug, lines stays empty, and Message then gives an empty text that is not logged.
    const Log append = [&](const std::string& line) {
        if (debug) lines.push_back(line);
    };
    for (auto& work : pending) work(append);
    const std::string message = StaticUtils::Message("Scene:", lines);
    if (ValueLog::HasSink() && !message.empty()) ValueLog::Message("StaticUtils", message);
    return true;
}

}  // namespace Quorvik::Engine
