#pragma once

namespace brelvan::app {

// Asks the X server to repeat a held key as presses alone. By default it sends a release and
// a press for every repeat, and the toolkit tells them from real ones only by finding the
// press already queued behind the release: on a busy machine it is not there yet, and a held
// key would read as many presses. Elsewhere (Wayland, other platforms) repeats are marked
// reliably and nothing needs asking.
void askForPressOnlyKeyRepeat();

} // namespace brelvan::app
