/*
 * Holds the one shared lifetime store, built on first use.
 */
#include "Pelvane/Core/SimpleStorage.h"

namespace Pelvane {

SimpleStorage& SimpleStorage::Instance() {
    static SimpleStorage instance;
    return instance;
}

}  // namespace Pelvane
