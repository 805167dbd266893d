#pragma once

#include <QColor>
#include <QDialog>

#include <array>
#include <cstdint>

namespace brelvan::app {

// One colour of the picker: a bordered square that reports a click.
class ColourSwatch : public QWidget {
    Q_OBJECT
public:
    static constexpr int SwatchSize = 20;

    ColourSwatch(const QColor& colour, int index, QWidget* parent = nullptr);

    QColor colour() const { return colour_; }
    // The swatch's control index, which names it lblColor<index>.
    int index() const { return index_; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QColor colour_;
    int index_;
    bool hovered_ = false;
};

// "Choose a Color": 48 swatches in six rows of eight. A click on one chooses its colour and
// accepts the window; closing it any other way rejects it, which chooses nothing.
class ColorPickerDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int Columns = 8;
    static constexpr int Rows = 6;
    static constexpr int SwatchCount = Columns * Rows;

    // Row by row, left to right.
    static const std::array<QRgb, SwatchCount> SwatchColours;
    static const std::array<int, SwatchCount> SwatchIndices;

    explicit ColorPickerDialog(QWidget* parent = nullptr);

    // Blue * 65536 + green * 256 + red; 0 until a swatch is clicked.
    std::int32_t color() const { return colour_; }

    // The swatch with that control index, or null.
    ColourSwatch* swatch(int index) const;

private:
    std::array<ColourSwatch*, SwatchCount> swatches_{};
    std::int32_t colour_ = 0;
};

} // namespace brelvan::app
