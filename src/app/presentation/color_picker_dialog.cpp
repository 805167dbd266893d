/*
 * Builds the fixed-size "Choose a Color" dialog as a grid of 48 `ColourSwatch` children. Each
 * swatch paints a bordered square that reacts to hover and emits `clicked` on a left release
 * inside it. The dialog connects each swatch to a lambda that stores the colour as a screen-colour
 * integer and accepts. `SwatchIndices` gives every grid slot a control index, which names the
 * swatch and is what `swatch()` searches by.
 */
#include "app/presentation/color_picker_dialog.h"

#include "app/help/help_key.h"
#include "app/presentation/screen_colour.h"
#include "app/services/window_flags.h"

#include <QMouseEvent>
#include <QPainter>

namespace brelvan::app {

namespace {

// With these values the dialog is 2*12 + 8*20 + 7*6 = 226 pixels wide and 2*12 + 6*20 + 5*6 = 174
// high.
constexpr int Margin = 12;
constexpr int Spacing = 6;

} // namespace

// Held in grid order as 0xRRGGBB values and turned into `QColor` when each swatch is built.
const std::array<QRgb, ColorPickerDialog::SwatchCount> ColorPickerDialog::SwatchColours = {
    0xFFFFFF, 0xFFC0C0, 0xFFE0C0, 0xFFFFC0, 0xC0FFC0, 0xC0FFFF, 0xC0C0FF, 0xFFC0FF,
    0xE0E0E0, 0xFF8080, 0xFFC080, 0xFFFF80, 0x80FF80, 0x80FFFF, 0x8080FF, 0xFF80FF,
    0xC0C0C0, 0xFF0000, 0xC04000, 0xFFFF00, 0x00FF00, 0x00FFFF, 0x0000FF, 0xFF00FF,
    0x808080, 0xC00000, 0x804000, 0xC0C000, 0x00C000, 0x00FFFF, 0x0000C0, 0xC000C0,
    0x404040, 0x800000, 0x804000, 0x808000, 0x008000, 0x00C0C0, 0x000080, 0x800080,
    0x000000, 0x400000, 0x804040, 0x404000, 0x004000, 0x004040, 0x000040, 0x400040,
};

// The control index differs from the grid slot; for example, slot 8, the first of the second row,
// is `lblColor12`. Each index from 0 to 47 appears exactly once, so a search finds at most one
// swatch.
const std::array<int, ColorPickerDialog::SwatchCount> ColorPickerDialog::SwatchIndices = {
    0,  1,  2,  3,  4,  5,  6,  7,  //
    12, 13, 14, 15, 16, 17, 18, 19, //
    8,  20, 21, 22, 23, 24, 25, 26, //
    10, 27, 28, 29, 30, 31, 32, 33, //
    11, 34, 35, 36, 37, 38, 39, 40, //
    9,  41, 42, 43, 44, 45, 46, 47, //
};

ColourSwatch::ColourSwatch(const QColor& colour, int index, QWidget* parent)
    : QWidget(parent)
    , colour_(colour)
    , index_(index) {
    setObjectName(QStringLiteral("lblColor%1").arg(index));
    setFixedSize(SwatchSize, SwatchSize);
    setCursor(Qt::PointingHandCursor);
    // The tooltip is the colour's "#RRGGBB" name in capitals.
    setToolTip(colour.name(QColor::HexRgb).toUpper());
}

void ColourSwatch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Three nested fills, each inset by one pixel per side: an outer ring, an inner ring, then the
    // colour. A 20-pixel swatch therefore shows a 16 x 16 block of colour. Hover swaps the rings
    // to the highlight colour and white.
    painter.fillRect(rect(), hovered_ ? palette().color(QPalette::Highlight) : QColor(Qt::black));
    painter.fillRect(rect().adjusted(1, 1, -1, -1),
                     hovered_ ? QColor(Qt::white) : QColor(0x80, 0x80, 0x80));
    painter.fillRect(rect().adjusted(2, 2, -2, -2), colour_);
}

void ColourSwatch::mouseReleaseEvent(QMouseEvent* event) {
    // A release outside the square does not count, so pressing and then dragging off cancels the
    // click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
}

void ColourSwatch::enterEvent(QEnterEvent*) {
    // The flag only changes the border, and `update` repaints it.
    hovered_ = true;
    update();
}

void ColourSwatch::leaveEvent(QEvent*) {
    hovered_ = false;
    update();
}

ColorPickerDialog::ColorPickerDialog(QWidget* parent)
    : QDialog(parent, FixedDialogFlags) {
    setObjectName(QStringLiteral("frmColorPicker"));
    installHelpKey(*this, help::HelpPage::ScreenColours);
    setWindowTitle(QStringLiteral("Choose a Color"));
    // Slot i sits at row i / 8, column i % 8; slot 9 lands at (12 + 26, 12 + 26), which is (38,
    // 38).
    for (int i = 0; i < SwatchCount; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        auto* swatch = new ColourSwatch(QColor(SwatchColours[slot]), SwatchIndices[slot], this);
        const int row = i / Columns;
        const int column = i % Columns;
        swatch->move(Margin + column * (ColourSwatch::SwatchSize + Spacing),
                     Margin + row * (ColourSwatch::SwatchSize + Spacing));
        // The swatch is a child of the dialog, so the captured pointer lives as long as the
        // dialog. `accept` ends `exec` with `Accepted`, which callers test before reading
        // `color()`.
        connect(swatch, &ColourSwatch::clicked, this, [this, swatch] {
            colour_ = screenColourOf(swatch->colour());
            accept();
        });
        swatches_[slot] = swatch;
    }
    setFixedSize(2 * Margin + Columns * ColourSwatch::SwatchSize + (Columns - 1) * Spacing,
                 2 * Margin + Rows * ColourSwatch::SwatchSize + (Rows - 1) * Spacing);
}

// This is a linear search by control index, not by slot; any index outside 0 to 47 gives null.
ColourSwatch* ColorPickerDialog::swatch(int index) const {
    for (ColourSwatch* swatch : swatches_) {
        if (swatch->index() == index) {
            return swatch;
        }
    }
    return nullptr;
}

} // namespace brelvan::app
