#pragma once

namespace brelvan::guide {

// What the rest of the program asks of the guide before it acts: windows ignore their buttons
// and keys while the program waits for him, and a tour keeps the table quiet.
class GuideState {
public:
    virtual ~GuideState() = default;

    // True while the program waits for the guide; input then does nothing but Esc.
    virtual bool busy() const = 0;
    // True for the length of a tour.
    virtual bool tourRunning() const = 0;
};

} // namespace brelvan::guide
