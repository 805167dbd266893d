#pragma once

#include <QString>

namespace brelvan::app {

// What the character sounds like as it speaks.
class Voice {
public:
    virtual ~Voice() = default;
    // Starts saying the text; returns how long the balloon stays, in milliseconds.
    virtual int speak(const QString& text) = 0;
    virtual void stop() = 0;
};

// No sound: the balloon stays for as long as the text takes to read.
class SilentVoice : public Voice {
public:
    int speak(const QString& text) override;
    void stop() override {}
};

} // namespace brelvan::app
