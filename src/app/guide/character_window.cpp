/*
 * Shows a character design in a frameless top-level window and animates it. play, setTalking and
 * travelTo set up the state, and the frame timer calls nextFrame, which moves the gesture pose,
 * the mouth and the window's position forward. updateFrames stops the timer once none of these
 * three is active. Each redraw repaints the figure and reshapes the window to it, and the finish
 * methods jump a gesture or a journey to its end at once.
 */
#include "app/guide/character_window.h"

#include <QBitmap>
#include <QContextMenuEvent>
#include <QImage>
#include <QMenu>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace brelvan::app {

namespace {

constexpr int FrameInterval = 40;
constexpr double TravelSpeed = 0.5; // pixels a millisecond
constexpr int ShortestTravel = 300;
constexpr int LongestTravel = 2500;

} // namespace

CharacterWindow::CharacterWindow(const CharacterDesign& design)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowDoesNotAcceptFocus)
    , design_(design) {
    setObjectName(QStringLiteral("guideCharacter"));
    setWindowTitle(design.name());
    setAttribute(Qt::WA_TranslucentBackground);
    // The table keeps the keyboard, so that Esc reaches it while the character speaks.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(design.size());
    // 40 ms between frames gives 25 frames a second.
    frames_.setInterval(FrameInterval);
    connect(&frames_, &QTimer::timeout, this, &CharacterWindow::nextFrame);
    // clock_ is never restarted, so the time handed to draw keeps rising for as long as the window
    // exists.
    clock_.start();
    // The window is shaped to the resting figure before it is first shown.
    updateMask();
}

int CharacterWindow::play(const Gesture& gesture) {
    gesture_ = gesture;
    gestureClock_.start();
    // The first pose is applied now rather than on the first timer tick.
    pose_ = poseAt(gesture, 0);
    updateFrames();
    redraw();
    return lengthOf(gesture);
}

void CharacterWindow::finishGesture() {
    if (gesture_) {
        // An empty gesture leaves the figure at rest.
        pose_ = gesture_->empty() ? CharacterPose{} : gesture_->back().pose;
        gesture_.reset();
    }
    updateFrames();
    redraw();
}

void CharacterWindow::setTalking(bool talking) {
    talking_ = talking;
    if (!talking) {
        // nextFrame stops moving the mouth once talking ends, so it is closed here.
        pose_.mouth = 0;
    }
    updateFrames();
    redraw();
}

int CharacterWindow::travelTo(QPoint destination) {
    travelFrom_ = pos();
    travelTo_ = destination;
    const QPoint way = destination - travelFrom_;
    const double distance = std::hypot(way.x(), way.y());
    // For example, 300 px takes 600 ms, 100 px is raised to 300 ms, and 2000 px is cut to 2500 ms.
    // Even a journey of length 0 takes 300 ms.
    travelTime_ =
        std::clamp(static_cast<int>(distance / TravelSpeed), ShortestTravel, LongestTravel);
    travelClock_.start();
    updateFrames();
    return travelTime_;
}

void CharacterWindow::finishTravel() {
    if (travelTo_) {
        move(*travelTo_);
        travelTo_.reset();
    }
    updateFrames();
}

void CharacterWindow::nextFrame() {
    if (gesture_) {
        const int elapsed = static_cast<int>(gestureClock_.elapsed());
        pose_ = poseAt(*gesture_, elapsed);
        // When the gesture ends it is dropped. poseAt has already returned its last pose, so the
        // figure stays there.
        if (elapsed >= lengthOf(*gesture_)) {
            gesture_.reset();
        }
    }
    if (talking_) {
        // Syllable-like opening and closing, never quite regular.
        const double t = clock_.elapsed() / 1000.0;
        // Two sines of unrelated frequencies add up to a value between -1 and 1. Negative values
        // are clipped to 0, so the mouth stays shut for part of the time.
        pose_.mouth = std::max(0.0, std::sin(t * 17) * 0.6 + std::sin(t * 7.3) * 0.4);
    }
    if (travelTo_) {
        const double progress =
            std::min(1.0, static_cast<double>(travelClock_.elapsed()) / travelTime_);
        // This uses the same smoothstep easing as gestures: at progress 0.5 the window is halfway.
        const double eased = progress * progress * (3 - 2 * progress);
        move(travelFrom_ + (*travelTo_ - travelFrom_) * eased);
        if (progress >= 1) {
            travelTo_.reset();
        }
    }
    updateFrames();
    redraw();
}

void CharacterWindow::updateFrames() {
    const bool moving = gesture_ || talking_ || travelTo_;
    if (moving && !frames_.isActive()) {
        // The timer is started only when it is idle, because start() on a running QTimer would
        // restart its interval.
        frames_.start();
    } else if (!moving) {
        frames_.stop();
    }
}

void CharacterWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    design_.draw(painter, pose_, static_cast<int>(clock_.elapsed()));
}

void CharacterWindow::redraw() {
    updateMask();
    update();
}

void CharacterWindow::updateMask() {
    // Without a compositor a see-through window would show black: the figure's outline
    // shapes the window instead.
    QImage frame(size(), QImage::Format_ARGB32_Premultiplied);
    frame.fill(Qt::transparent);
    QPainter painter(&frame);
    design_.draw(painter, pose_, static_cast<int>(clock_.elapsed()));
    painter.end();
    // The alpha channel becomes a 1-bit mask, so only pixels where the figure was drawn belong to
    // the window.
    setMask(QBitmap::fromImage(frame.createAlphaMask()));
}

void CharacterWindow::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    // Choosing "Hide" only emits hideChosen; this window doesn't hide itself.
    menu.addAction(QStringLiteral("Hide"), this, &CharacterWindow::hideChosen);
    menu.exec(event->globalPos());
}

void CharacterWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    // moved fires on every position change, including each frame of a journey.
    emit moved();
}

} // namespace brelvan::app
