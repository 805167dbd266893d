#pragma once

#include "app/shell/screen_settings.h"

namespace brelvan::test {

class FakeScreen : public app::ScreenSettings {
public:
    int ScreenWidth(const QWidget*) const override { return width; }
    int ScreenHeight(const QWidget*) const override { return height; }
    int ColorDepth(const QWidget*) const override { return depth; }
    double ScaleFactor(const QWidget*) const override { return scale; }
    bool HasSoundCard() const override { return soundCard; }

    int width = 1024;
    int height = 768;
    int depth = 32;
    double scale = 1.0;
    bool soundCard = true;
};

} // namespace brelvan::test
