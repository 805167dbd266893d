#pragma once

#include "core/training/error_log.h"

#include <QDialog>

class QPlainTextEdit;

namespace brelvan::app {

// The run's error log to read, and to clear. Edits in the box stay in the box.
class ErrorLogWindow : public QDialog {
    Q_OBJECT
public:
    ErrorLogWindow(training::ErrorLog& log, QWidget* parent = nullptr);
    QPlainTextEdit* text() const { return text_; }

private:
    training::ErrorLog& log_;
    QPlainTextEdit* text_;
};

} // namespace brelvan::app
