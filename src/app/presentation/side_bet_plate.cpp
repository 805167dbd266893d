#include "app/presentation/side_bet_plate.h"

#include "app/presentation/layout_geometry.h"

#include "app/presentation/shadow_label.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRadialGradient>

namespace brelvan::app {

namespace {

const QColor Gold(0xef, 0xcd, 0x5f);
const QColor Cream(0xf4, 0xec, 0xd2);

// The two Over/Under circles and the Super 7's circle, in plate pixels.
const QRectF SevensCircle(toQRect(layout::SuperSevensCircle));
const QRectF OverCircle(toQRect(layout::OverCircle));
const QRectF UnderCircle(toQRect(layout::UnderCircle));

QFont plateFont(qreal pixels, bool bold, bool serif = false) {
    QFont font(serif ? QStringLiteral("Liberation Serif") : QStringLiteral("Liberation Sans"));
    font.setPixelSize(qRound(pixels));
    font.setBold(bold);
    return font;
}

void paintBettingCircle(QPainter& painter, const QRectF& bounds) {
    const QPointF centre = bounds.center();
    const qreal radius = std::min(bounds.width(), bounds.height()) / 2 - 1;
    QRadialGradient well(centre, radius);
    well.setColorAt(0, QColor(0, 0, 0, 15));
    well.setColorAt(1, QColor(0, 0, 0, 70));
    painter.setPen(QPen(Gold, 1.4));
    painter.setBrush(well);
    painter.drawEllipse(centre, radius, radius);
    painter.setPen(QPen(Cream, 0.7));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, radius - 3, radius - 3);
}

} // namespace

const QColor SideBetPlate::IdleColour(0xe8, 0x24, 0x1c);
const QColor SideBetPlate::LitColour(0x3c, 0xff, 0x5c);

SideBetPlate::SideBetPlate(Kind kind, QWidget* parent)
    : QWidget(parent)
    , kind_(kind)
    , amount_(new ShadowLabel(QStringLiteral("$0"), this))
    , winner_(new ShadowLabel(QStringLiteral("Win"), this))
    , lost_(new ShadowLabel(QStringLiteral("Lose"), this)) {
    const bool sevens = kind == Kind::SuperSevens;
    const QString suffix = sevens ? QStringLiteral("_S7") : QStringLiteral("_OU");
    setObjectName(sevens ? QStringLiteral("picS7") : QStringLiteral("PicOU"));
    resize(PlateWidth, PlateHeight);

    amount_->setObjectName(QStringLiteral("lblBetAmount") + suffix);
    amount_->setFont(plateFont(12, true));
    amount_->setColour(Qt::white);
    winner_->setObjectName(QStringLiteral("lblWinner") + suffix);
    lost_->setObjectName(QStringLiteral("lblLost") + suffix);
    for (ShadowLabel* light : {winner_, lost_}) {
        light->setFont(plateFont(11, true));
        light->setColour(IdleColour);
    }
    if (!sevens) {
        mark_ = new ShadowLabel(QStringLiteral("X"), this);
        mark_->setObjectName(QStringLiteral("lblOU_X"));
        mark_->setFont(plateFont(19, true));
        mark_->setColour(LitColour);
        mark_->setAlignment(Qt::AlignCenter);
        mark_->hide();
    }
    placeLabels();
    for (QWidget* label : findChildren<ShadowLabel*>()) {
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    hide();
}

void SideBetPlate::setAmount(const QString& text) {
    amount_->setText(text);
}

void SideBetPlate::setLights(bool won, bool lost) {
    winner_->setColour(won ? LitColour : IdleColour);
    lost_->setColour(lost ? LitColour : IdleColour);
}

void SideBetPlate::setOverUnderMark(bool visible, bool over) {
    if (!mark_) {
        return;
    }
    markOnOver_ = over;
    placeLabels();
    mark_->setVisible(visible);
    update(); // the circle's name shows again or hides
}

void SideBetPlate::setLayerScale(const LayerScale& scale) {
    if (scale != scale_) {
        scale_ = scale;
        placeLabels();
        update();
    }
}

void SideBetPlate::placeLabels() {
    auto place = [this](ShadowLabel* label, const QRect& geometry) {
        label->setLayerScale(placeLayer(*label, geometry, scale_));
    };
    place(amount_, QRect(7, 23, kind_ == Kind::SuperSevens ? 50 : 66, 15));
    place(winner_, QRect(7, 44, 26, 14));
    place(lost_, QRect(33, 44, 32, 14));
    if (mark_) {
        place(mark_,
              QRect(toQPoint(markOnOver_ ? layout::OverMark : layout::UnderMark), QSize(15, 24)));
    }
}

QPixmap SideBetPlate::platePicture(qreal ratio) const {
    QPixmap picture(QSize(PlateWidth, PlateHeight) * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);

    // Printed on the felt: a darker field with a gold border.
    const QRectF field(1.5, 2.5, PlateWidth - 3, PlateHeight - 5);
    painter.setPen(QPen(QColor(0, 0, 0, 80), 2));
    painter.setBrush(QColor(0, 0, 0, 55));
    painter.drawRoundedRect(field.translated(0.8, 0.8), 8, 8);
    painter.setPen(QPen(Gold, 1.3));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(field, 8, 8);
    painter.setPen(QPen(Cream, 0.6));
    painter.drawRoundedRect(field.adjusted(2.5, 2.5, -2.5, -2.5), 6, 6);

    const bool sevens = kind_ == Kind::SuperSevens;
    // The title, as large as fits left of the circles.
    const QRectF title(7, 5, sevens ? 50 : 66, 17);
    const QString text = sevens ? QStringLiteral("Super 7's") : QStringLiteral("Over/Under 13");
    QFont titleFont = plateFont(13, true, true);
    while (titleFont.pixelSize() > 7 &&
           QFontMetricsF(titleFont).horizontalAdvance(text) > title.width()) {
        titleFont.setPixelSize(titleFont.pixelSize() - 1);
    }
    painter.setFont(titleFont);
    painter.setPen(QColor(0, 0, 0, 120));
    painter.drawText(title.translated(0.8, 0.8), Qt::AlignLeft | Qt::AlignVCenter, text);
    painter.setPen(Gold);
    painter.drawText(title, Qt::AlignLeft | Qt::AlignVCenter, text);

    if (sevens) {
        paintBettingCircle(painter, SevensCircle);
        painter.setFont(plateFont(19, true, true));
        painter.setPen(QColor(0xd8, 0x16, 0x1d, 170));
        painter.drawText(SevensCircle, Qt::AlignCenter, QStringLiteral("7"));
        // Three sevens down the plate's right edge.
        painter.setFont(plateFont(10, true, true));
        painter.setPen(QColor(0xef, 0xcd, 0x5f, 200));
        for (int i = 0; i < 3; ++i) {
            painter.drawText(QRectF(95, 14 + i * 13, 14, 13), Qt::AlignCenter, QStringLiteral("7"));
        }
    } else {
        paintBettingCircle(painter, OverCircle);
        paintBettingCircle(painter, UnderCircle);
    }
    return picture;
}

void SideBetPlate::paintEvent(QPaintEvent*) {
    const qreal ratio = pictureRatio(*this, scale_);
    if (picture_.isNull() || picture_.devicePixelRatio() != ratio) {
        picture_ = platePicture(ratio);
    }
    QPainter painter(this);
    painter.setTransform(scale_.transform());
    drawCrisp(painter, QPointF(0, 0), picture_);
    if (kind_ == Kind::OverUnder) {
        // Each circle's name, unless the mark covers it.
        const bool marked = mark_->isVisibleTo(this);
        const bool overMarked = marked && markOnOver_;
        const bool underMarked = marked && !overMarked;
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setFont(plateFont(7, true));
        painter.setPen(QColor(0xf4, 0xec, 0xd2, 200));
        if (!overMarked) {
            painter.drawText(OverCircle, Qt::AlignCenter, QStringLiteral("OVER"));
        }
        if (!underMarked) {
            painter.drawText(UnderCircle, Qt::AlignCenter, QStringLiteral("UNDER"));
        }
    }
}

void SideBetPlate::mouseReleaseEvent(QMouseEvent* event) {
    emit mouseReleased(scale_.toLayout(event->position()), event->button());
}

} // namespace brelvan::app
