#include "Runtime/Engine/Dev/DevGlobal.h"

#include "Runtime/Engine/Dev/DevGlobalMenu.h"
#include "Runtime/Engine/Dev/DevGlobalPopup.h"
#include "Runtime/Engine/Dev/DevGlobalProfiler.h"
#include "Runtime/Engine/Dev/DevMenu.h"
#include "Runtime/Engine/Extensions/SceneObjectExtension.h"
#include "Vantor/Core/Type.h"
#include "Vantor/Input/Input.h"

namespace Quorvik::Engine {

void DevGlobal::RegisterTypes() {
    App::AppScene::RegisterTypes();
    Vantor::Type::Register<DevGlobal>("DevGlobal", FullTypeName, Vantor::Type::Of<AppGlobal>());
    RegisterTemplate<DevGlobal>("DevGlobal");
}

DevGlobal::~DevGlobal() {
    Dev::OnDebugRemove(debugHandle);
    Gizmo = false;
}

void DevGlobal::AwakeGlobal() {
    Gizmo = false;
    debugMenuVisible = false;
    debugMenuSwitch = false;
    if (Dev::Menu()) debugHandle = Dev::OnDebugAdd([this](IDevDebug& debug) { OnDebug(debug); });
    AppGlobal::AwakeGlobal();
}

void DevGlobal::PreLaunchGlobal() {
    debugMenu = SceneObjectExtension::ExtGetOrAddComponent<DevGlobalMenu>(sceneObject());
    debugPopup = SceneObjectExtension::ExtGetOrAddComponent<DevGlobalPopup>(sceneObject());
    debugProfiler = SceneObjectExtension::ExtGetOrAddComponent<DevGlobalProfiler>(sceneObject());
    if (debugMenu) debugMenu->SetEnabled(false);
    if (debugPopup) debugPopup->SetEnabled(false);
    if (debugProfiler) debugProfiler->SetEnabled(false);
    AppGlobal::PreLaunchGlobal();
}

void DevGlobal::DestroyGlobal() {
    Dev::OnDebugRemove(debugHandle);
    debugHandle = {};
    Gizmo = false;
    debugMenuVisible = false;
    debugMenuSwitch = false;
    AppGlobal::DestroyGlobal();
}

// The built-in pages register here as they come.
void DevGlobal::OnDebug(IDevDebug&) {}

void DevGlobal::Latch(bool input) {
    if (input && !debugMenuSwitch) {
        debugMenuSwitch = true;
        debugMenuVisible = !debugMenuVisible;
    } else if (!input && debugMenuSwitch) {
        debugMenuSwitch = false;
    }
}

bool DevGlobal::ToggleInput() {
    using Vantor::Input;
    using Vantor::KeyCode;
    const bool mouse = Input::mousePresent() && Input::GetMouseButtonDown(1);
    const bool touch = Input::touchSupported() && Input::touchCount() == 4;
    const bool chord = Input::GetKey(KeyCode::Q) && Input::GetKey(KeyCode::U) && Input::GetKey(KeyCode::O) &&
                       Input::GetKey(KeyCode::R) && Input::GetKey(KeyCode::LeftShift);
    return mouse || touch || chord;
}

void DevGlobal::Update() {
    Dev::DevMenu* registry = Dev::Menu();
    DevGlobalMenu* menu = debugMenu.get();
    DevGlobalPopup* popup = debugPopup.get();
    if (registry == nullptr || menu == nullptr || popup == nullptr) {
        Gizmo = false;
        return;
    }
    Latch(ToggleInput());

    Dev::DevMenu::PopupShown shown = registry->PopupRaw();
    const bool showPopup = shown.message.has_value();
    popup->SetEnabled(showPopup);
    if (showPopup) {
        Vantor::Ref<DevGlobalPopup> popupRef(popup);
        popup->dev = {*shown.message, shown.close, [this, popupRef, dismiss = shown.dismiss] {
                          if (DevGlobalPopup* live = popupRef.get()) {
                              live->dev = {};
                              live->SetEnabled(false);
                          }
                          debugMenuVisible = false;
                          if (dismiss) dismiss();
                      }};
    }

    const bool showMenu = !showPopup && debugMenuVisible;
    menu->SetEnabled(showMenu);
    if (showMenu) {
        Vantor::Ref<DevGlobalMenu> menuRef(menu);
        menu->dev = {registry->MenuRaw(), [this, menuRef] {
                         if (DevGlobalMenu* live = menuRef.get()) {
                             live->dev = {};
                             live->SetEnabled(false);
                         }
                         debugMenuVisible = false;
                     }};
    } else {
        menu->dev = {};
    }
    Gizmo = menu->enabled() || popup->enabled();
}

}  // namespace Quorvik::Engine
