#include "Runtime/Engine/Setting/SettingFetchStore.h"

#include "Runtime/Engine/App/App.h"
#include "Runtime/Engine/Helpers/PlayerPrefsUtils.h"

namespace Quorvik::Engine {

bool SettingFetchStore::HasRecord(const std::string& code) { return PlayerPrefsUtils::HasKey(code); }

std::string SettingFetchStore::ReadRecord(const std::string& code) { return PlayerPrefsUtils::GetString(code, ""); }

void SettingFetchStore::StoreRecord(const std::string& code, const std::string& text) {
    PlayerPrefsUtils::SetString(code, text, true);
}

bool SettingFetchStore::Debug() { return App::Platform().IsDebug(); }

}  // namespace Quorvik::Engine
