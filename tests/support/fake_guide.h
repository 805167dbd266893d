#pragma once

#include "core/guide/guide_state.h"

namespace brelvan {

// A guide the test makes busy or sends on a tour.
struct FakeGuide final : guide::GuideState {
    bool speaking = false;
    bool touring = false;

    bool busy() const override { return speaking; }
    bool tourRunning() const override { return touring; }
};

} // namespace brelvan
