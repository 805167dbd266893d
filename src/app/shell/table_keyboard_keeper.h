#pragma once

#include <QObject>

class QMainWindow;
class QMenuBar;
class QWidget;

namespace brelvan::app {

// Gives the table the keyboard back whenever a menu or a window over it closes. The menu bar
// hands the focus back to where it was when its keyboard navigation began; when the table
// had none then (e.g. just after a window over it closed), the bar would keep it and take
// the table's letters (H, O) for its own access keys.
class TableKeyboardKeeper : public QObject {
public:
    TableKeyboardKeeper(QMainWindow& window, QWidget& table);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void takeKeyboardBack();

    QMainWindow& window_;
    QMenuBar& bar_;
    QWidget& table_;
};

} // namespace brelvan::app
