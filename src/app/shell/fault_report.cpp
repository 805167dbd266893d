/*
 * Turns a reported fault into a message for the user. FaultReporter is called with each
 * FaultReport and first closes the splash. A lost guide connection is then treated as fatal, and
 * shutdown is asked for. Any other fault is built into text with faultReportText, placed on the
 * clipboard and shown with a closing note.
 */
#include "app/shell/fault_report.h"

#include "app/services/program_title.h"
#include "app/services/user_prompts.h"
#include "build_info.h"

#include <QApplication>
#include <QClipboard>

namespace brelvan::app {

namespace {

// The platform's code for an unavailable remote server, which the guide's component reports
// when it has gone away.
constexpr std::int32_t RemoteServerUnavailable = -2147023174;

QString versionText() {
    return QStringLiteral("Version %1.%2.%3")
        .arg(build::VersionMajor)
        .arg(build::VersionMinor)
        .arg(build::VersionRevision);
}

} // namespace

// The text gives the fault number, its description, the program title and version, the module tag
// and a support address, each on its own line, and ends with a blank line before the note the
// reporter adds.
QString faultReportText(const FaultReport& report) {
    QString text;
    text += QStringLiteral("Error # %1\n").arg(report.number);
    text += QString::fromStdString(report.description) + "\n";
    text += "This error occurred in " + ProgramTitle + " " + versionText() + "\n";
    text += "Module " + QString::fromStdString(report.tag) + ".\n\n";
    text += "Please inform the author of this error at...\n";
    text += QString::fromUtf8(build::SupportAddress) + "\n\n";
    return text;
}

FaultReporter::FaultReporter(UserPrompts& prompts, Actions actions)
    : prompts_(prompts)
    , actions_(std::move(actions)) {}

// Either the platform's code or the program's own fault_code value counts as a lost guide.
bool FaultReporter::isGuideConnectionLost(std::int32_t faultNumber) {
    return faultNumber == RemoteServerUnavailable || faultNumber == fault_code::GuideConnectionLost;
}

void FaultReporter::operator()(const FaultReport& report) {
    // Both actions are optional; an empty function is simply skipped.
    if (actions_.closeSplash) {
        actions_.closeSplash();
    }
    if (isGuideConnectionLost(report.number)) {
        prompts_.message(nullptr,
                         ProgramTitle +
                             " has somehow lost its connection with the The Microsoft Agent "
                             "Control.\nThe Game must shut down now to allow you to restart.\n",
                         AttentionTitle, UserPrompts::Icon::Error);
        if (actions_.shutDownForLostGuide) {
            actions_.shutDownForLostGuide();
        }
        return;
    }
    const QString text = faultReportText(report);
    // The text is on the clipboard before the message box opens, so it can be pasted while the box
    // is still showing.
    if (QClipboard* clipboard = QApplication::clipboard()) {
        clipboard->clear();
        clipboard->setText(text);
    }
    prompts_.message(nullptr,
                     text + "This message has been copied to your clipboard for your convenience.\n"
                            "You simply need to create a new email message and click Paste in the "
                            "body of the message.\n\n"
                            "Thank You. Your time is very much appreciated.",
                     AttentionTitle, UserPrompts::Icon::Information);
}

} // namespace brelvan::app
