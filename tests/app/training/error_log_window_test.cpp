#include "app/training/error_log_window.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace brelvan::app {
namespace {

TEST(ErrorLogWindow, ShowsTheLogAndClearsIt) {
    training::ErrorLog log;
    log.append("Player 10 2  vs Dealer's King     You Stood when you should have Hit.\r\n");
    log.append("Player 10 3  vs Dealer's 9     You Stood when you should have Hit.\r\n");
    const std::string logged = log.text();
    {
        ErrorLogWindow window(log);
        EXPECT_EQ(window.windowTitle(), "Brelvan Error Log");
        EXPECT_EQ(window.text()->toPlainText().count(QLatin1Char('\n')), 2);
        window.text()->setPlainText(QStringLiteral("edited"));
    }
    EXPECT_EQ(log.text(), logged) << "edits stay in the box";
    ErrorLogWindow window(log);
    window.findChild<QPushButton*>(QStringLiteral("cmdClear"))->click();
    EXPECT_TRUE(log.text().empty());
    EXPECT_TRUE(window.text()->toPlainText().isEmpty());
}

} // namespace
} // namespace brelvan::app
