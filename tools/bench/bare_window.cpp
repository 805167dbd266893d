// The start-up benchmark's yardstick: the least a Qt Widgets program with Brelvan's table
// window needs to start and paint. A 637x437 felt below a menu bar like Brelvan's; prints
// "first-paint" (flushed) once the felt has first been painted, as Brelvan does when
// BRELVAN_REPORT_FIRST_PAINT is set.

#include <QApplication>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QRadialGradient>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

class Felt : public QWidget {
public:
    Felt() {
        setFixedSize(637, 437);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QRadialGradient felt(QPointF(width() / 2.0, height() * 0.35), width() * 0.75);
        felt.setColorAt(0, QColor(0x1d, 0x8a, 0x3c));
        felt.setColorAt(1, QColor(0x0b, 0x4d, 0x20));
        painter.fillRect(rect(), felt);
        if (!painted_) {
            painted_ = true;
            QTimer::singleShot(0, [] {
                std::printf("first-paint\n");
                std::fflush(stdout);
            });
        }
    }

private:
    bool painted_ = false;
};

void addMenu(QMenuBar* bar, const char* title, std::initializer_list<const char*> items) {
    QMenu* menu = bar->addMenu(QString::fromLatin1(title));
    for (const char* item : items) {
        menu->addAction(QString::fromLatin1(item));
    }
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                    Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.setCentralWidget(new Felt);
    QMenuBar* bar = window.menuBar();
    addMenu(bar, "&File", {"&New Game", "B&ank && Players", "E&xit"});
    addMenu(bar, "&Options", {"&House Rules", "&Game Options", "&Play Sets"});
    addMenu(bar, "Too&ls", {"&Play Stake Calculator...", "Screen Colors..."});
    addMenu(bar, "&Training",
            {"Character Tours...", "Select/Create &Basic Strategies", "Strategy &Drills",
             "&Card Counting", "Error  Logging"});
    addMenu(bar, "&Help", {"&Contents...", "About"});
    window.layout()->setSizeConstraint(QLayout::SetFixedSize);
    window.show();
    return application.exec();
}
