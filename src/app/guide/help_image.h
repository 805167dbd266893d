#pragma once

#include "core/guide/dialog_help.h"

#include <QAbstractButton>

#include <functional>

namespace brelvan::app {

class Guide;

// A window's help image `imgHelp`: a drawn question mark on a round badge that looks pressed
// while the mouse holds it down. A click, or Space while it has the focus (Tab reaches it),
// has the guide explain the window.
class HelpImage : public QAbstractButton {
    Q_OBJECT
public:
    explicit HelpImage(QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Asks the guide for the help of `dialog`, standing on `window`; none: the image does nothing.
using HelpRequest = std::function<void(guide::HelpDialog dialog, QWidget& window)>;

// The request that has `guide` give the help.
HelpRequest helpFrom(Guide& guide);

// The help image of `window`, which gives the help of `dialog` when clicked.
HelpImage* helpImage(QWidget& window, guide::HelpDialog dialog, HelpRequest request);
HelpImage* helpImage(QWidget& window, guide::HelpDialog dialog, Guide& guide);

} // namespace brelvan::app
