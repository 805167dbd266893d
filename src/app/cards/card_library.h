#pragma once

#include "app/cards/card_numbers.h"
#include "core/model/card.h"

#include <QPixmap>
#include <QPoint>
#include <QString>

#include <array>
#include <memory>

class QWidget;

namespace brelvan::app {

class CardRenderer;
class DrawingSurface;

// The program's card library: it knows which way up each card number lies and which back is
// in use, deals cards from the shoe with a short animation and draws them on surfaces.
// The table window owns the one instance and hands it to whatever shows cards.
class CardLibrary {
public:
    // Where a dealt card sets off from: the shoe, top left on the surface.
    static constexpr QPoint ShoePosition{15, 35};
    static constexpr int DefaultDealDuration = 250; // milliseconds

    CardLibrary();
    ~CardLibrary();
    CardLibrary(const CardLibrary&) = delete;
    CardLibrary& operator=(const CardLibrary&) = delete;

    // Prepares the library for the felt: draws every picture at the felt's pixel ratio, so the
    // first deal does not stall. False when there is no felt or a picture cannot be drawn.
    bool initializeDeck(QWidget* felt);

    // The back that face-down cards show from now on (1..6; other numbers are ignored).
    void setCurrentBack(int backNumber);
    int currentBack() const { return currentBack_; }

    // Draws back design 1..6 at (x, y), whatever the current back.
    void drawBack(DrawingSurface& target, int backNumber, int x, int y);

    // Which way up every card of that number is drawn next. Kept per card number, so it holds
    // for that card of every deck; other numbers are ignored.
    void setCardStatus(int cardNumber, Face face);
    Face cardStatus(int cardNumber) const;

    // Moves the card from the shoe to (x, y) and leaves it drawn there, returning once it has
    // arrived. The window keeps handling events meanwhile; with a deal duration of 0 the card
    // is simply drawn, without running the event loop.
    void dealCard(DrawingSurface& target, int cardNumber, int x, int y);
    // Draws the card at (x, y) at once: its face or the current back, by its face state.
    void drawCard(DrawingSurface& target, int cardNumber, int x, int y);

    void setDealDuration(int milliseconds);
    int dealDuration() const { return dealDuration_; }
    // True while dealCard waits for a card to arrive.
    bool isDealing() const { return dealsInProgress_ > 0; }

    // The pictures themselves, for anything that paints cards on its own: the face, or the
    // current back when not face up; and a back design by number.
    QPixmap cardPixmap(int cardNumber, bool faceUp, qreal devicePixelRatio);
    QPixmap backPixmap(int backNumber, qreal devicePixelRatio);
    const std::shared_ptr<CardRenderer>& renderer() const { return renderer_; }

    // "Dots", "Blue", "Red", "Mountain", "Checks" or "Piano"; empty for other numbers.
    static QString backName(int backNumber);

private:
    void useRendererOn(DrawingSurface& target);
    // False when the surface was destroyed before the card arrived.
    bool flyFromShoe(DrawingSurface& target, int cardNumber, QPoint destination);

    std::shared_ptr<CardRenderer> renderer_;
    std::array<bool, CardCount> faceUp_;
    int currentBack_ = 1;
    int dealDuration_ = DefaultDealDuration;
    int dealsInProgress_ = 0;
};

} // namespace brelvan::app
