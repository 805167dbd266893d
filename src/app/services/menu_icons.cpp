/*
 * Draws sixteen small menu icons in code and hands them out as QIcons by number. menuIcon wraps
 * the number in a MenuIconEngine. Whenever Qt asks that engine to paint or for a pixmap, it moves
 * and scales the painter so that the target rectangle becomes a 16 x 16 grid. drawIcon then sets a
 * shared dark outline pen and calls the painter function stored at that number in Icons. Each
 * painter function draws in grid units and may change the pen, brush or font, and the engine's
 * save and restore keep those changes from leaking out. A number outside the table paints nothing,
 * so its pixmap stays transparent.
 */
#include "app/services/menu_icons.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>

#include <array>
#include <cmath>

namespace brelvan::app {

namespace {

// A playing card.
void drawCardIcon(QPainter& p) {
    // The pen is still the dark outline drawIcon set, so the card gets a border. The half-unit
    // offsets put a one-unit line on whole pixels at 16 x 16, so it does not blur across two.
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(3.5, 1.5, 9, 13), 1.5, 1.5);
    // The outline is turned off here so that the red pip has no border.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xc0, 0x10, 0x10));
    p.drawEllipse(QPointF(8, 8), 2.5, 2.5);
}

// The bank: a stack of coins.
void drawBankIcon(QPainter& p) {
    p.setBrush(QColor(0xe0, 0xb0, 0x20));
    for (int i = 0; i < 4; ++i) {
        // Coins are drawn bottom first, each 3 units higher, so every upper coin covers the one
        // below. With i = 0 the coin is at y 11.5 and with i = 3 at 2.5; each is 4 units tall, so
        // the stack spans 2.5 to 15.5.
        p.drawEllipse(QRectF(2.5, 11.5 - i * 3, 11, 4));
    }
}

// Leave: a door with an arrow.
void drawLeaveIcon(QPainter& p) {
    p.setBrush(QColor(0x8b, 0x5a, 0x2b));
    p.drawRect(QRectF(2.5, 1.5, 7, 13));
    // A 2-unit green pen replaces the outline for the arrow. The two short strokes meet the
    // shaft's end at (14, 8) to form the head.
    p.setPen(QPen(QColor(0x10, 0x70, 0x10), 2));
    p.drawLine(QPointF(7, 8), QPointF(14, 8));
    p.drawLine(QPointF(11, 5), QPointF(14, 8));
    p.drawLine(QPointF(11, 11), QPointF(14, 8));
}

// Options: a gear.
void drawOptionsIcon(QPainter& p) {
    p.setBrush(QColor(0x70, 0x70, 0x80));
    QPainterPath gear;
    for (int i = 0; i < 8; ++i) {
        // Eight teeth sit 45 degrees (pi/4) apart. Each is a 3 x 3 square centred 5.5 units out;
        // at angle 0 it spans x 12 to 15, while the radius-5 body ends at 13, so each tooth stands
        // out 2 units.
        const double a = i * M_PI / 4;
        gear.addRect(QRectF(8 + 5.5 * std::cos(a) - 1.5, 8 + 5.5 * std::sin(a) - 1.5, 3, 3));
    }
    gear.addEllipse(QPointF(8, 8), 5, 5);
    // simplified merges the squares and the disc into one outline. Under the path's default
    // odd-even fill, the overlaps would otherwise be left as holes, and the pen would trace every
    // inner edge.
    p.drawPath(gear.simplified());
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(8, 8), 2, 2);
}

// A strategy table.
void drawStrategyTableIcon(QPainter& p) {
    p.setBrush(Qt::white);
    p.drawRect(QRectF(1.5, 2.5, 13, 11));
    p.setPen(QPen(QColor(0x40, 0x40, 0xa0), 1));
    for (int i = 1; i < 4; ++i) {
        // Three lines each way split the 13 x 11 box into four rows 2.75 apart (y 5.25, 8, 10.75)
        // and four columns 3.25 apart.
        p.drawLine(QPointF(1.5, 2.5 + i * 2.75), QPointF(14.5, 2.5 + i * 2.75));
        p.drawLine(QPointF(1.5 + i * 3.25, 2.5), QPointF(1.5 + i * 3.25, 13.5));
    }
}

// A die.
void drawDieIcon(QPainter& p) {
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(2.5, 2.5, 11, 11), 2, 2);
    p.setBrush(Qt::black);
    // The three pips lie on the diagonal: the face showing three.
    for (const QPointF& pip : {QPointF(5.5, 5.5), QPointF(8, 8), QPointF(10.5, 10.5)}) {
        p.drawEllipse(pip, 1, 1);
    }
}

// The guide: a pointed hat with stars.
void drawGuideIcon(QPainter& p) {
    QPainterPath hat;
    hat.moveTo(8, 0.5);
    hat.lineTo(13, 13);
    hat.lineTo(3, 13);
    // The triangle runs from the tip at (8, 0.5) down to the base at y 13. The brim drawn next
    // overlaps that base.
    hat.closeSubpath();
    p.setBrush(QColor(0x30, 0x30, 0xb0));
    p.drawPath(hat);
    // lighter(130) gives the same blue 30 percent brighter for the brim.
    p.setBrush(QColor(0x30, 0x30, 0xb0).lighter(130));
    p.drawRoundedRect(QRectF(1, 12.5, 14, 2.5), 1, 1);
    // The stars are drawn without the outline.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0xe0, 0x40));
    p.drawEllipse(QPointF(8, 7), 1.2, 1.2);
    p.drawEllipse(QPointF(9.5, 10.5), 0.9, 0.9);
}

// A calculator.
void drawCalculatorIcon(QPainter& p) {
    p.setBrush(QColor(0xd0, 0xd0, 0xd8));
    p.drawRoundedRect(QRectF(3.5, 1.5, 9, 13), 1, 1);
    p.setBrush(QColor(0x90, 0xc0, 0x90));
    p.drawRect(QRectF(5, 3, 6, 3));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x40, 0x40, 0x40));
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Nine keys, 1.5 units square, 2.2 apart: columns start at x 5, 7.2 and 9.4, so the
            // last ends at 10.9, inside the body's right edge at 12.5.
            p.drawRect(QRectF(5 + column * 2.2, 7.5 + row * 2.2, 1.5, 1.5));
        }
    }
}

// Help: a book.
void drawHelpIcon(QPainter& p) {
    p.setBrush(QColor(0x20, 0x60, 0xc0));
    p.drawRect(QRectF(3.5, 1.5, 10, 13));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(5.5, 3.5, 6, 3));
}

// A question mark.
void drawQuestionIcon(QPainter& p) {
    p.setBrush(QColor(0x20, 0x60, 0xc0));
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    p.setPen(Qt::white);
    // If this font family is missing, Qt's font matching picks a substitute. The scaled painter
    // enlarges the text along with the shapes.
    p.setFont(QFont(QStringLiteral("Liberation Sans"), 7, QFont::Bold));
    p.drawText(QRectF(1.5, 1.5, 13, 13), Qt::AlignCenter, QStringLiteral("?"));
}

// About: an information sign.
void drawAboutIcon(QPainter& p) {
    p.setBrush(QColor(0x20, 0x80, 0x20));
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    // With a 2-unit white pen, drawPoint makes the dot of the sign and the line makes its stem.
    p.setPen(QPen(Qt::white, 2));
    p.drawPoint(QPointF(8, 4.5));
    p.drawLine(QPointF(8, 7), QPointF(8, 12));
}

// Counting: plus and minus on a card.
void drawCountingIcon(QPainter& p) {
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(2.5, 1.5, 11, 13), 1.5, 1.5);
    // A green plus in the upper part and a red minus below, each drawn with its own 1.6-unit pen.
    p.setPen(QPen(QColor(0x10, 0x80, 0x10), 1.6));
    p.drawLine(QPointF(5, 5.5), QPointF(9, 5.5));
    p.drawLine(QPointF(7, 3.5), QPointF(7, 7.5));
    p.setPen(QPen(QColor(0xc0, 0x10, 0x10), 1.6));
    p.drawLine(QPointF(7, 11), QPointF(11, 11));
}

// Colours: a palette.
void drawColoursIcon(QPainter& p) {
    p.setBrush(QColor(0xe8, 0xd0, 0xa0));
    p.drawEllipse(QRectF(1.5, 2.5, 13, 11));
    p.setPen(Qt::NoPen);
    // Each pair is one blob's centre and colour. Because the pen is off, only the filled dots
    // show.
    for (const auto& [point, colour] :
         {std::pair{QPointF(5, 6), QColor(Qt::red)}, std::pair{QPointF(8, 5), QColor(Qt::blue)},
          std::pair{QPointF(11, 7), QColor(Qt::darkGreen)},
          std::pair{QPointF(6, 10), QColor(Qt::yellow)}}) {
        p.setBrush(colour);
        p.drawEllipse(point, 1.3, 1.3);
    }
}

// Play sets: fanned cards.
void drawPlaySetsIcon(QPainter& p) {
    // The red back card is drawn first, so the white front card overlaps it.
    p.setBrush(QColor(0xb0, 0x20, 0x20));
    p.drawRoundedRect(QRectF(1.5, 3.5, 8, 11), 1, 1);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(6.5, 1.5, 8, 11), 1, 1);
}

// House rules: a house.
void drawHouseRulesIcon(QPainter& p) {
    QPainterPath house;
    house.moveTo(8, 1.5);
    house.lineTo(14.5, 7.5);
    house.lineTo(12.5, 7.5);
    house.lineTo(12.5, 14.5);
    house.lineTo(3.5, 14.5);
    house.lineTo(3.5, 7.5);
    house.lineTo(1.5, 7.5);
    // The outline runs from the roof peak down to the eaves, steps in 2 units to the walls, goes
    // round the base and closes back at the peak.
    house.closeSubpath();
    p.setBrush(QColor(0xc0, 0x60, 0x30));
    p.drawPath(house);
    p.setBrush(QColor(0x60, 0x30, 0x10));
    // The darker door is painted over the wall.
    p.drawRect(QRectF(6.5, 9.5, 3, 5));
}

// The error log: a page with lines and a red mark.
void drawErrorLogIcon(QPainter& p) {
    p.setBrush(Qt::white);
    p.drawRect(QRectF(2.5, 1.5, 10, 13));
    p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
    for (int i = 0; i < 4; ++i) {
        p.drawLine(QPointF(4.5, 4.5 + i * 2.5), QPointF(10.5, 4.5 + i * 2.5));
    }
    // The red cross crosses the page's lower-right corner and runs past its edge.
    p.setPen(QPen(QColor(0xd0, 0x10, 0x10), 1.8));
    p.drawLine(QPointF(9, 9), QPointF(14, 14));
    p.drawLine(QPointF(14, 9), QPointF(9, 14));
}

using IconPainter = void (*)(QPainter&);

// By number, as the menus ask for them.
constexpr std::array<IconPainter, 16> Icons = {
    drawCardIcon,          drawBankIcon,     drawLeaveIcon,      drawOptionsIcon,
    drawStrategyTableIcon, drawDieIcon,      drawGuideIcon,      drawCalculatorIcon,
    drawHelpIcon,          drawQuestionIcon, drawAboutIcon,      drawCountingIcon,
    drawColoursIcon,       drawPlaySetsIcon, drawHouseRulesIcon, drawErrorLogIcon};

// Each icon is drawn on a 16 x 16 grid, scaled to whatever size the menu asks for.
void drawIcon(QPainter& p, int number) {
    // Every icon starts with this one-unit dark outline. Painter functions that want something
    // else change the pen after this.
    const QPen outline(QColor(0x30, 0x30, 0x30), 1.0);
    p.setPen(outline);
    // A number such as -1 or 16 draws nothing instead of indexing out of the table.
    if (number >= 0 && number < static_cast<int>(Icons.size())) {
        Icons.at(static_cast<std::size_t>(number))(p);
    }
}

// A QIcon engine that paints one icon number at any size. clone gives Qt a new engine with the
// same number.
class MenuIconEngine : public QIconEngine {
public:
    explicit MenuIconEngine(int number)
        : number_(number) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        // The translation comes before the scale so that the rectangle's top-left is the grid's
        // origin. Each axis is scaled on its own, so a non-square rectangle stretches the icon: 32
        // x 24 scales by 2 and 1.5.
        painter->translate(rect.topLeft());
        painter->scale(rect.width() / 16.0, rect.height() / 16.0);
        // Only the Disabled mode looks different, drawn at 40 percent opacity. The icon state is
        // ignored.
        if (mode == QIcon::Disabled) {
            painter->setOpacity(0.4);
        }
        drawIcon(*painter, number_);
        // Restoring undoes the transform, the antialiasing hint, the opacity, and any pen, brush
        // or font the icon painter set. The caller's painter is therefore left as it was.
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        // The pixmap is filled with transparent so that everything outside the shapes shows the
        // menu behind it.
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return pixmap;
    }

    QIconEngine* clone() const override { return new MenuIconEngine(number_); }

private:
    int number_;
};

} // namespace

// The QIcon takes the engine. Any int is accepted; a number outside 0..15 gives an empty icon.
QIcon menuIcon(int number) {
    return QIcon(new MenuIconEngine(number));
}

} // namespace brelvan::app
