/*
 * Forwards each message or exception to DevLog under the single Ads category, leaving only the
 * severity to the caller.
 */
#include "QX/Ads/Tools/AdsDebug.h"

#include "QX/Utilities/DevLog.h"

namespace QX::Ads::Tools {

using Utilities::DevLog;
using Utilities::LogCategory;

void AdsDebug::Log(const std::string& text) { DevLog::Info(LogCategory::Ads, text); }
void AdsDebug::LogWarning(const std::string& text) { DevLog::Warn(LogCategory::Ads, text); }
void AdsDebug::LogError(const std::string& text) { DevLog::Error(LogCategory::Ads, text); }
void AdsDebug::LogException(const std::exception& exception) { DevLog::LogException(LogCategory::Ads, exception); }
void AdsDebug::LogException(std::exception_ptr exception) { DevLog::LogException(LogCategory::Ads, exception); }
// Returns normally after the warning, so the call site has to leave the bad path itself.
void AdsDebug::CheckLogic(const std::string& what) { LogWarning("Check logic, " + what); }

}  // namespace QX::Ads::Tools
