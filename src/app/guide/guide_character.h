#pragma once

#include "app/guide/character_window.h"
#include "app/guide/speech_balloon.h"
#include "core/guide/character.h"
#include "core/guide/request_queue.h"

#include <QObject>
#include <QTimer>

#include <memory>

namespace brelvan {
class RandomSource;
}

namespace brelvan::app {

class Voice;

// The window's single-shot timer that paces the character's requests.
class QtRequestTimer : public guide::RequestTimer {
public:
    QtRequestTimer();
    void start(int milliseconds, std::function<void()> elapsed) override;
    void cancel() override;

private:
    QTimer timer_;
    std::function<void()> elapsed_;
};

// A loaded character: its window, balloon and voice, carrying out its queued requests.
class GuideCharacter : public QObject, public guide::Character, private guide::Performer {
    Q_OBJECT

public:
    GuideCharacter(std::unique_ptr<CharacterDesign> design, std::unique_ptr<Voice> voice,
                   RandomSource& random);
    ~GuideCharacter() override;

    int width() const override;
    int height() const override;
    void setLeft(int left) override;
    void setTop(int top) override;
    bool visible() const override { return queue_.visible(); }

    void show() override;
    void hide() override;
    void play(const std::string& animation) override;
    void speak(const std::string& text) override;
    void gestureAt(int x, int y) override;
    void moveTo(int x, int y) override;
    void stop() override;

    // Stops and hides at once, as Esc and the character's own Hide command do.
    void stopAndHide();

    CharacterWindow& window() { return *window_; }
    SpeechBalloon& balloon() { return balloon_; }

signals:
    void visibleChanged(bool visible);
    // The player sent the character away (Esc, or its own Hide command).
    void sentAway();

private:
    int begin(const guide::Request& request) override;
    void end(const guide::Request& request) override;
    double angleTo(int x, int y) const;

    std::unique_ptr<CharacterDesign> design_;
    std::unique_ptr<Voice> voice_;
    RandomSource& random_;
    std::unique_ptr<CharacterWindow> window_;
    SpeechBalloon balloon_;
    QtRequestTimer timer_;
    guide::RequestQueue queue_;
};

} // namespace brelvan::app
