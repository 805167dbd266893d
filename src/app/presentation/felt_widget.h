#pragma once

#include <QWidget>

namespace brelvan::app {

// The table felt: the surface on which everything of a round is shown.
class FeltWidget : public QWidget {
    Q_OBJECT
public:
    static constexpr int FeltWidth = 637;
    static constexpr int FeltHeight = 437;

    explicit FeltWidget(QWidget* parent = nullptr);

signals:
    // Sent once, after the felt has first been painted.
    void firstPainted();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool painted_ = false;
};

} // namespace brelvan::app
