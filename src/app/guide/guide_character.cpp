/*
 * Connects the character's core request queue to Qt. Each public action of GuideCharacter only
 * adds a Request to queue_. The queue later calls begin to start the request on the window,
 * balloon or voice, and end to finish it, with QtRequestTimer pacing the steps. begin returns what
 * the window's play or travelTo, or the voice's speak, returns, or 0 when nothing is started. The
 * queue tracks visibility, and the character forwards it as visibleChanged.
 */
#include "app/guide/guide_character.h"

#include "app/guide/voice.h"
#include "core/guide/spoken_text.h"

#include <cmath>
#include <numbers>

namespace brelvan::app {

using Kind = guide::Request::Kind;

QtRequestTimer::QtRequestTimer() {
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        // The callback is moved out and cleared before the call, so it may start the timer again
        // without overwriting the function that is running.
        auto elapsed = std::move(elapsed_);
        elapsed_ = {};
        if (elapsed) {
            elapsed();
        }
    });
}

void QtRequestTimer::start(int milliseconds, std::function<void()> elapsed) {
    elapsed_ = std::move(elapsed);
    timer_.start(milliseconds);
}

void QtRequestTimer::cancel() {
    timer_.stop();
    // Dropping the callback as well means a stopped timer cannot run it later.
    elapsed_ = {};
}

GuideCharacter::GuideCharacter(std::unique_ptr<CharacterDesign> design,
                               std::unique_ptr<Voice> voice, RandomSource& random)
    : design_(std::move(design))
    , voice_(std::move(voice))
    , random_(random)
    , window_(std::make_unique<CharacterWindow>(*design_))
    , queue_(timer_, *this) {
    balloon_.setWindowTitle(design_->name() + QStringLiteral(" says"));
    queue_.onVisibleChanged([this](bool visible) { emit visibleChanged(visible); });
    connect(window_.get(), &CharacterWindow::hideChosen, this, &GuideCharacter::stopAndHide);
    connect(window_.get(), &CharacterWindow::moved, this,
            [this] { balloon_.place(window_->geometry()); });
}

GuideCharacter::~GuideCharacter() {
    // Stops pending requests while the window, voice and timer still exist.
    queue_.stop();
}

int GuideCharacter::width() const {
    return design_->size().width();
}

int GuideCharacter::height() const {
    return design_->size().height();
}

void GuideCharacter::setLeft(int left) {
    window_->move(left, window_->y());
}

void GuideCharacter::setTop(int top) {
    window_->move(window_->x(), top);
}

void GuideCharacter::show() {
    queue_.add({Kind::Show, {}});
}

void GuideCharacter::hide() {
    queue_.add({Kind::Hide, {}});
}

void GuideCharacter::play(const std::string& animation) {
    queue_.add({Kind::Play, animation});
}

void GuideCharacter::speak(const std::string& text) {
    queue_.add({Kind::Speak, text});
}

void GuideCharacter::gestureAt(int x, int y) {
    queue_.add({Kind::GestureAt, {}, x, y});
}

void GuideCharacter::moveTo(int x, int y) {
    queue_.add({Kind::MoveTo, {}, x, y});
}

void GuideCharacter::stop() {
    queue_.stop();
}

void GuideCharacter::stopAndHide() {
    queue_.stop();
    // Hide is added after stop so that stop does not take it away.
    queue_.add({Kind::Hide, {}});
    emit sentAway();
}

int GuideCharacter::begin(const guide::Request& request) {
    switch (request.kind) {
    case Kind::Show:
        window_->show();
        window_->raise();
        if (const auto appear = design_->gesture(QStringLiteral("Show"))) {
            return window_->play(*appear);
        }
        return 0;
    case Kind::Hide:
        balloon_.hide();
        window_->hide();
        return 0;
    case Kind::Play:
        if (const auto gesture = design_->gesture(QString::fromStdString(request.text))) {
            return window_->play(*gesture);
        }
        return 0;
    case Kind::Speak: {
        const QString words =
            QString::fromStdString(guide::chooseAlternative(request.text, random_));
        if (words.trimmed().isEmpty()) {
            return 0;
        }
        balloon_.showText(words, window_->geometry());
        window_->setTalking(true);
        return voice_->speak(words);
    }
    case Kind::GestureAt:
        return window_->play(design_->pointing(angleTo(request.x, request.y)));
    case Kind::MoveTo:
        return window_->travelTo({request.x, request.y});
    }
    return 0;
}

void GuideCharacter::end(const guide::Request& request) {
    switch (request.kind) {
    case Kind::Speak:
        voice_->stop();
        window_->setTalking(false);
        balloon_.hide();
        break;
    case Kind::MoveTo:
        window_->finishTravel();
        break;
    case Kind::Show:
    case Kind::Play:
    case Kind::GestureAt:
        window_->finishGesture();
        break;
    case Kind::Hide:
        break;
    }
}

// The arm's angle from hanging straight down towards a screen point.
double GuideCharacter::angleTo(int x, int y) const {
    // The shoulder sits two thirds across and halfway down the window, for example (85,64) from
    // its corner at 128 x 128.
    const QPoint shoulder = window_->geometry().topLeft() + QPoint(width() * 2 / 3, height() / 2);
    // atan2(|dx|, dy) is 0 for a point straight below, 90 for one level with the shoulder and 180
    // for one straight above; whether the point is left or right is dropped.
    const double radians = std::atan2(std::abs(x - shoulder.x()), y - shoulder.y());
    // Clamped to 20..170, so a point right below the shoulder still gives 20.
    return std::clamp(radians * 180 / std::numbers::pi, 20.0, 170.0);
}

} // namespace brelvan::app
