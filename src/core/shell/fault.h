#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace brelvan {

// Fault numbers the program raises itself; the report shows the number and description.
namespace fault_code {
inline constexpr std::int32_t InvalidCall = 5;
inline constexpr std::int32_t Overflow = 6;
inline constexpr std::int32_t OutOfMemory = 7;
inline constexpr std::int32_t SubscriptOutOfRange = 9;
inline constexpr std::int32_t TypeMismatch = 13;
inline constexpr std::int32_t InternalError = 51;
inline constexpr std::int32_t FileNotFound = 53;
inline constexpr std::int32_t PermissionDenied = 70;
inline constexpr std::int32_t PathNotFound = 76;
// A value a control cannot take (a scroll bar's value out of its range).
inline constexpr std::int32_t InvalidPropertyValue = 380;
// The guide character's component can no longer be reached.
inline constexpr std::int32_t GuideConnectionLost = 440;
} // namespace fault_code

class Fault : public std::runtime_error {
public:
    Fault(std::int32_t number, const std::string& description);
    std::int32_t number() const { return number_; }

private:
    std::int32_t number_;
};

// A fault as it is reported: the procedure's tag, the number and the description.
struct FaultReport {
    std::string tag;
    std::int32_t number = 0;
    std::string description;
};

using FaultHandler = std::function<void(const FaultReport&)>;

// Installs the routine that shows reports (the window does this at start-up); returns the
// previous one so that tests can restore it.
FaultHandler setFaultHandler(FaultHandler handler);

// Reports a caught fault under the tag of the procedure that caught it
// (one of `fault_tag`). Any exception is turned into a numbered fault.
void reportFault(std::string_view tag, const std::exception& error);
void reportFault(std::string_view tag, std::int32_t number, std::string_view description);

FaultReport describeFault(std::string_view tag, const std::exception& error);

// Runs `body`; a fault is reported under `tag`. Returns false when it faulted.
template <class Body> bool guarded(std::string_view tag, Body&& body) {
    try {
        body();
        return true;
    } catch (const std::exception& error) {
        reportFault(tag, error);
        return false;
    }
}

} // namespace brelvan
