#pragma once

#include <QString>
#include <QWidget>

namespace brelvan::app {

// The balloon over the character's head with the words it speaks.
class SpeechBalloon : public QWidget {
    Q_OBJECT

public:
    SpeechBalloon();

    // Shows the text above the character (below it when there is no room above).
    void showText(const QString& text, const QRect& character);
    // Follows the character as it moves.
    void place(const QRect& character);
    QString text() const { return text_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPainterPath outline() const;

    QString text_;
    QRect textArea_;
    bool tailDown_ = true;
    int tailX_ = 0;
};

} // namespace brelvan::app
