/*
 * Gives callers one place to take a sound key from, as compile-time strings instead of literals
 * repeated through the code. The class adds no data members of its own; it has a RegisterTypes and
 * a type name like the other settings assets. The constants are C string pointers, so == between
 * two of them compares addresses, and text must be compared as a string.
 */
#pragma once

#include "Assets/Scripts/Profile/Settings/AbstractSettings.h"

// The keys of the game's sounds.
class AudioSettings : public AbstractSettings {
public:
    // The text is the key and the constant's name is just its handle in code: the name can change
    // freely, the text cannot without changing the key.
    static constexpr const char* GuiButtonClick = "gui_button_click";
    static constexpr const char* GuiButtonNonClick = "gui_button_nonclick";
    static constexpr const char* GuiPopupVictoryOpen = "gui_popup_victory_open";
    static constexpr const char* GuiPopupVictoryOpenSignal = "gui_popup_victory_open_signal";
    static constexpr const char* GuiPopupVictoryFireworks = "gui_popup_victory_fireworks";
    static constexpr const char* GuiPopupDefeatOpen = "gui_popup_defeat_open";
    static constexpr const char* GuiAwardFireworks = "gui_award_fireworks";
    static constexpr const char* GuiGoalCounting = "gui_goal_counting";
    static constexpr const char* GuiGoalComplete = "gui_goal_complete";
    static constexpr const char* GuiReward = "gui_reward";
    static constexpr const char* GuiTextAppear = "gui_text_appear";
    static constexpr const char* GuiWheelComplete = "gui_wheel_counting";
    static constexpr const char* CarDrive = "car_drive";
    static constexpr const char* CarPass = "car_pass";
    static constexpr const char* CarCollideLight = "car_collide_light";
    static constexpr const char* CarCollideOther = "car_collide_other";
    static constexpr const char* CarCollidePedestrian = "car_collide_pedestrian";
    static constexpr const char* CarCollideLuckyBox = "car_collide_luckybox";
    // A key cannot be derived from its constant's name, as this pair shows; take the text from
    // here.
    static constexpr const char* GasTruckExplodeHit = "audio_car_truckgas_hit";
    static constexpr const char* SchoolBusDrive = "school_bus_drive";
    static constexpr const char* ActivateHint = "activate_hint";
    static constexpr const char* ActivateSiren = "activate_siren";
    static constexpr const char* LastLiveWarning = "last_live_warning";
    static constexpr const char* FilterBackground = "filter_background";
    // The one key here with capital letters; in lower case it would be a different string.
    static constexpr const char* FilterFadeInOut = "filter_fadeInOut";
    static constexpr const char* FilterPitch = "filter_pitch";
    static constexpr const char* TrainStart = "train_start";
    static constexpr const char* TrainStop = "train_stop";
    static constexpr const char* TrainMove = "train_move";

    static bool RegisterTypes();
    std::string SettingsType() override { return "AudioSettings"; }
};
