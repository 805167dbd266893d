#pragma once

#include <QString>

class QListWidget;

namespace brelvan::app {

// Selects the first entry of the list whose text equals `text` without regard to letter case,
// as a click of the user would, so that the list's click handling runs; selects nothing when
// no entry matches.
void SelectListItem(QListWidget& list, const QString& text);

// Selects all the text of the focused box of the active window, so that typing replaces it.
// Anything else that has the focus is left alone.
void SelectAllOnFocus();

} // namespace brelvan::app
