#pragma once

#include "app/cards/layer_scale.h"
#include "core/presentation/table_layout.h"

#include <QPixmap>
#include <QWidget>

namespace brelvan::app {

class ShadowLabel;

// A side-bet plate printed on the felt: Super 7's, or Over/Under 13. It shows the stake, the
// result lights and, on Over/Under, the mark on the chosen circle; clicks and keys are passed
// on for the program to decide.
class SideBetPlate : public QWidget {
    Q_OBJECT
public:
    enum class Kind { SuperSevens, OverUnder };

    static constexpr int PlateWidth = layout::SideBetPlateWidth;
    static constexpr int PlateHeight = layout::SideBetPlateHeight;
    static const QColor IdleColour;
    static const QColor LitColour;

    explicit SideBetPlate(Kind kind, QWidget* parent = nullptr);

    Kind kind() const { return kind_; }

    void setAmount(const QString& text);
    // Each result label is green when lit, red otherwise.
    void setLights(bool won, bool lost);
    // Over/Under only: the mark on Over when `over`, else on Under.
    void setOverUnderMark(bool visible, bool over);

    ShadowLabel* amountLabel() const { return amount_; }
    ShadowLabel* winnerLabel() const { return winner_; }
    ShadowLabel* lostLabel() const { return lost_; }
    // Null on the Super 7's plate.
    ShadowLabel* markLabel() const { return mark_; }

    void setLayerScale(const LayerScale& scale);
    const LayerScale& layerScale() const { return scale_; }

signals:
    void mouseReleased(QPoint position, Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPixmap platePicture(qreal ratio) const;
    void placeLabels();

    Kind kind_;
    ShadowLabel* amount_;
    ShadowLabel* winner_;
    ShadowLabel* lost_;
    ShadowLabel* mark_ = nullptr;
    bool markOnOver_ = true;
    QPixmap picture_;
    LayerScale scale_;
};

} // namespace brelvan::app
