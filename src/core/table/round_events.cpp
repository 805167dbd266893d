#include "core/table/round_events.h"

#include <algorithm>

namespace brelvan::table {

void RoundEvents::unsubscribe(const RoundListener& listener) {
    std::erase(listeners_, &listener);
}

void RoundEvents::publish(const RoundEvent& event) const {
    // A listener may unsubscribe while it is told: tell a copy.
    const auto listeners = listeners_;
    for (RoundListener* listener : listeners) {
        listener->onRoundEvent(event);
    }
}

} // namespace brelvan::table
