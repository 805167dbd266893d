#pragma once

#include "app/cards/layer_scale.h"

#include <QColor>
#include <QString>
#include <QWidget>

namespace brelvan::app {

// A line of text printed with a dark shadow one pixel right and down, so that it reads on
// any background. It paints only itself: changing its text repaints just its rectangle. In a
// layout it asks for room for its text and the shadow.
class ShadowLabel : public QWidget {
    Q_OBJECT
public:
    static inline const QColor ShadowColour{0x40, 0x40, 0x40};

    explicit ShadowLabel(QString text = {}, QWidget* parent = nullptr);

    void setText(const QString& text);
    QString text() const { return text_; }
    void setColour(const QColor& colour);
    QColor colour() const { return colour_; }
    // The shadow's colour never changes; without a shadow the text is printed alone.
    QColor shadowColour() const { return ShadowColour; }
    void setShadowed(bool shadowed);
    bool shadowed() const { return shadowed_; }
    void setAlignment(Qt::Alignment alignment);
    Qt::Alignment alignment() const { return alignment_; }

    // On the table the label shows at the table's scale.
    void setLayerScale(const LayerScale& scale);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    QColor colour_{Qt::yellow};
    Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignVCenter;
    bool shadowed_ = true;
    LayerScale scale_;
};

// The dark green panel that shadowed captions are printed on in the dialogs.
QWidget* newShadowPanel(const QString& objectName, QWidget* parent);

} // namespace brelvan::app
