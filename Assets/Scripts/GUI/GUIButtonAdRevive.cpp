/*
 * Ignores the given availability: a loaded video or an allowed skip enables the button.
 */
#include "Assets/Scripts/GUI/GUIButtonAdRevive.h"

void GUIButtonAdRevive::Setup(bool, Status status) {
    GUIButtonAd::Setup(status.video || skipAvailable, Status{skipAvailable, status.video});
}
