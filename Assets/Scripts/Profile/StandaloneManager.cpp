/*
 * Returns a copy of the game's currency list, or an empty list without one.
 */
#include "Assets/Scripts/Profile/StandaloneManager.h"

#include "Assets/Scripts/Profile/Settings/MoneyType.h"

Quorvik::Engine::CurrencyValue::List StandaloneManager::Currencies() {
    const auto list = MoneyTypeExtension::Currencies();
    return list ? *list : Quorvik::Engine::CurrencyValue::List{};
}
