#include <utility>

#include "Assets/Scripts/Board/VictoryBank.h"
#include "Assets/Scripts/GUI/GUIProfileLayer.h"

// Until the scene transitions are written each one hands over at once.
void GUIProfileLayer::InitiateWelcome(Continuation callback) { InitiateWelcomeToLobby(std::move(callback)); }
void GUIProfileLayer::InitiateWelcomeToLobby(Continuation callback) {
    if (callback) callback([] {});
}
void GUIProfileLayer::InitiateWelcomeToLevel(Continuation callback) {
    if (callback) callback([] {});
}
void GUIProfileLayer::InitiateLobbyToLevel(LevelType, int32_t, Action callback) {
    if (callback) callback();
}
void GUIProfileLayer::InitiateVictory(const VictoryBank& victoryBank, Continuation callback) {
    InitiateVictoryToLobby(victoryBank, std::move(callback));
}
void GUIProfileLayer::InitiateVictoryToLevel(const VictoryBank&, Continuation callback) {
    if (callback) callback([] {});
}
void GUIProfileLayer::InitiateVictoryToLobby(const VictoryBank&, Continuation callback) {
    if (callback) callback([] {});
}
void GUIProfileLayer::InitiateLevelToLobby(const std::string&, Continuation callback) {
    if (callback) callback([] {});
}
void GUIProfileLayer::InitiateRestartToLevel(const std::string&, Action callback) {
    if (callback) callback();
}
void GUIProfileLayer::InitiateStageToLevel(Action callback) {
    if (callback) callback();
}
