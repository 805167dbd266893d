#pragma once

#include <QObject>

namespace brelvan::app {

// Installed on drop-down lists: the Down arrow opens the list, as in the settings windows.
class DropDownOnDownArrow : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace brelvan::app
