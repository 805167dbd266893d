#pragma once

namespace brelvan::app {

// Whether the system can play sound at all, for start-up: a sound device the kernel lists, or
// a sound server's socket. Only files are looked at, so start-up never waits on a server.
bool hasSoundCard();

// Whether an audio output is there to play to, asking the sound server itself. Slower than
// hasSoundCard; asked when the first sound is about to play.
bool hasAudioOutput();

} // namespace brelvan::app
