/*
 * Finds platform classes by name in one mutex-guarded table and forwards static calls to their
 * entries. A handle looks its name up once, at construction, and shares ownership of the entry, so
 * a later Register or Unregister doesn't affect it.
 */
#include "Vantor/Services/Native/AndroidJavaClass.h"

#include <map>
#include <mutex>

namespace Vantor {
namespace {

struct Registry {
    std::mutex lock;
    std::map<std::string, std::shared_ptr<const AndroidJavaClass::StaticMethods>> classes;
};

Registry& Shared() {
    static Registry registry;
    return registry;
}

}  // namespace

AndroidJavaClass::AndroidJavaClass(const std::string& className) : className(className) {
    auto& r = Shared();
    std::lock_guard guard(r.lock);
    auto found = r.classes.find(className);
    if (found != r.classes.end()) methods = found->second;
}

JavaResult AndroidJavaClass::CallStatic(const std::string& method, const std::vector<JavaArg>& args) const {
    if (!methods) return JavaResult::Fail("java.lang.ClassNotFoundException: " + className);
    try {
        // Runs without the registry lock, so an entry may itself register classes or create
        // handles. Exceptions become failed results.
        return (*methods)(method, args);
    } catch (const std::exception& e) {
        return JavaResult::Fail(e.what());
    } catch (...) {
        return JavaResult::Fail("unknown platform failure");
    }
}

void AndroidJavaClass::Register(const std::string& className, StaticMethods methods) {
    auto& r = Shared();
    std::lock_guard guard(r.lock);
    // An empty function removes the class, so stored entries are always callable.
    if (!methods) {
        r.classes.erase(className);
        return;
    }
    r.classes[className] = std::make_shared<const StaticMethods>(std::move(methods));
}

void AndroidJavaClass::Unregister(const std::string& className) {
    auto& r = Shared();
    std::lock_guard guard(r.lock);
    r.classes.erase(className);
}

}  // namespace Vantor
