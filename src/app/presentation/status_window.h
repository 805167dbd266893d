#pragma once

#include "app/cards/layer_scale.h"

#include <QColor>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <array>

class QTimer;

namespace brelvan::app {

class ShadowLabel;

// The deck-status bar: how much of the shoe is left, as a blue bar with its percentage, and the
// red shuffle-point marker.
class DeckStatusBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int BarWidth = 109;
    static constexpr int BarHeight = 17;
    static constexpr int Border = 2; // the sunken edge on every side
    static constexpr int InnerWidth = BarWidth - 2 * Border;

    explicit DeckStatusBar(QWidget* parent = nullptr);

    // Fills inner width * percent / 100, rounded half to even, kept within the bar.
    void drawPercentBar(int percent);
    int percent() const { return percent_; }
    int fillWidth() const { return fillWidth_; }

    // The marker lies at bar width * fraction, rounded half to even.
    void setShufflePointMarker(double fraction);
    void setShufflePointMarkerVisible(bool visible);
    int markerX() const { return markerX_; }
    QWidget* splitLine() const { return splitLine_; }

    void setLayerScale(const LayerScale& scale);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void placeSplitLine();

    int percent_ = 0;
    int fillWidth_ = 0;
    int markerX_ = 0;
    QWidget* splitLine_;
    LayerScale scale_;
};

// The status window over the top right of the felt: the round's status line, the wins and
// losses, the count, the balance, the training mode, the player and the decks in the shoe.
class StatusWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int WindowWidth = 229;
    static constexpr int WindowHeight = 148;
    static constexpr int GamblerLength = 20; // characters of the player's name shown
    // What the count line reads while the player keeps the count out of sight.
    static inline const QString HiddenCount = QStringLiteral("Hidden");

    explicit StatusWindow(QWidget* parent = nullptr);

    void setStatus(const QString& text);
    void setWins(const QString& text);
    void setCount(const QString& text);
    bool countHidden() const;
    void setBalance(int amount);
    void setTrainingMode(const QString& text);
    // A mistake while error logging: the right play in bold red on the Training line for a
    // second, then "Error Logging" again.
    void setErrorLabel(const QString& play);
    bool errorShowing() const;
    void setGambler(const QString& name);
    void setDecks(const QString& text);
    void drawPercentBar(int percent);
    void setShufflePointMarker(double fraction);
    void setShufflePointMarkerVisible(bool visible);

    // How much of the window the felt leaves in view; the frame goes round that part.
    void setShownWidth(int width);
    int shownWidth() const { return shownWidth_; }

    // The status line, the five captions and the value labels share one colour.
    void setTextColour(const QColor& colour);

    void setLayerScale(const LayerScale& scale);

    ShadowLabel* statusLabel() const { return status_; }
    ShadowLabel* winsLabel() const { return wins_; }
    ShadowLabel* countLabel() const { return count_; }
    ShadowLabel* balanceLabel() const { return balance_; }
    ShadowLabel* trainingLabel() const { return training_; }
    ShadowLabel* playerLabel() const { return gambler_; }
    ShadowLabel* decksLabel() const { return decks_; }
    const std::array<ShadowLabel*, 5>& captions() const { return captions_; }
    DeckStatusBar* deckStatus() const { return deckStatus_; }

signals:
    // The count line (its caption or its value) was clicked with the left button.
    void countClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The window takes every click on it: a click here is not a click on the felt, which deals.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void placeLabels();

    ShadowLabel* status_;
    ShadowLabel* wins_;
    ShadowLabel* count_;
    ShadowLabel* balance_;
    ShadowLabel* training_;
    ShadowLabel* gambler_;
    ShadowLabel* decks_;
    std::array<ShadowLabel*, 5> captions_{};
    DeckStatusBar* deckStatus_;
    QTimer* tmrError_;
    QColor textColour_{Qt::yellow};
    int shownWidth_ = WindowWidth;
    QPixmap picture_;
    LayerScale scale_;
};

} // namespace brelvan::app
