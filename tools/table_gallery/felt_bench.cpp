// brelvan_felt_bench: how long the felt takes to repaint whole, with five split hands on it,
// and how long a card-sized part of it takes, as a card in flight repaints it.
//
//   brelvan_felt_bench [REPAINTS]

#include "app/presentation/chip_area.h"
#include "gallery_table.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>

#include <cstdio>

namespace {

using namespace brelvan;

double microsecondsPer(int repaints, const std::function<void()>& repaint) {
    repaint(); // warm: pictures drawn once
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < repaints; ++i) {
        repaint();
    }
    return clock.nsecsElapsed() / 1000.0 / repaints;
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    const int repaints = argc > 1 ? std::max(1, std::atoi(argv[1])) : 300;

    gallery::GalleryTable table;
    table.playFiveHandSplit();
    const table::TableEngine& engine = table.engine();
    app::FeltWidget& felt = table.felt();
    std::printf("hands %d, cards on the felt %d, on the chip area %d\n",
                engine.playerHands().count(), felt.drawnCardCount(),
                felt.chipArea()->drawnCardCount());

    const qreal ratio = felt.devicePixelRatioF();
    QImage image(felt.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    const double whole = microsecondsPer(repaints, [&] { felt.render(&image); });
    const QRegion card(QRect(QPoint(200, 120), QSize(71 + 8, 96 + 8)));
    const double part = microsecondsPer(repaints, [&] { felt.render(&image, {}, card); });
    std::printf("pixel ratio %.0f: whole felt %.0f us a repaint, card-sized part %.0f us "
                "(%d repaints each)\n",
                ratio, whole, part, repaints);
    return 0;
}
