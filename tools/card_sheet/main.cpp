// brelvan_card_sheet: draws every card picture onto one sheet, to look the artwork over.
//
//   brelvan_card_sheet SHEET.png [--ratio R]     the 52 faces (a suit a row) and the 6 backs
//   brelvan_card_sheet --table [--seconds S] [--grab TABLE.png]
//                                                a felt with a few cards dealt onto it

#include "app/cards/card_library.h"
#include "app/cards/card_numbers.h"
#include "app/cards/card_renderer.h"
#include "app/cards/drawing_surface.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QRadialGradient>
#include <QStringList>
#include <QTimer>

#include <cstdio>

namespace {

using namespace brelvan::app;

constexpr int Gap = 8;
constexpr int Margin = 10;
constexpr int Columns = 13;
constexpr int Rows = 5;

const QColor FeltGreen(0x14, 0x6e, 0x32);

// Maps a grid cell to its top-left point in logical pixels. Column 0, row 0 is at (10, 10), and
// each further column or row adds one card size plus the 8-pixel gap. For example, column 2, row 1
// is at (10 + 2 * (CardWidth + 8), 10 + CardHeight + 8).
QPoint cellOrigin(int column, int row) {
    return {Margin + column * (CardWidth + Gap), Margin + row * (CardHeight + Gap)};
}

// Renders every face and back once under the clock. The loops below then ask the renderer for the
// same pictures again, and that time is not counted.
int writeSheet(const QString& path, qreal ratio) {
    CardRenderer renderer;
    QElapsedTimer clock;
    clock.start();
    for (int card = 1; card <= CardCount; ++card) {
        renderer.facePixmap(card, ratio);
    }
    for (int back = 1; back <= BackCount; ++back) {
        renderer.backPixmap(back, ratio);
    }
    const double milliseconds = clock.nsecsElapsed() / 1e6;

    // The sheet has thirteen columns (one per rank) and five rows: four suit rows plus the backs
    // row, which is Rows - 1. Its size is the cells, twelve gaps and two margins in each
    // direction.
    const QSize size(2 * Margin + Columns * CardWidth + (Columns - 1) * Gap,
                     2 * Margin + Rows * CardHeight + (Rows - 1) * Gap);
    // The image is made `ratio` times larger in physical pixels. After setDevicePixelRatio, the
    // painter still places cards in logical units, so cellOrigin needs no scaling.
    QImage sheet(size * ratio, QImage::Format_ARGB32_Premultiplied);
    sheet.setDevicePixelRatio(ratio);
    sheet.fill(FeltGreen);
    QPainter painter(&sheet);
    for (int card = 1; card <= CardCount; ++card) {
        // Rank 1..13 gives column 0..12, and the suit's numeric value minus one gives the row.
        painter.drawPixmap(cellOrigin(rankOf(card) - 1, static_cast<int>(suitOf(card)) - 1),
                           renderer.facePixmap(card, ratio));
    }
    for (int back = 1; back <= BackCount; ++back) {
        painter.drawPixmap(cellOrigin(back - 1, Rows - 1), renderer.backPixmap(back, ratio));
    }
    painter.end();
    // Exit code 1 means the file could not be written; main returns 2 for bad arguments.
    if (!sheet.save(path)) {
        std::fprintf(stderr, "Cannot write %s\n", qPrintable(path));
        return 1;
    }
    std::printf("Drew %d pictures at ratio %.2f in %.1f ms; sheet written to %s\n",
                renderer.renderedCount(), ratio, milliseconds, qPrintable(path));
    return 0;
}

class FeltSurface : public DrawingSurface {
protected:
    void paintBackground(QPainter& painter) override {
        // The glow is centred across the width at 35% of the height and reaches three quarters of
        // the width. It is lighter at the centre and fades to the darker green at the edges.
        QRadialGradient felt(QPointF(width() / 2.0, height() * 0.35), width() * 0.75);
        felt.setColorAt(0, QColor(0x1d, 0x8a, 0x3c));
        felt.setColorAt(1, QColor(0x0b, 0x4d, 0x20));
        painter.fillRect(rect(), felt);
    }
};

// The lambda captures felt, library and grabPath by reference. This holds up only because
// application.exec() runs inside this function, so those locals outlive every timer callback.
int showTable(QApplication& application, int seconds, const QString& grabPath) {
    FeltSurface felt;
    felt.setWindowTitle(QStringLiteral("Brelvan cards"));
    felt.setFixedSize(637, 437);
    felt.show();

    CardLibrary library;
    library.initializeDeck(&felt);
    library.setCurrentBack(3);
    QTimer::singleShot(300, &felt, [&] {
        // A dealer's hand with its hole card down, and two players' hands.
        library.setCardStatus(cardNumberOf(Suit::Spades, King), brelvan::Face::Down);
        const struct {
            int card;
            int x;
            int y;
        } deals[] = {
            {cardNumberOf(Suit::Hearts, Ace), 250, 40},
            {cardNumberOf(Suit::Spades, King), 266, 40},
            {cardNumberOf(Suit::Diamonds, 10), 120, 260},
            {cardNumberOf(Suit::Clubs, Queen), 136, 260},
            {cardNumberOf(Suit::Hearts, 7), 152, 260},
            {cardNumberOf(Suit::Spades, Jack), 380, 260},
            {cardNumberOf(Suit::Clubs, 9), 396, 260},
        };
        for (const auto& deal : deals) {
            library.dealCard(felt, deal.card, deal.x, deal.y);
        }
        for (int back = 1; back <= BackCount; ++back) {
            // The six backs sit in a row at y = 150, 78 pixels apart starting at x = 100.
            library.drawBack(felt, back, 100 + (back - 1) * 78, 150);
        }
        if (!grabPath.isEmpty()) {
            // The grab is taken in the same callback, right after dealing, so the saved picture
            // holds every dealt card.
            felt.grab().save(grabPath);
        }
        // The quit countdown starts only after the deal. A --seconds value of 0, or one that is
        // not a number, quits at once.
        QTimer::singleShot(seconds * 1000, &application, &QApplication::quit);
    });
    return application.exec();
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QStringList arguments = application.arguments();
    arguments.removeFirst();

    // Removes the flag and its value from `arguments`, so only positional arguments are left. If
    // the flag is absent or is the last word, the fallback is returned and a trailing flag stays
    // in the list. The size check then rejects it: `SHEET.png --ratio` leaves two arguments.
    auto option = [&](const QString& name, const QString& fallback) {
        const qsizetype at = arguments.indexOf(name);
        if (at < 0 || at + 1 >= arguments.size()) {
            return fallback;
        }
        const QString value = arguments.at(at + 1);
        arguments.remove(at, 2);
        return value;
    };

    // --table may appear anywhere. In table mode any other leftover arguments are ignored.
    if (arguments.removeAll(QStringLiteral("--table")) > 0) {
        const QString grabPath = option(QStringLiteral("--grab"), QString());
        return showTable(application, option(QStringLiteral("--seconds"), "3").toInt(), grabPath);
    }
    const qreal ratio = option(QStringLiteral("--ratio"), QStringLiteral("2")).toDouble();
    // Exactly the sheet path must remain. A ratio that is not a number reads as 0 and also leads
    // to the usage message.
    if (arguments.size() != 1 || ratio <= 0) {
        std::fprintf(stderr,
                     "usage: brelvan_card_sheet SHEET.png [--ratio R]\n"
                     "       brelvan_card_sheet --table [--seconds S] [--grab TABLE.png]\n");
        return 2;
    }
    return writeSheet(arguments.first(), ratio);
}
