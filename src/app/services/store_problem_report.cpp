/*
 * Turns a settings-file problem into a message for the user and shows it. storeProblemText picks
 * its wording by the problem's kind and names the file and the reason. StoreProblemReporter is
 * called with each problem. It first runs its closeSplash callback, when one was given, so that
 * the splash window does not stand over the message. It then shows that text as a warning through
 * UserPrompts.
 */
#include "app/services/store_problem_report.h"

#include "app/services/program_title.h"
#include "app/services/user_prompts.h"

namespace brelvan::app {

QString storeProblemText(const settings::StoreProblem& problem) {
    const QString file = QString::fromStdString(problem.file.string());
    const QString reason = QString::fromStdString(problem.reason);
    // BadContents and NotSaved get their own texts. Any other kind falls through to the
    // read-failure text at the end.
    if (problem.kind == settings::StoreProblem::Kind::BadContents) {
        return "The file\n" + file + "\nholds what " + ProgramTitle + " cannot use:\n" + reason +
               "\nPlease mend the file or choose another one.";
    }
    if (problem.kind == settings::StoreProblem::Kind::NotSaved) {
        return "Your change could not be saved in the file\n" + file + "\n(" + reason + ").\n" +
               ProgramTitle +
               " goes on, but the change will be gone at the next start. Changes to this file "
               "that fail later in this session are not reported again.";
    }
    return ProgramTitle + " cannot read the file\n" + file + "\n(" + reason + ").\n" +
           ProgramTitle +
           " goes on with what it would use if the file were missing, and cannot save changes "
           "in it.";
}

StoreProblemReporter::StoreProblemReporter(UserPrompts& prompts, std::function<void()> closeSplash)
    : prompts_(prompts)
    , closeSplash_(std::move(closeSplash)) {}

void StoreProblemReporter::operator()(const settings::StoreProblem& problem) {
    // An empty callback is skipped, since calling an empty std::function throws
    // std::bad_function_call.
    if (closeSplash_) {
        closeSplash_();
    }
    // With a null parent, the box belongs to no window and is shown on its own.
    prompts_.message(nullptr, storeProblemText(problem), AttentionTitle,
                     UserPrompts::Icon::Warning);
}

} // namespace brelvan::app
