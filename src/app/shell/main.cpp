// Brelvan: a blackjack table and trainer.

#include "app/presentation/felt_widget.h"
#include "app/services/program_title.h"
#include "app/services/store_problem_report.h"
#include "app/services/user_prompts.h"
#include "app/shell/fault_report.h"
#include "app/shell/instance_lock.h"
#include "app/shell/key_repeat.h"
#include "app/shell/main_window.h"
#include "app/shell/program_icon.h"
#include "app/shell/screen_settings.h"
#include "app/shell/splash_window.h"
#include "build_info.h"
#include "core/settings/program_folder.h"
#include "core/shell/fault.h"
#include "core/shell/fault_tags.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPointer>

#include <cstdio>
#include <cstdlib>

namespace {

// The files the program ships, found from the executable's folder: an installed copy reads
// its own, wherever it was installed.
std::filesystem::path shippedFilesFolder() {
    return QDir(QCoreApplication::applicationDirPath())
        .absoluteFilePath(QString::fromUtf8(brelvan::build::ShippedFilesFromProgram))
        .toStdString();
}

// For the start-up benchmark: prints when the table has first been painted.
void reportFirstPaintWhenAsked(brelvan::app::MainWindow& window) {
    if (qEnvironmentVariableIsEmpty("BRELVAN_REPORT_FIRST_PAINT")) {
        return;
    }
    QObject::connect(window.felt(), &brelvan::app::FeltWidget::firstPainted, [] {
        std::printf("first-paint\n");
        std::fflush(stdout);
    });
}

int runProgram(int argc, char* argv[]) {
    using namespace brelvan;
    // A second copy leaves at once, before it touches anything of the first one's.
    const settings::ProgramFolder folder = settings::ProgramFolder::fromEnvironment();
    std::error_code folderError;
    std::filesystem::create_directories(folder.root(), folderError);
    const app::InstanceLock lock(folder.root());
    if (lock.anotherInstanceRunning()) {
        return EXIT_SUCCESS;
    }
    // Only this copy writes here now, so a temporary file is one a killed write left behind.
    folder.removeStaleTemporaryFiles();
    QApplication application(argc, argv);
    app::askForPressOnlyKeyRepeat();
    QApplication::setApplicationName(app::ProgramTitle);
    QApplication::setDesktopFileName(QString::fromLatin1(build::ApplicationId));
    QApplication::setWindowIcon(app::programIcon());
    app::DesktopPrompts prompts;
    if (!folder.prepare(shippedFilesFolder())) {
        prompts.message(nullptr,
                        app::ProgramTitle + " cannot create its data folder " +
                            QString::fromStdString(folder.root().string()) + ".",
                        app::AttentionTitle, app::UserPrompts::Icon::Error);
        return EXIT_FAILURE;
    }

    QPointer<app::SplashWindow> splash = new app::SplashWindow;
    splash->setAttribute(Qt::WA_DeleteOnClose);
    auto closeSplash = [&splash] {
        if (splash) {
            splash->close();
        }
    };
    QPointer<app::MainWindow> window;
    setFaultHandler(app::FaultReporter(prompts, {closeSplash, [&window] {
                                                     if (window) {
                                                         window->shutDownForLostGuide();
                                                     }
                                                 }}));
    settings::setStoreProblemHandler(app::StoreProblemReporter(prompts, closeSplash));
    try {
        splash->show();
        splash->repaint();

        app::DesktopScreenSettings screen;
        window = new app::MainWindow({folder, prompts, screen, closeSplash});
        window->setAttribute(Qt::WA_DeleteOnClose);
        reportFirstPaintWhenAsked(*window);
        if (!window->startUp()) {
            delete window;
            return EXIT_SUCCESS;
        }
        // The notices come once the table is on screen, so that nothing delays its first paint.
        QObject::connect(
            window->felt(), &app::FeltWidget::firstPainted, window,
            [&window] { window->showStartupNotices(); }, Qt::QueuedConnection);
        window->show();
        return application.exec();
    } catch (const std::exception& error) {
        reportFault(fault_tag::ProgramStart, error);
        return EXIT_FAILURE;
    }
}

} // namespace

int main(int argc, char* argv[]) {
    return runProgram(argc, argv);
}
