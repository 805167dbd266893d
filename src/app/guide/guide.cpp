#include "app/guide/guide.h"

#include "app/guide/agent_select_window.h"
#include "app/guide/character_component.h"
#include "app/guide/guide_character.h"
#include "app/guide/message_window.h"
#include "app/presentation/table_on_screen.h"
#include "app/services/program_title.h"
#include "app/services/user_prompts.h"
#include "core/guide/greetings.h"
#include "core/guide/message_sequence.h"
#include "core/guide/split_text.h"
#include "core/guide/tour_run.h"
#include "core/settings/ini_file.h"
#include "core/settings/settings.h"
#include "core/settings/stored_names.h"
#include "core/shell/fault.h"
#include "core/shell/fault_tags.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QWidget>

namespace brelvan::app {

namespace {

struct CharacterEntry {
    const char* id;
    const char* file;
};

// By `AgentChar`: "None" still loads Merlin, whom the help buttons and tours always use.
constexpr CharacterEntry Characters[] = {{"Wizard", "merlin"},
                                         {"Wizard", "merlin"},
                                         {"Peedy", "peedy"},
                                         {"Robby", "robby"},
                                         {"Genie", "genie"}};

const CharacterEntry* entryFor(int number) {
    return number >= 0 && number < static_cast<int>(std::size(Characters)) ? &Characters[number]
                                                                           : nullptr;
}

guide::ScreenRect outerRect(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    return {frame.left(), frame.top(), frame.width(), frame.height()};
}

// While the program waits for the guide, Esc stops it whichever window has the keyboard, and
// before that window's controls see the key: a dialog would otherwise close under the guide.
class EscapeStopsGuide : public QObject {
public:
    explicit EscapeStopsGuide(Guide& guide, QObject* parent = nullptr)
        : QObject(parent)
        , guide_(guide) {
        qApp->installEventFilter(this);
    }
    ~EscapeStopsGuide() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool key =
            event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
        if (!key || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape) {
            return QObject::eventFilter(watched, event);
        }
        // No shortcut takes Esc either: it comes back as a key press, which stops the guide.
        event->accept();
        if (event->type() == QEvent::KeyPress) {
            guide_.stopCharacter();
        }
        return true;
    }

private:
    Guide& guide_;
};

// While the guide explains a window, closing that window sends the guide away with it: the
// rest of the explanation would be about a window that is gone, and would hold the table.
class ClosingStopsGuide : public QObject {
public:
    ClosingStopsGuide(Guide& guide, QWidget& window)
        : guide_(guide) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A window minimised hides on the window system's word, and is not closed.
        if (event->type() == QEvent::Hide && !event->spontaneous()) {
            guide_.stopCharacter();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    Guide& guide_;
};

// While the program waits for the guide, the player sees that it waits and how to go on: the
// balloon says so and the pointer shows the program busy over every window.
class WaitingSigns {
public:
    explicit WaitingSigns(GuideCharacter& character)
        : balloon_(character.balloon()) {
        balloon_.setFootnote(QStringLiteral("Esc to continue"));
        QApplication::setOverrideCursor(Qt::BusyCursor);
    }
    ~WaitingSigns() {
        QApplication::restoreOverrideCursor();
        balloon_.setFootnote({});
    }
    WaitingSigns(const WaitingSigns&) = delete;
    WaitingSigns& operator=(const WaitingSigns&) = delete;

private:
    SpeechBalloon& balloon_;
};

const QString LoadFailure =
    QStringLiteral("Could not load the animated character.\r\n"
                   "Brelvan's characters are Merlin, Peedy, Robby and the Genie; "
                   "the one chosen is not part of this copy of the program.");

} // namespace

Guide::Guide(UserPrompts& prompts, settings::IniFile& mainStore, settings::Settings& rules,
             QWidget* table)
    : prompts_(prompts)
    , mainStore_(mainStore)
    , rules_(rules)
    , table_(table)
    , component_(std::make_unique<CharacterComponent>(random_)) {}

Guide::~Guide() = default;

void Guide::setMusicPause(std::function<void()> pause, std::function<void()> resume) {
    pauseMusic_ = std::move(pause);
    resumeMusic_ = std::move(resume);
}

void Guide::setVoiceLevel(std::function<int()> level) {
    component_->setVoiceLevel(std::move(level));
}

void Guide::setCloseSplash(std::function<void()> closeSplash) {
    closeSplash_ = std::move(closeSplash);
}

void Guide::showMessage(const QString& text, const QString& animation, bool gesture) {
    if (text.trimmed().isEmpty() || tourRunning_) {
        return;
    }
    if (rules_.selections.agentEnabled) {
        if (character_) {
            speak(text, animation, gesture);
            return;
        }
        // The character was lost: load it again for the next message; this one goes to the
        // message window.
        unloadWizard();
        loadWizard(rules_.selections.agent);
    }
    showInWindow(QString::fromStdString(firstAlternative(text.toStdString())), 0, false);
    if (table_) {
        table_->repaint();
    }
}

void Guide::speak(const QString& text, const QString& animation, bool gesture) {
    try {
        if (pauseMusic_) {
            pauseMusic_();
        }
        guide::queueMessage(*character_, {text.toStdString(), animation.toStdString(), gesture},
                            rules_.selections.agent,
                            table_ ? tableOnScreen(*table_) : guide::ScreenRect{});
        waitForWizard();
        if (resumeMusic_) {
            resumeMusic_();
        }
    } catch (const std::exception& error) {
        reportFault(fault_tag::GuideSpeech, error);
    }
}

void Guide::showNotice(const QString& text, int number) {
    showInWindow(text, number, true);
}

bool Guide::loadWizard(int number) {
    const CharacterEntry* entry = entryFor(number);
    const QString id = QString::fromLatin1(entry ? entry->id : "");
    const QString file = QString::fromLatin1(entry ? entry->file : "");
    if (component_->load(id, file) == CharacterComponent::LoadResult::NoSuchCharacter) {
        if (closeSplash_) {
            closeSplash_();
        }
        prompts_.message(table_, LoadFailure, AttentionTitle, UserPrompts::Icon::Information);
        return false;
    }
    character_ = component_->character(id);
    if (character_ && table_) {
        const guide::ScreenPoint place =
            guide::besideTable(tableOnScreen(*table_), character_->width(), character_->height());
        character_->setLeft(place.x);
        character_->setTop(place.y);
    }
    return true;
}

void Guide::unloadWizard() {
    character_ = nullptr;
    // With "None" chosen Merlin stays for the help buttons and tours.
    if (rules_.selections.agent >= 1) {
        if (const CharacterEntry* entry = entryFor(rules_.selections.agent)) {
            component_->unload(QString::fromLatin1(entry->id));
        }
    }
}

void Guide::waitForWizard() {
    if (!character_) {
        return;
    }
    busy_ = true;
    if (character_->visible()) {
        const EscapeStopsGuide escape(*this);
        const WaitingSigns signs(*character_);
        QEventLoop wait;
        QObject::connect(character_, &GuideCharacter::visibleChanged, &wait, [&wait](bool visible) {
            if (!visible) {
                wait.quit();
            }
        });
        wait.exec();
    }
    busy_ = false;
}

void Guide::playDialogHelp(guide::HelpDialog dialog, QWidget& window) {
    if (busy_ || !character_) {
        return;
    }
    const guide::DialogHelp& help = guide::dialogHelp(dialog);
    try {
        const ClosingStopsGuide closing(*this, window);
        guide::queueDialogHelp(*character_, help, rules_.selections.agent, outerRect(window));
        waitForWizard();
    } catch (const std::exception& error) {
        reportFault(help.faultTag, error);
    }
}

void Guide::stopCharacter() {
    if (character_) {
        character_->stopAndHide();
    }
}

void Guide::runTour(guide::Tour tour, guide::TourHost& host) {
    if (!character_) {
        return;
    }
    tourRunning_ = true;
    try {
        guide::runTour(*character_,
                       guide::tourSteps(tour, ProgramTitle.toStdString(), rules_.selections.agent),
                       host);
    } catch (const std::exception& error) {
        reportFault(guide::tourFaultTag(tour), error);
    }
    tourRunning_ = false;
    // The last sentences play on while the table is in use; Esc still sends the guide away,
    // as it did all through the tour.
    if (character_ && character_->visible()) {
        auto* escape = new EscapeStopsGuide(*this, character_);
        QObject::connect(character_, &GuideCharacter::visibleChanged, escape,
                         [escape](bool visible) {
                             if (!visible) {
                                 escape->deleteLater();
                             }
                         });
    }
}

void Guide::chooseCharacter(int number) {
    const int previous = rules_.selections.agent;
    unloadWizard();
    rules_.selections.agent = static_cast<std::int16_t>(number);
    rules_.selections.agentEnabled = number != 0;
    if (number == 0) {
        loadWizard(1);
    } else if (loadWizard(number)) {
        showMessage(QString::fromLatin1(guide::greeting(number).data()), QStringLiteral("Greet"));
    } else {
        // Back to the previous character, speaking or not as it did before.
        rules_.selections.agent = static_cast<std::int16_t>(previous);
        rules_.selections.agentEnabled = previous != 0;
        loadWizard(previous);
    }
    mainStore_.saveSetting(settings::sections::Options, settings::keys::AgentChar,
                           rules_.selections.agent);
}

void Guide::selectCharacter(QWidget* parent) {
    AgentSelectWindow window(rules_.selections.agent, parent);
    prompts_.exec(window);
    chooseCharacter(window.chosen());
}

void Guide::showInWindow(const QString& text, int messageId, bool allowDontShow) {
    // A second message never stacks a second modal window: the open one goes first.
    if (openWindow_) {
        openWindow_->reject();
    }
    MessageWindow window(mainStore_, rules_, table_);
    openWindow_ = &window;
    window.showText(text, messageId, allowDontShow);
    prompts_.exec(window);
}

} // namespace brelvan::app
