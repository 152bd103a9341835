#pragma once

#include <string>

#include "Runtime/Engine/App/Global/AppGlobal.h"
#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Debug/Debug.h"
#include "Vantor/Events/EventHandle.h"

namespace Quorvik::Engine {

class DevGlobalMenu;
class DevGlobalPopup;
class DevGlobalProfiler;
class IDevDebug;
class IDevMenu;

// The developer tools' global service: toggles the developer menu from input (right click, four
// fingers, or the key chord Q+U+O+R with Left Shift), shows queued error popups one at a time,
// newest first, over the menu, and tells touch input and the interface to ignore presses while
// either is on screen. It runs the log server while it lives, hands the profiler counters over
// every frame, and registers the built-in pages.
class DevGlobal : public AppGlobal {
public:
    static constexpr const char* FullTypeName = "Quorvik.Engine.DevGlobal";

    // True while the menu or a popup is on screen (the facade's flag, which the interface reads).
    static inline bool& Gizmo = Dev::Gizmo;

    static void RegisterTypes();

    Vantor::Ref<DevGlobalMenu> debugMenu;
    Vantor::Ref<DevGlobalPopup> debugPopup;
    Vantor::Ref<DevGlobalProfiler> debugProfiler;
    bool debugMenuVisible = false;
    bool debugMenuSwitch = false;

    ~DevGlobal() override;

    void AwakeGlobal() override;
    void PreLaunchGlobal() override;
    void DestroyGlobal() override;

    // One toggle input through the edge latch.
    void Latch(bool input);

    // Registers the built-in pages: Debug, Log, Profiler (with the profiler), Quality, Window,
    // Graphics and Taptic.
    void Dev_OnDebug(IDevDebug& devDebug);
    // The text with the values of developer options whose key ends ".token.string" shown as "***".
    static std::string HideTokens(const std::string& text);
    // Moves the log filter one step: Log, Warning, Assert, Error, Exception, then Log again.
    static Vantor::LogType NextFilter(Vantor::LogType filter);

protected:
    void Update() override;

private:
    // The three toggle inputs, OR-ed: one latch step a frame, so a held chord or touch toggles
    // once, with or without a mouse.
    static bool ToggleInput();
    void ProfilerHandOver();
    void PageDebug(IDevMenu& menu);
    void PageLog(IDevMenu& menu);
    void PageProfiler(IDevMenu& menu);
    void PageQuality(IDevMenu& menu);
    void PageWindow(IDevMenu& menu);
    void PageGraphics(IDevMenu& menu);
    void PageTaptic(IDevMenu& menu);

    Vantor::EventHandle debugHandle;
};

}  // namespace Quorvik::Engine
