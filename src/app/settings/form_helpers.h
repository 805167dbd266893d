#pragma once

#include <QString>

#include <functional>

class QLabel;
class QListWidget;
class QPushButton;
class QWidget;

namespace brelvan::guide {
class GuideState;
}

namespace brelvan::app {

// Selects the first entry of the list whose text equals `text` without regard to letter case,
// as a click of the user would, so that the list's click handling runs; selects nothing when
// no entry matches.
void selectListItem(QListWidget& list, const QString& text);

// Selects all the text of the focused box of the active window, so that typing replaces it.
// Anything else that has the focus is left alone.
void selectAllOnFocus();

// The large bold title at the top of a settings window.
QLabel* windowHeading(QWidget& window, const QString& text);

// A command button of a window that does nothing while the guide speaks. It is never the
// default button by taking the focus: Return keeps to the window's default.
QPushButton* guardedButton(QWidget& window, const guide::GuideState& guide, const QString& caption,
                           const QString& tip, const char* name, std::function<void()> action);

} // namespace brelvan::app
