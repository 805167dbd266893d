/*
 * Keeps a list of drawing operations and replays it in order on every paint: cards, pixmaps and
 * custom painter calls, each with bounds in layout pixels. A mutator appends or removes entries
 * and asks for a repaint of just the affected area, which updateArea maps through the layer scale
 * into widget pixels. paintEvent skips each operation whose bounds miss the dirty region. It draws
 * cards through a CardRenderer, at the ratio pictureRatio gives, and paints the cards in flight
 * last, over everything.
 */
#include "app/cards/drawing_surface.h"

#include "app/cards/card_numbers.h"
#include "app/cards/card_renderer.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace brelvan::app {

QRect DrawnCard::rect() const {
    // Every card has the same size, so its rectangle depends only on topLeft.
    return {topLeft, QSize(CardWidth, CardHeight)};
}

DrawingSurface::DrawingSurface(QWidget* parent)
    : QWidget(parent) {
    // paintBackground covers every pixel, so Qt need not clear the surface first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

DrawingSurface::~DrawingSurface() = default;

void DrawingSurface::setCardRenderer(std::shared_ptr<CardRenderer> renderer) {
    // Setting the renderer already in use causes no repaint.
    if (renderer != renderer_) {
        renderer_ = std::move(renderer);
        update();
    }
}

void DrawingSurface::clearDrawing() {
    operations_.clear();
    update();
}

void DrawingSurface::drawCardImage(int cardNumber, bool faceUp, int backNumber, QPoint topLeft) {
    // A face-up card needs a valid card number and a face-down one a valid back; the other number
    // is not checked. A card that fails is dropped and nothing is repainted.
    if (faceUp ? !isCardNumber(cardNumber) : !isBackNumber(backNumber)) {
        return;
    }
    const DrawnCard card{cardNumber, faceUp, backNumber, topLeft};
    // Turning a card over in place draws it again at the same spot, many times in a long
    // session; forgetting the hidden card keeps the list as long as the table.
    std::erase_if(operations_, [&](const Operation& operation) {
        // Only card operations are matched; a pixmap or custom operation at the same point stays.
        // The new card goes to the end of the list, so it paints above everything drawn before it.
        return operation.card && operation.card->topLeft == topLeft;
    });
    operations_.push_back({card.rect(), card, {}, {}});
    // The old card at this spot had the same rectangle, so this one repaint also clears it.
    updateArea(card.rect());
}

void DrawingSurface::drawPixmap(QPoint topLeft, const QPixmap& pixmap) {
    if (pixmap.isNull()) {
        return;
    }
    // deviceIndependentSize divides by the pixmap's own ratio, and toAlignedRect rounds outwards
    // to whole pixels. For example, a 100 × 60 pixmap with ratio 2 covers a 50 × 30 rectangle.
    const QRect bounds = QRectF(topLeft, pixmap.deviceIndependentSize()).toAlignedRect();
    operations_.push_back({bounds, std::nullopt, pixmap, {}});
    updateArea(bounds);
}

void DrawingSurface::drawOperation(std::function<void(QPainter&)> operation, QRect bounds) {
    // Refusing an empty function, like refusing a null pixmap, means paintEvent's last branch
    // always holds something callable.
    if (!operation) {
        return;
    }
    operations_.push_back({bounds, std::nullopt, {}, std::move(operation)});
    updateArea(bounds);
}

int DrawingSurface::drawnCardCount() const {
    return static_cast<int>(
        std::count_if(operations_.begin(), operations_.end(),
                      [](const Operation& operation) { return operation.card.has_value(); }));
}

std::vector<DrawnCard> DrawingSurface::drawnCards() const {
    std::vector<DrawnCard> cards;
    for (const Operation& operation : operations_) {
        if (operation.card) {
            cards.push_back(*operation.card);
        }
    }
    return cards;
}

int DrawingSurface::beginFlight(const DrawnCard& card) {
    // Ids count up from 1 and are not reused on a surface, so a stale id matches no flight.
    const int id = nextFlightId_++;
    flights_.push_back({id, card});
    updateArea(card.rect());
    return id;
}

void DrawingSurface::moveFlight(int flightId, QPoint topLeft) {
    for (Flight& flight : flights_) {
        // An unchanged position asks for no repaint.
        if (flight.id == flightId && flight.card.topLeft != topLeft) {
            // Two small rectangles, not their union: a long diagonal move would otherwise
            // repaint everything between them.
            updateArea(flight.card.rect());
            flight.card.topLeft = topLeft;
            updateArea(flight.card.rect());
        }
    }
}

void DrawingSurface::endFlight(int flightId) {
    const auto flight = std::find_if(flights_.begin(), flights_.end(),
                                     [&](const Flight& f) { return f.id == flightId; });
    // An unknown id is ignored. The old spot is repainted before the flight is removed, so the
    // card does not stay behind.
    if (flight != flights_.end()) {
        updateArea(flight->card.rect());
        flights_.erase(flight);
    }
}

std::vector<DrawnCard> DrawingSurface::cardsInFlight() const {
    std::vector<DrawnCard> cards;
    for (const Flight& flight : flights_) {
        cards.push_back(flight.card);
    }
    return cards;
}

void DrawingSurface::setLayerScale(const LayerScale& scale) {
    if (scale != scale_) {
        scale_ = scale;
        update();
    }
}

void DrawingSurface::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // The scale is set once for the whole paint. The save/restore pairs keep changes made by
    // subclass or custom painting from reaching the operations after them.
    painter.setTransform(scale_.transform());
    painter.save();
    paintBackground(painter);
    painter.restore();

    const QRegion& dirty = event->region();
    for (const Operation& operation : operations_) {
        // An operation with empty bounds always runs. Bounds are in layout pixels and the dirty
        // region in widget pixels, hence the conversion.
        if (!operation.bounds.isEmpty() && !dirty.intersects(scale_.toWidget(operation.bounds))) {
            continue;
        }
        if (operation.card) {
            paintCard(painter, *operation.card);
        } else if (!operation.pixmap.isNull()) {
            painter.drawPixmap(operation.bounds.topLeft(), operation.pixmap);
        } else {
            painter.save();
            operation.custom(painter);
            painter.restore();
        }
    }

    painter.save();
    paintOverlay(painter);
    painter.restore();

    // Cards in flight are painted on every paint, whatever the dirty region, and last, so they lie
    // over the overlay.
    for (const Flight& flight : flights_) {
        paintCard(painter, flight.card);
    }
}

void DrawingSurface::paintBackground(QPainter& painter) {
    painter.fillRect(rect(), palette().color(QPalette::Window));
}

void DrawingSurface::paintOverlay(QPainter&) {}

void DrawingSurface::paintCard(QPainter& painter, const DrawnCard& card) {
    // A renderer is made on the first card painted, if none was set; cardRenderer() then returns
    // it.
    if (!renderer_) {
        renderer_ = std::make_shared<CardRenderer>();
    }
    // Pictures are requested at the ratio for this surface and scale; the renderer keeps pictures
    // for the few ratios used last, so painting again at the same scale reuses them.
    const qreal ratio = pictureRatio(*this, scale_);
    const QPixmap picture = card.faceUp ? renderer_->facePixmap(card.cardNumber, ratio)
                                        : renderer_->backPixmap(card.backNumber, ratio);
    drawCrisp(painter, card.topLeft, picture);
}

void DrawingSurface::updateArea(const QRect& bounds) {
    // Empty bounds mean the whole surface.
    if (bounds.isEmpty()) {
        update();
    } else {
        update(scale_.toWidget(bounds));
    }
}

} // namespace brelvan::app
