#pragma once

// Makes the game's settings assets and their payloads known by name before the asset index is read.
class GameSettings {
public:
    static bool RegisterTypes();
};
