#pragma once

#include <string>

namespace brelvan::guide {

// A loaded guide character as the program uses it. The requests are queued and carried out
// in order while the program goes on; `visible` tells when a sequence has ended.
class Character {
public:
    virtual ~Character() = default;

    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual void setLeft(int left) = 0;
    virtual void setTop(int top) = 0;
    // True from a requested `Show` until a `Hide` queued after it has been carried out.
    virtual bool visible() const = 0;

    virtual void show() = 0;
    virtual void hide() = 0;
    // An animation the character lacks is ignored.
    virtual void play(const std::string& animation) = 0;
    // A text with "|" alternatives is spoken as one of them.
    virtual void speak(const std::string& text) = 0;
    virtual void gestureAt(int x, int y) = 0;
    virtual void moveTo(int x, int y) = 0;
    // Drops the current and every queued request.
    virtual void stop() = 0;
};

} // namespace brelvan::guide
