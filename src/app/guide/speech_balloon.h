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
    // A smaller line under the words, e.g. how to go on while the program waits; empty for
    // none. A balloon on show takes it at once.
    void setFootnote(const QString& footnote);
    QString footnote() const { return footnote_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPainterPath outline() const;
    QFont footnoteFont() const;

    QString text_;
    QString footnote_;
    QRect character_;
    QRect textArea_;
    QRect footnoteArea_;
    bool tailDown_ = true;
    int tailX_ = 0;
};

} // namespace brelvan::app
