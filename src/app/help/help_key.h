#pragma once

#include "core/help/help_pages.h"

class QWidget;

namespace brelvan::guide {
class GuideState;
}

namespace brelvan::app {

class HelpWindow;

// F1 in `window` opens the help book at the window's page.
void installHelpKey(QWidget& window, help::HelpPage page);

// The program's one help window belongs to `table`, and F1 does nothing while the program
// waits for `guide` (asked only while `table` lives).
void setHelpOwner(QWidget* table, const guide::GuideState& guide);

// Opens the help window at `page`, or raises it there when it is open already. Over a modal
// window the help window goes with it, so that it can still be read and clicked.
void openHelp(help::HelpPage page);

// The help window, when one has been opened and not yet closed for good.
HelpWindow* helpWindow();
// Deletes the help window (the program ends, or a test is done).
void closeHelpWindow();

} // namespace brelvan::app
