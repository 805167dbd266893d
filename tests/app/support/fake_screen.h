#pragma once

#include "app/shell/screen_settings.h"

namespace brelvan::test {

class FakeScreen : public app::ScreenSettings {
public:
    int screenWidth(const QWidget*) const override { return width; }
    int screenHeight(const QWidget*) const override { return height; }
    int colorDepth(const QWidget*) const override { return depth; }
    double scaleFactor(const QWidget*) const override { return scale; }
    bool hasSoundCard() const override { return soundCard; }

    int width = 1024;
    int height = 768;
    int depth = 32;
    double scale = 1.0;
    bool soundCard = true;
};

} // namespace brelvan::test
