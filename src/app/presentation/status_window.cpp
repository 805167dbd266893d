#include "app/presentation/status_window.h"

#include "app/presentation/shadow_label.h"
#include "core/model/rounding.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

#include <algorithm>

namespace brelvan::app {

namespace {

const QColor BarBlue(0x00, 0x00, 0xc0);
const QColor BarGround(0xec, 0xec, 0xe6);
const QColor MarkerRed(0xff, 0x00, 0x00);

QFont sansFont(qreal points, bool bold = false) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QPixmap framePicture(QSize size, qreal ratio) {
    QPixmap picture(size * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // The window hangs from the felt's top edge: only its lower corners are rounded.
    const QRectF body(0, -12, size.width(), size.height() + 12);
    auto layer = [&](qreal inset, const QBrush& brush, qreal radius) {
        painter.setBrush(brush);
        painter.drawRoundedRect(body.adjusted(inset, inset, -inset, -inset), radius, radius);
    };
    layer(0, QColor(0x06, 0x05, 0x03), 9);
    QLinearGradient bronze(0, 0, size.width(), size.height());
    bronze.setColorAt(0, QColor(0xf0, 0xd0, 0x7a));
    bronze.setColorAt(0.45, QColor(0xb8, 0x8c, 0x3a));
    bronze.setColorAt(1, QColor(0x6e, 0x4e, 0x1c));
    layer(1, bronze, 8);
    layer(4, QColor(0x08, 0x07, 0x05), 5);
    QLinearGradient panel(0, 0, 0, size.height());
    panel.setColorAt(0, QColor(0x1d, 0x23, 0x27));
    panel.setColorAt(1, QColor(0x0b, 0x0d, 0x0f));
    layer(5, panel, 4);
    // An engraved rule under the status line.
    painter.setPen(QPen(QColor(0x00, 0x00, 0x00), 1));
    painter.drawLine(QPointF(12, 31.5), QPointF(size.width() - 12, 31.5));
    painter.setPen(QPen(QColor(0x4a, 0x52, 0x58), 1));
    painter.drawLine(QPointF(12, 32.5), QPointF(size.width() - 12, 32.5));
    return picture;
}

} // namespace

DeckStatusBar::DeckStatusBar(QWidget* parent)
    : QWidget(parent)
    , splitLine_(new QWidget(this)) {
    setObjectName(QStringLiteral("PicDeckStatus"));
    setFixedSize(BarWidth, BarHeight);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFont(sansFont(8.25, true));
    splitLine_->setObjectName(QStringLiteral("SplitLine"));
    splitLine_->setAutoFillBackground(true);
    QPalette palette = splitLine_->palette();
    palette.setColor(QPalette::Window, MarkerRed);
    splitLine_->setPalette(palette);
    splitLine_->hide();
    placeSplitLine();
}

void DeckStatusBar::setLayerScale(const LayerScale& scale) {
    if (scale != scale_) {
        scale_ = scale;
        placeSplitLine();
        update();
    }
}

// A marker at the very end still shows, against the right edge.
void DeckStatusBar::placeSplitLine() {
    constexpr int LineWidth = 2;
    placeLayer(*splitLine_,
               QRect(std::clamp(markerX_, 0, BarWidth - LineWidth), 0, LineWidth, BarHeight),
               scale_);
}

void DeckStatusBar::drawPercentBar(int percent) {
    percent_ = percent;
    fillWidth_ =
        std::clamp(roundHalfEven(InnerWidth * static_cast<double>(percent) / 100.0), 0, InnerWidth);
    show();
    update();
}

void DeckStatusBar::setShufflePointMarker(double fraction) {
    markerX_ = roundHalfEven(BarWidth * fraction);
    placeSplitLine();
}

void DeckStatusBar::setShufflePointMarkerVisible(bool visible) {
    splitLine_->setVisible(visible);
}

void DeckStatusBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setTransform(scale_.transform());
    painter.fillRect(QRect(0, 0, BarWidth, BarHeight), BarGround);
    // A sunken edge: dark above and left, light below and right.
    painter.setPen(QColor(0x80, 0x80, 0x80));
    painter.drawLine(0, 0, BarWidth - 1, 0);
    painter.drawLine(0, 0, 0, BarHeight - 1);
    painter.setPen(QColor(0x40, 0x40, 0x40));
    painter.drawLine(1, 1, BarWidth - 2, 1);
    painter.drawLine(1, 1, 1, BarHeight - 2);
    painter.setPen(Qt::white);
    painter.drawLine(0, BarHeight - 1, BarWidth - 1, BarHeight - 1);
    painter.drawLine(BarWidth - 1, 0, BarWidth - 1, BarHeight - 1);
    painter.setPen(QColor(0xd4, 0xd0, 0xc8));
    painter.drawLine(1, BarHeight - 2, BarWidth - 2, BarHeight - 2);
    painter.drawLine(BarWidth - 2, 1, BarWidth - 2, BarHeight - 2);

    const QRect inner(Border, Border, InnerWidth, BarHeight - 2 * Border);
    const QRect filled(inner.topLeft(), QSize(fillWidth_, inner.height()));
    painter.fillRect(filled, BarBlue);
    if (percent_ <= 0 && fillWidth_ == 0) {
        return;
    }
    // The percentage reads white on the bar and blue beside it.
    const QString text = QString::number(percent_) + QLatin1Char('%');
    painter.setFont(font());
    painter.setClipRect(filled);
    painter.setPen(Qt::white);
    painter.drawText(inner, Qt::AlignCenter, text);
    painter.setClipRect(inner.adjusted(fillWidth_, 0, 0, 0));
    painter.setPen(BarBlue);
    painter.drawText(inner, Qt::AlignCenter, text);
}

StatusWindow::StatusWindow(QWidget* parent)
    : QWidget(parent)
    , status_(new ShadowLabel(QStringLiteral("Start a New Game"), this))
    , wins_(new ShadowLabel(QString(), this))
    , count_(new ShadowLabel(QString(), this))
    , balance_(new ShadowLabel(QString(), this))
    , training_(new ShadowLabel(QStringLiteral("OFF"), this))
    , gambler_(new ShadowLabel(QStringLiteral("None"), this))
    , decks_(new ShadowLabel(QStringLiteral("1 Deck"), this))
    , deckStatus_(new DeckStatusBar(this))
    , tmrError_(new QTimer(this)) {
    setObjectName(QStringLiteral("picStatus"));
    tmrError_->setObjectName(QStringLiteral("tmrError"));
    tmrError_->setSingleShot(true);
    tmrError_->setInterval(1000);
    connect(tmrError_, &QTimer::timeout, this, [this] {
        training_->setText(QStringLiteral("Error Logging"));
        training_->setColour(textColour_);
        QFont normal = training_->font();
        normal.setBold(false);
        training_->setFont(normal);
    });
    resize(WindowWidth, WindowHeight);

    status_->setObjectName(QStringLiteral("lblStatus"));
    status_->setFont(sansFont(12));
    status_->setAlignment(Qt::AlignCenter);
    const QFont rowFont = sansFont(8.25);
    const char* captionTexts[] = {
        "Wins/Losses:", "Current Count:", "Balance:", "Training:", "Player:"};
    const char* captionNames[] = {"lblWinsCaption", "lblCountCaption", "lblBalanceCaption",
                                  "lblTrainingCaption", "lblGamblerCaption"};
    for (std::size_t i = 0; i < captions_.size(); ++i) {
        captions_[i] = new ShadowLabel(QString::fromLatin1(captionTexts[i]), this);
        captions_[i]->setObjectName(QString::fromLatin1(captionNames[i]));
        captions_[i]->setFont(rowFont);
    }
    const std::pair<ShadowLabel*, const char*> values[] = {
        {wins_, "lblWins"},         {count_, "lblCount"},     {balance_, "lblBalance"},
        {training_, "lblTraining"}, {gambler_, "lblGambler"}, {decks_, "lblDecks"},
    };
    for (const auto& [label, name] : values) {
        label->setObjectName(QString::fromLatin1(name));
        label->setFont(rowFont);
    }
    setTextColour(QColor(Qt::yellow));
    placeLabels();
    // The whole count line answers, caption and value, as players aim at either.
    for (ShadowLabel* countLine : {captions_[1], count_}) {
        countLine->setToolTip(QStringLiteral("Click to Show/Hide Count"));
        countLine->installEventFilter(this);
    }
}

bool StatusWindow::eventFilter(QObject* watched, QEvent* event) {
    auto* countLine = qobject_cast<ShadowLabel*>(watched);
    if ((countLine == count_ || countLine == captions_[1]) &&
        event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
        countLine->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint())) {
        emit countClicked();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void StatusWindow::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

void StatusWindow::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
}

void StatusWindow::setShownWidth(int width) {
    width = std::clamp(width, 0, WindowWidth);
    if (width != shownWidth_) {
        shownWidth_ = width;
        picture_ = QPixmap();
        placeLabels();
        update();
    }
}

void StatusWindow::setLayerScale(const LayerScale& scale) {
    if (scale != scale_) {
        scale_ = scale;
        placeLabels();
        update();
    }
}

void StatusWindow::placeLabels() {
    const int width = shownWidth_;
    auto place = [this](ShadowLabel* label, const QRect& geometry) {
        label->setLayerScale(placeLayer(*label, geometry, scale_));
    };
    place(status_, QRect(8, 7, width - 16, 22));
    constexpr int RowTop = 36;
    constexpr int RowStep = 15;
    constexpr int ValueLeft = 104;
    ShadowLabel* const rowValues[] = {wins_, count_, balance_, training_, gambler_};
    for (std::size_t i = 0; i < captions_.size(); ++i) {
        const int top = RowTop + static_cast<int>(i) * RowStep;
        place(captions_[i], QRect(13, top, ValueLeft - 15, RowStep));
        place(rowValues[i], QRect(ValueLeft, top, width - ValueLeft - 9, RowStep));
    }
    constexpr int DecksTop = 119;
    const int barLeft = width - 13 - DeckStatusBar::BarWidth;
    place(decks_, QRect(13, DecksTop, barLeft - 16, DeckStatusBar::BarHeight));
    deckStatus_->setLayerScale(placeLayer(
        *deckStatus_, QRect(barLeft, DecksTop, DeckStatusBar::BarWidth, DeckStatusBar::BarHeight),
        scale_));
}

void StatusWindow::setStatus(const QString& text) {
    status_->setText(text);
}

void StatusWindow::setWins(const QString& text) {
    wins_->setText(text);
}

void StatusWindow::setCount(const QString& text) {
    count_->setText(text);
}

bool StatusWindow::countHidden() const {
    return count_->text() == HiddenCount;
}

void StatusWindow::setBalance(int amount) {
    balance_->setText(QString::number(amount));
}

void StatusWindow::setTrainingMode(const QString& text) {
    training_->setText(text);
}

void StatusWindow::setErrorLabel(const QString& play) {
    if (!play.isEmpty()) {
        training_->setText(play);
    }
    training_->setColour(QColor(255, 0, 0));
    QFont bold = training_->font();
    bold.setBold(true);
    training_->setFont(bold);
    tmrError_->start();
}

bool StatusWindow::errorShowing() const {
    return tmrError_->isActive();
}

void StatusWindow::setGambler(const QString& name) {
    gambler_->setText(name.left(GamblerLength));
}

void StatusWindow::setDecks(const QString& text) {
    decks_->setText(text);
}

void StatusWindow::drawPercentBar(int percent) {
    deckStatus_->drawPercentBar(percent);
}

void StatusWindow::setShufflePointMarker(double fraction) {
    deckStatus_->setShufflePointMarker(fraction);
}

void StatusWindow::setShufflePointMarkerVisible(bool visible) {
    deckStatus_->setShufflePointMarkerVisible(visible);
}

void StatusWindow::setTextColour(const QColor& colour) {
    textColour_ = colour;
    for (ShadowLabel* label : {status_, wins_, count_, balance_, training_, gambler_, decks_}) {
        label->setColour(colour);
    }
    for (ShadowLabel* caption : captions_) {
        caption->setColour(colour);
    }
}

void StatusWindow::paintEvent(QPaintEvent*) {
    const qreal ratio = pictureRatio(*this, scale_);
    if (picture_.isNull() || picture_.devicePixelRatio() != ratio) {
        picture_ = framePicture(QSize(shownWidth_, WindowHeight), ratio);
    }
    // Not opaque: the felt shows round the lower corners.
    QPainter painter(this);
    painter.setTransform(scale_.transform());
    drawCrisp(painter, QPointF(0, 0), picture_);
}

} // namespace brelvan::app
