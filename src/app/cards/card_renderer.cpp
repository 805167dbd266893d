/*
 * Paints card face and back pixmaps on demand and caches them, keyed by side, number and device
 * pixel ratio. A cached pixmap is returned directly; a new one is painted by paintCardFace or
 * paintBackDesign and then stored. useRatio keeps the ratios in most-recently-used order and drops
 * every cached pixmap of a ratio pushed past KeptRatios.
 */
#include "app/cards/card_renderer.h"

#include "app/cards/card_backs.h"
#include "app/cards/card_faces.h"
#include "app/cards/card_numbers.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace brelvan::app {

QPixmap CardRenderer::facePixmap(int cardNumber, qreal devicePixelRatio) {
    return isCardNumber(cardNumber) ? cached(Side::Face, cardNumber, devicePixelRatio) : QPixmap();
}

QPixmap CardRenderer::backPixmap(int backNumber, qreal devicePixelRatio) {
    return isBackNumber(backNumber) ? cached(Side::Back, backNumber, devicePixelRatio) : QPixmap();
}

QPixmap CardRenderer::cached(Side side, int number, qreal devicePixelRatio) {
    // Zero, negative and NaN ratios all fail this test and become 1.
    if (!(devicePixelRatio > 0)) {
        devicePixelRatio = 1;
    }
    // Ratios are keyed in hundredths: screens report them with at most that precision, and
    // a float would make a poor key.
    const auto ratioKey = static_cast<std::uint64_t>(std::lround(devicePixelRatio * 100));
    // The number takes the low 8 bits, the side the next 8 and the ratio everything from bit 16
    // up. For example, ratio 1.5 becomes 150, so number 7 is keyed (150 << 16) | (side << 8) | 7.
    const std::uint64_t key =
        (ratioKey << 16) | (static_cast<std::uint64_t>(side) << 8) | static_cast<unsigned>(number);
    useRatio(ratioKey);
    if (const auto found = cache_.find(key); found != cache_.end()) {
        return found->second;
    }

    // Size in device pixels: at ratio 1.25 the 71 by 96 card becomes 89 by 120, since 88.75 rounds
    // to 89.
    QPixmap pixmap(qRound(CardWidth * devicePixelRatio), qRound(CardHeight * devicePixelRatio));
    pixmap.setDevicePixelRatio(devicePixelRatio);
    // The transparent fill keeps whatever the card painting leaves uncovered see-through.
    pixmap.fill(Qt::transparent);
    {
        // The painter lives in its own scope, so it has finished before the pixmap is stored and
        // returned.
        QPainter painter(&pixmap);
        if (side == Side::Face) {
            paintCardFace(painter, number);
        } else {
            paintBackDesign(painter, number);
        }
    }
    ++renderedCount_;
    cache_.emplace(key, pixmap);
    return pixmap;
}

void CardRenderer::useRatio(std::uint64_t ratioKey) {
    if (!ratios_.empty() && ratios_.front() == ratioKey) {
        return;
    }
    std::erase(ratios_, ratioKey);
    ratios_.push_front(ratioKey);
    if (ratios_.size() > KeptRatios) {
        const std::uint64_t dropped = ratios_.back();
        ratios_.pop_back();
        // Removes every cache entry whose key holds the dropped ratio above bit 16.
        std::erase_if(cache_,
                      [dropped](const auto& entry) { return entry.first >> 16 == dropped; });
    }
}

} // namespace brelvan::app
