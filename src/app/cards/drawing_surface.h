#pragma once

#include "app/cards/layer_scale.h"

#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace brelvan::app {

class CardRenderer;

// A card as a surface shows it. Card number 0 stands for a back drawn on its own.
struct DrawnCard {
    int cardNumber = 0;
    bool faceUp = false;
    int backNumber = 0;
    QPoint topLeft;

    QRect rect() const;
    bool operator==(const DrawnCard&) const = default;
};

// A surface that keeps what is drawn on it, the way a picture box with retained drawing
// does: every drawing operation is recorded and painted again, in order, whenever the surface
// needs painting. Each paint shows the background, the operations, the overlay and last any
// card in flight; only what lies in the dirty rectangle is painted. Everything is drawn in the
// surface's layout pixels, which its scale enlarges, the pictures drawn afresh for the pixels
// they cover.
class DrawingSurface : public QWidget {
    Q_OBJECT
public:
    explicit DrawingSurface(QWidget* parent = nullptr);
    ~DrawingSurface() override;

    // The renderer that turns card operations into pixels; the card library shares its own so
    // that every picture is drawn once for the whole program. Until one is set, the surface
    // makes one for itself when it first paints a card.
    void setCardRenderer(std::shared_ptr<CardRenderer> renderer);
    const std::shared_ptr<CardRenderer>& cardRenderer() const { return renderer_; }

    // Drops every drawing operation.
    void clearDrawing();

    // Records a card as it looks now: its face, or the given back. A card drawn exactly where
    // an earlier card lies hides it, so the earlier one is forgotten.
    void drawCardImage(int cardNumber, bool faceUp, int backNumber, QPoint topLeft);
    void drawPixmap(QPoint topLeft, const QPixmap& pixmap);
    // Any other drawing. `bounds` (logical pixels) is what it may touch, which is all that is
    // repainted for it and all that must be dirty for it to run; empty means the whole surface.
    void drawOperation(std::function<void(QPainter&)> operation, QRect bounds = {});

    int drawnCardCount() const;
    // The cards drawn, oldest first.
    std::vector<DrawnCard> drawnCards() const;
    int operationCount() const { return static_cast<int>(operations_.size()); }

    virtual void setLayerScale(const LayerScale& scale);
    const LayerScale& layerScale() const { return scale_; }

    // Cards moving over the surface during a deal, painted above everything else. Each flight
    // has its own id, so a deal started while another waits cannot move the other's card.
    int beginFlight(const DrawnCard& card);
    void moveFlight(int flightId, QPoint topLeft);
    void endFlight(int flightId);
    std::vector<DrawnCard> cardsInFlight() const;

protected:
    void paintEvent(QPaintEvent* event) override;

    // Paints what lies under the drawing; the default fills it with the window colour.
    virtual void paintBackground(QPainter& painter);
    // Paints what lies over the drawing but under a card in flight; the default does nothing.
    virtual void paintOverlay(QPainter& painter);
    // Repaints a rectangle of layout pixels; an empty one repaints the whole surface.
    void updateArea(const QRect& bounds);

private:
    struct Operation {
        QRect bounds; // empty: may touch the whole surface
        std::optional<DrawnCard> card;
        QPixmap pixmap;
        std::function<void(QPainter&)> custom;
    };
    struct Flight {
        int id;
        DrawnCard card;
    };

    void paintCard(QPainter& painter, const DrawnCard& card);

    std::vector<Operation> operations_;
    std::vector<Flight> flights_;
    int nextFlightId_ = 1;
    std::shared_ptr<CardRenderer> renderer_;
    LayerScale scale_;
};

} // namespace brelvan::app
