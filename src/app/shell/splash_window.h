#pragma once

#include <QWidget>

namespace brelvan::app {

// The title picture shown while the table starts. A click closes it.
class SplashWindow : public QWidget {
    Q_OBJECT
public:
    SplashWindow();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace brelvan::app
