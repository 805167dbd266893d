#include "core/shell/fault.h"

#include <iostream>
#include <new>
#include <system_error>
#include <utility>

namespace brelvan {

namespace {

void reportToStandardError(const FaultReport& report) {
    std::cerr << "Fault " << report.number << " in " << report.tag << ": " << report.description
              << '\n';
}

FaultHandler& currentHandler() {
    static FaultHandler handler = reportToStandardError;
    return handler;
}

} // namespace

Fault::Fault(std::int32_t number, const std::string& description)
    : std::runtime_error(description)
    , number_(number) {}

FaultHandler setFaultHandler(FaultHandler handler) {
    if (!handler) {
        handler = reportToStandardError;
    }
    return std::exchange(currentHandler(), std::move(handler));
}

FaultReport describeFault(std::string_view tag, const std::exception& error) {
    FaultReport report{std::string(tag), fault_code::InternalError, error.what()};
    if (const auto* fault = dynamic_cast<const Fault*>(&error)) {
        report.number = fault->number();
    } else if (dynamic_cast<const std::bad_alloc*>(&error)) {
        report.number = fault_code::OutOfMemory;
        report.description = "Out of memory";
    } else if (dynamic_cast<const std::out_of_range*>(&error)) {
        report.number = fault_code::SubscriptOutOfRange;
    } else if (dynamic_cast<const std::invalid_argument*>(&error)) {
        report.number = fault_code::TypeMismatch;
    } else if (const auto* system = dynamic_cast<const std::system_error*>(&error)) {
        report.number = system->code().value();
    }
    return report;
}

void reportFault(std::string_view tag, const std::exception& error) {
    currentHandler()(describeFault(tag, error));
}

void reportFault(std::string_view tag, std::int32_t number, std::string_view description) {
    currentHandler()(FaultReport{std::string(tag), number, std::string(description)});
}

} // namespace brelvan
