/*
 * Keeps the table's card state and draws cards on DrawingSurface objects through a single shared
 * CardRenderer, which is set on every surface the library draws on, so they all share one cache.
 * The per-card face state and the current back decide what drawCard shows. dealCard can first
 * animate a flight from the shoe by running a local event loop, then draws the card in place. The
 * pixmap getters pass straight through to the renderer.
 */
#include "app/cards/card_library.h"

#include "app/cards/card_backs.h"
#include "app/cards/card_renderer.h"
#include "app/cards/drawing_surface.h"

#include <QEasingCurve>
#include <QEventLoop>
#include <QPointer>
#include <QVariantAnimation>
#include <QWidget>

#include <algorithm>

namespace brelvan::app {

CardLibrary::CardLibrary()
    : renderer_(std::make_shared<CardRenderer>()) {
    // Every card number starts face up; cardStatus also reports Up for any number outside 1..52.
    faceUp_.fill(true);
}

CardLibrary::~CardLibrary() = default;

bool CardLibrary::initializeDeck(QWidget* felt) {
    if (felt == nullptr) {
        return false;
    }
    // Only a felt that is a DrawingSurface gets the renderer; any other non-null widget still
    // returns true.
    if (auto* surface = qobject_cast<DrawingSurface*>(felt)) {
        useRendererOn(*surface);
    }
    // Pictures are drawn when a card first shows, not here: start-up stays quick.
    return true;
}

void CardLibrary::setCurrentBack(int backNumber) {
    if (isBackNumber(backNumber)) {
        currentBack_ = backNumber;
    }
}

void CardLibrary::drawBack(DrawingSurface& target, int backNumber, int x, int y) {
    if (!isBackNumber(backNumber)) {
        return;
    }
    useRendererOn(target);
    // Passes card number 0, face down, with the back asked for rather than currentBack_.
    target.drawCardImage(0, false, backNumber, QPoint(x, y));
}

void CardLibrary::setCardStatus(int cardNumber, Face face) {
    if (isCardNumber(cardNumber)) {
        faceUp_.at(cardNumber - 1) = face == Face::Up;
    }
}

Face CardLibrary::cardStatus(int cardNumber) const {
    return isCardNumber(cardNumber) && !faceUp_.at(cardNumber - 1) ? Face::Down : Face::Up;
}

void CardLibrary::dealCard(DrawingSurface& target, int cardNumber, int x, int y) {
    if (!isCardNumber(cardNumber)) {
        return;
    }
    const QPoint destination(x, y);
    // A duration of 0 skips the flight, and the card is drawn at once.
    if (dealDuration_ > 0 && !flyFromShoe(target, cardNumber, destination)) {
        return; // the surface went away while the card was on its way
    }
    drawCard(target, cardNumber, x, y);
}

void CardLibrary::drawCard(DrawingSurface& target, int cardNumber, int x, int y) {
    if (!isCardNumber(cardNumber)) {
        return;
    }
    useRendererOn(target);
    target.drawCardImage(cardNumber, cardStatus(cardNumber) == Face::Up, currentBack_,
                         QPoint(x, y));
}

void CardLibrary::setDealDuration(int milliseconds) {
    // Negative durations are clamped, so -50 becomes 0 and dealCard draws without a flight.
    dealDuration_ = std::max(0, milliseconds);
}

QPixmap CardLibrary::cardPixmap(int cardNumber, bool faceUp, qreal devicePixelRatio) {
    return faceUp ? renderer_->facePixmap(cardNumber, devicePixelRatio)
                  : renderer_->backPixmap(currentBack_, devicePixelRatio);
}

QPixmap CardLibrary::backPixmap(int backNumber, qreal devicePixelRatio) {
    return renderer_->backPixmap(backNumber, devicePixelRatio);
}

QString CardLibrary::backName(int backNumber) {
    return backDesignName(backNumber);
}

void CardLibrary::useRendererOn(DrawingSurface& target) {
    // The renderer is replaced only when it differs, so a surface already sharing this one is left
    // untouched.
    if (target.cardRenderer() != renderer_) {
        target.setCardRenderer(renderer_);
    }
}

bool CardLibrary::flyFromShoe(DrawingSurface& target, int cardNumber, QPoint destination) {
    useRendererOn(target);
    // The card flies showing the side it will land on.
    const int flight = target.beginFlight(
        {cardNumber, cardStatus(cardNumber) == Face::Up, currentBack_, ShoePosition});

    QVariantAnimation animation;
    animation.setStartValue(QPointF(ShoePosition));
    animation.setEndValue(QPointF(destination));
    animation.setDuration(dealDuration_);
    animation.setEasingCurve(QEasingCurve::OutCubic);
    // With target as the context object, Qt drops this connection if target is destroyed, so the
    // lambda no longer runs once the reference it holds is gone.
    QObject::connect(&animation, &QVariantAnimation::valueChanged, &target,
                     [&target, flight](const QVariant& value) {
                         target.moveFlight(flight, value.toPointF().toPoint());
                     });

    // Wait in a local event loop, so the window keeps painting and answering while the card
    // moves; it ends when the card arrives, or early when the surface is destroyed.
    QPointer<DrawingSurface> surface(&target);
    QEventLoop arrival;
    QObject::connect(&animation, &QAbstractAnimation::finished, &arrival, &QEventLoop::quit);
    QObject::connect(&target, &QObject::destroyed, &arrival, &QEventLoop::quit);
    // This is a counter, not a flag: events handled inside the loop can start another deal, and
    // isDealing stays true until the outermost deal returns.
    ++dealsInProgress_;
    animation.start();
    arrival.exec();
    --dealsInProgress_;

    // The QPointer is null if target was destroyed during the loop; endFlight is then skipped and
    // dealCard does not draw.
    if (!surface) {
        return false;
    }
    surface->endFlight(flight);
    return true;
}

} // namespace brelvan::app
