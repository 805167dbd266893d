#pragma once

class QWidget;

namespace brelvan::app {

// What start-up needs to know about the display and the sound hardware.
class ScreenSettings {
public:
    virtual ~ScreenSettings() = default;
    // Size (logical pixels) and colour depth of the screen the window is on.
    virtual int screenWidth(const QWidget* window) const = 0;
    virtual int screenHeight(const QWidget* window) const = 0;
    virtual int colorDepth(const QWidget* window) const = 0;
    // Device pixels per logical pixel (2 at 200 %).
    virtual double scaleFactor(const QWidget* window) const = 0;
    virtual bool hasSoundCard() const = 0;
};

class DesktopScreenSettings : public ScreenSettings {
public:
    int screenWidth(const QWidget* window) const override;
    int screenHeight(const QWidget* window) const override;
    int colorDepth(const QWidget* window) const override;
    double scaleFactor(const QWidget* window) const override;
    bool hasSoundCard() const override;
};

} // namespace brelvan::app
