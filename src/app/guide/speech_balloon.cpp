/*
 * Shows the guide's words in a frameless, always-on-top balloon beside the character's screen
 * rectangle. showText sizes the balloon to the wrapped text and any footnote. place then picks a
 * position on the screen, decides whether the tail points down or up, lays out the text areas and
 * masks the window to the outline. paintEvent draws the outline and both texts from that saved
 * layout. setFootnote reruns showText with the stored text and rectangle, so a visible balloon
 * resizes.
 */
#include "app/guide/speech_balloon.h"

#include <QBitmap>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

#include <algorithm>

namespace brelvan::app {

namespace {

constexpr int TextWidth = 210;
constexpr int Padding = 10;
constexpr int Tail = 14;
constexpr int Corner = 12;

QFont balloonFont() {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(10.5);
    return font;
}

} // namespace

SpeechBalloon::SpeechBalloon()
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowDoesNotAcceptFocus) {
    setObjectName(QStringLiteral("guideBalloon"));
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Mouse events pass through to whatever lies below, and the balloon takes no focus, so it does
    // not interrupt the user.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setFont(balloonFont());
}

QFont SpeechBalloon::footnoteFont() const {
    QFont smaller = font();
    smaller.setPointSizeF(font().pointSizeF() * 0.85);
    smaller.setItalic(true);
    return smaller;
}

void SpeechBalloon::showText(const QString& text, const QRect& character) {
    text_ = text;
    // Measures the text wrapped to 210 pixels; the 10000 height only gives it room. A text 150
    // wide and 32 high with no footnote gives a balloon of 170 by 66, 14 of which is the tail.
    const QRect needed = fontMetrics().boundingRect(QRect(0, 0, TextWidth, 10000),
                                                    Qt::TextWordWrap | Qt::AlignCenter, text);
    const int footnoteHeight =
        footnote_.isEmpty() ? 0 : QFontMetrics(footnoteFont()).height() + Padding / 2;
    const int footnoteWidth =
        footnote_.isEmpty() ? 0 : QFontMetrics(footnoteFont()).horizontalAdvance(footnote_);
    // The width is at least 60 plus padding, 80 in all, which keeps the tail's clamp range in
    // place valid.
    const int width = std::max({needed.width(), footnoteWidth, 60}) + 2 * Padding;
    const int height = needed.height() + footnoteHeight + 2 * Padding;
    setFixedSize(width, height + Tail);
    place(character);
    show();
    raise();
    update();
}

void SpeechBalloon::setFootnote(const QString& footnote) {
    if (footnote == footnote_) {
        return;
    }
    footnote_ = footnote;
    if (isVisible()) {
        showText(text_, character_);
    }
}

void SpeechBalloon::place(const QRect& character) {
    character_ = character;
    const QScreen* screen = QGuiApplication::screenAt(character.center());
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1 << 15, 1 << 15);
    int left = character.center().x() - width() / 3;
    // The balloon starts a third of its width left of the character's centre and is kept on the
    // screen. The max keeps the upper bound from falling below the lower one when the balloon is
    // wider than the area.
    left = std::clamp(left, area.left(), std::max(area.left(), area.right() - width()));
    // The balloon overlaps the character's top by 6 pixels. If that would leave the screen at the
    // top, it moves below the character and the tail points up.
    int top = character.top() - height() + 6;
    tailDown_ = top >= area.top();
    if (!tailDown_) {
        top = character.bottom() - 6;
    }
    // The tail stays at least 26 pixels from each end so it meets the straight edge, not a rounded
    // corner. At width 80 it can lie between 26 and 54.
    tailX_ = std::clamp(character.center().x() - left, Corner + Tail, width() - Corner - Tail);
    const int bodyTop = tailDown_ ? 0 : Tail;
    const int footnoteHeight =
        footnote_.isEmpty() ? 0 : QFontMetrics(footnoteFont()).height() + Padding / 2;
    textArea_ = QRect(Padding, bodyTop + Padding, width() - 2 * Padding,
                      height() - Tail - 2 * Padding - footnoteHeight);
    footnoteArea_ = QRect(Padding, textArea_.bottom() + 1, textArea_.width(), footnoteHeight);
    move(left, top);
    // The mask cuts the window to the balloon's outline, so nothing shows beyond it.
    setMask(QBitmap::fromImage([this] {
        QImage shape(size(), QImage::Format_ARGB32_Premultiplied);
        shape.fill(Qt::transparent);
        QPainter painter(&shape);
        painter.fillPath(outline(), Qt::black);
        return shape.createAlphaMask();
    }()));
}

QPainterPath SpeechBalloon::outline() const {
    const int bodyTop = tailDown_ ? 0 : Tail;
    // Half-pixel offsets put the 1-pixel edge on pixel centres. The body leaves Tail pixels free
    // at the bottom or the top for the tail.
    const QRectF body(0.5, bodyTop + 0.5, width() - 1, height() - Tail - 1);
    QPainterPath path;
    path.addRoundedRect(body, Corner, Corner);
    QPainterPath tail;
    if (tailDown_) {
        tail.moveTo(tailX_ - 8, body.bottom() - 1);
        tail.lineTo(tailX_ - 2, height() - 0.5);
        tail.lineTo(tailX_ + 6, body.bottom() - 1);
    } else {
        tail.moveTo(tailX_ - 8, body.top() + 1);
        tail.lineTo(tailX_ - 2, 0.5);
        tail.lineTo(tailX_ + 6, body.top() + 1);
    }
    tail.closeSubpath();
    // Uniting the tail with the body gives one outline with no seam between them.
    return path.united(tail);
}

void SpeechBalloon::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(60, 60, 60), 1.2));
    painter.setBrush(QColor(255, 252, 225));
    painter.drawPath(outline());
    painter.setPen(Qt::black);
    painter.drawText(textArea_, Qt::TextWordWrap | Qt::AlignCenter, text_);
    if (!footnote_.isEmpty()) {
        painter.setFont(footnoteFont());
        painter.setPen(QColor(90, 90, 90));
        painter.drawText(footnoteArea_, Qt::AlignHCenter | Qt::AlignBottom, footnote_);
    }
}

} // namespace brelvan::app
