/*
 * Forwards to the table selected at the time of the call, so results follow a language change.
 */
#include "Runtime/Engine/Locale/LocaleExtension.h"

#include "Runtime/Engine/Locale/LocaleGlobal.h"

namespace Quorvik::Engine {

std::string LocaleExtension::ExtLocale(std::string_view key) { return LocaleGlobal::Table()[key]; }

std::string LocaleExtension::ExtLocaleOrKey(std::string_view key) { return LocaleGlobal::Table().ValueOrKey(key); }

}  // namespace Quorvik::Engine
