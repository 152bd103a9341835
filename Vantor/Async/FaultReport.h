#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace Vantor {

// Where the async and event machinery reports an exception it swallowed so the rest of the
// work still runs. The platform log (as an error) by default; a writer may take it instead.
class FaultReport {
public:
    using Writer = std::function<void(const std::string& line)>;

    // Writes "Exception in <where>: <what>". `error` may be empty ("unknown").
    static void Write(std::string_view where, std::exception_ptr error);
    // Same, for the exception being handled; call inside a catch block.
    static void Current(std::string_view where) { Write(where, std::current_exception()); }
    // Thread-safe; an empty writer restores the platform log.
    static void SetWriter(Writer writer);
};

}  // namespace Vantor
