#pragma once

#include <QPixmap>

#include <cstdint>
#include <deque>
#include <unordered_map>

namespace brelvan::app {

// Turns card faces and backs into pixmaps at a device pixel ratio, each drawn once and then
// kept, so that painting a table of cards only copies pixels. Resizing the table asks for new
// ratios one after another: the pictures of only the few ratios used last are kept.
class CardRenderer {
public:
    // The face of card 1..52; a null pixmap for any other number.
    QPixmap facePixmap(int cardNumber, qreal devicePixelRatio);
    // Back design 1..6; a null pixmap for any other number.
    QPixmap backPixmap(int backNumber, qreal devicePixelRatio);

    // How many pictures have been drawn so far (the rest came from the cache).
    int renderedCount() const { return renderedCount_; }

    static constexpr std::size_t KeptRatios = 4;

private:
    enum class Side : std::uint8_t { Face, Back };
    QPixmap cached(Side side, int number, qreal devicePixelRatio);
    void useRatio(std::uint64_t ratioKey);

    std::unordered_map<std::uint64_t, QPixmap> cache_;
    std::deque<std::uint64_t> ratios_; // the latest used first
    int renderedCount_ = 0;
};

} // namespace brelvan::app
