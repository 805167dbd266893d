#pragma once

#include "app/guide/character_design.h"

#include <QElapsedTimer>
#include <QPoint>
#include <QTimer>
#include <QWidget>

#include <optional>

namespace brelvan::app {

// The frameless, see-through window the character stands in, above every other window. It
// runs its frame timer only while something moves, so a character standing still costs
// nothing.
class CharacterWindow : public QWidget {
    Q_OBJECT

public:
    explicit CharacterWindow(const CharacterDesign& design);

    // Plays a gesture from its start; returns its length in milliseconds.
    int play(const Gesture& gesture);
    // Jumps to the gesture's last pose.
    void finishGesture();
    void setTalking(bool talking);
    // Starts travelling to a top-left position; returns how long the journey takes.
    int travelTo(QPoint destination);
    void finishTravel();

    const CharacterPose& pose() const { return pose_; }
    bool animating() const { return frames_.isActive(); }

signals:
    void hideChosen();
    void moved();

protected:
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void nextFrame();
    void updateFrames();
    void redraw();
    void updateMask();

    const CharacterDesign& design_;
    CharacterPose pose_;
    std::optional<Gesture> gesture_;
    QElapsedTimer gestureClock_;
    bool talking_ = false;
    QElapsedTimer clock_; // the time that makes stars twinkle and the mouth move
    QPoint travelFrom_;
    std::optional<QPoint> travelTo_;
    int travelTime_ = 0;
    QElapsedTimer travelClock_;
    QTimer frames_;
};

} // namespace brelvan::app
