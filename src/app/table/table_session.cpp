/*
 * Assembles the table: a guide adapter, the window view, counting, sound, the strategy checker,
 * the round engine, statistics and the input router, with the count, the table sounds and the
 * statistics recorder subscribed to the round events. Signals of the felt, chip area, action panel
 * and side-bet plates are routed to TableInput, and an event filter sets the plates' cursors and
 * drops held keys when the felt loses focus. A menu command that arrives while the engine is busy
 * can wait through whenIdle, which the input's onIdle hook runs once. The shuffle can follow a
 * seed from the environment, and the table's lines can be written to a log file.
 */
#include "app/table/table_session.h"

#include "app/guide/guide.h"
#include "app/presentation/action_panel.h"
#include "app/presentation/chip_area.h"
#include "app/presentation/felt_widget.h"
#include "app/presentation/key_codes.h"
#include "app/presentation/side_bet_plate.h"
#include "app/presentation/status_window.h"
#include "app/services/user_prompts.h"
#include "app/table/table_training_output.h"
#include "core/counting/remaining_decks.h"
#include "core/settings/settings.h"
#include "core/settings/settings_stores.h"

#include <QEvent>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>

namespace brelvan::app {

namespace {

// The shuffle follows BRELVAN_SEED when it is set, so that a session can be played again.
std::unique_ptr<RandomSource> makeRandom() {
    // toULongLong leaves valid false for an unset, empty or non-numeric value, so only a number
    // such as 42 reaches the seeded constructor.
    bool valid = false;
    const qulonglong seed = qEnvironmentVariable("BRELVAN_SEED").toULongLong(&valid);
    return valid ? std::make_unique<StandardRandom>(seed) : std::make_unique<StandardRandom>();
}

table::MouseButton toButton(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return table::MouseButton::Left;
    case Qt::RightButton:
        return table::MouseButton::Right;
    // Any other button, the middle one and extra buttons alike, is reported as Middle.
    default:
        return table::MouseButton::Middle;
    }
}

bool held(Qt::KeyboardModifiers modifiers) {
    // True when Shift, Control or Alt is down; other modifiers such as Meta do not count.
    return (modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) != 0;
}

// Whether a click on a plate (in its layout pixels) lies on one of its labels, which take clicks
// without the circles' rules.
bool onPlateLabel(const SideBetPlate& plate, QPoint position) {
    // The click comes in layout pixels while the labels' geometry is in the plate's shown pixels,
    // so the position goes through the plate's scale first.
    const QPoint shown = plate.layerScale().transform().map(QPointF(position)).toPoint();
    // Every child widget is checked; only a visible one whose name starts with lblBetAmount, or is
    // lblOU_X, counts as a label.
    for (const QWidget* label : plate.findChildren<QWidget*>()) {
        const QString name = label->objectName();
        if (label->isVisible() && label->geometry().contains(shown) &&
            (name.startsWith(QLatin1String("lblBetAmount")) || name == QLatin1String("lblOU_X"))) {
            return true;
        }
    }
    return false;
}

// Writes what the table shows to the file named by BRELVAN_TABLE_LOG, one line each.
std::function<void(const std::string&)> tableLog() {
    const QString path = qEnvironmentVariable("BRELVAN_TABLE_LOG");
    // An unset or empty variable, or a file that cannot be opened for appending, gives an empty
    // function, and that is what the view receives as its record callback.
    if (path.isEmpty()) {
        return {};
    }
    // Shared so that every copy of the returned function keeps the one open file alive.
    auto file = std::make_shared<QFile>(path);
    if (!file->open(QIODevice::Append | QIODevice::Text)) {
        return {};
    }
    return [file](const std::string& line) {
        // Newlines inside a line become spaces so that each record stays on one line; the flush
        // after each write keeps the file current even if the program stops.
        file->write(QByteArray::fromStdString(line).replace('\n', ' ') + '\n');
        file->flush();
    };
}

// The program's guide speaking for the table.
class GuideAtTable final : public TableGuide {
public:
    // Converts the table's std::string texts to QString and forwards every call to the program's
    // guide.
    explicit GuideAtTable(Guide& guide)
        : guide_(guide) {}

    bool busy() const override { return guide_.busy(); }
    bool tourRunning() const override { return guide_.tourRunning(); }
    void showMessage(const std::string& text, const std::string& animation,
                     bool pointAtBet) override {
        guide_.showMessage(QString::fromStdString(text), QString::fromStdString(animation),
                           pointAtBet);
    }
    void showNotice(const std::string& text, int number) override {
        guide_.showNotice(QString::fromStdString(text), number);
    }

private:
    Guide& guide_;
};

} // namespace

TableSession::TableSession(Parts parts)
    : parts_(parts)
    , random_(makeRandom())
    , player_(parts_.stores.player) {
    // The steps below run in dependency order: the view needs the guide adapter, the count needs
    // the view, the engine needs the view, the checker and the events, and the input needs the
    // engine.
    Guide& guide = parts_.guide;
    UserPrompts& prompts = parts_.prompts;
    QWidget* window = parts_.window;
    tableGuide_ = std::make_unique<GuideAtTable>(guide);
    TableWindowView::Callbacks callbacks;
    callbacks.askYesNo = [&prompts, window](const std::string& text, const std::string& title) {
        return prompts.askYesNo(window, QString::fromStdString(text),
                                QString::fromStdString(title));
    };
    // Reads the engine when called, not now: before the engine exists, or while it has no shoe,
    // the count line is built with zero cards left.
    callbacks.currentCount = [this] {
        const Shoe* shoe = engine_ ? engine_->shoe() : nullptr;
        return counting::countLineText(count_.runningCount, shoe ? shoe->cardsRemaining() : 0);
    };
    callbacks.record = tableLog();
    view_ = std::make_unique<TableWindowView>(parts_.felt, parts_.cards, tableGuide_.get(),
                                              std::move(callbacks));
    tableCount_ = std::make_unique<counting::TableCount>(count_, parts_.rules, *view_);
    events_.subscribe(*tableCount_);
    // The sound system gets musicRandom_ rather than random_, so picking tracks draws nothing from
    // the shuffle's numbers.
    sound_ = std::make_unique<SoundSystem>(parts_.folder, parts_.rules, musicRandom_, guide, this);
    // The guide pauses the music around its messages and takes its voice volume from the effects
    // level, both looked up through sound_ when it calls.
    guide.setMusicPause([this] { sound_->music().pauseForMessage(); },
                        [this] { sound_->music().resumeAfterMessage(); });
    guide.setVoiceLevel([this] { return sound_->effectsLevel(); });
    soundOutput_ = std::make_unique<TableSoundOutput>(*sound_);
    tableSounds_ = std::make_unique<sound::TableSounds>(parts_.rules, *soundOutput_);
    events_.subscribe(*tableSounds_);
    trainingOutput_ = std::make_unique<TableTrainingOutput>(*view_, *parts_.felt.status(), events_);
    checker_ = std::make_unique<training::BasicStrategyChecker>(
        strategy_, parts_.rules.houseRules, parts_.rules.options, parts_.rules.selections,
        errorLog_, *trainingOutput_);
    // The view is passed twice, for the engine's two view dependencies.
    engine_ = std::make_unique<table::TableEngine>(table::TableEngine::Dependencies{
        parts_.rules.houseRules, parts_.rules.options, parts_.rules.selections,
        parts_.rules.notices, player_, *random_, *view_, *view_, events_, *checker_});
    // Warnings from the statistics file are shown as warning message boxes over the table window.
    statistics_ =
        std::make_unique<players::PlayerFileStatistics>(players::PlayerFileStatistics::Dependencies{
            parts_.stores.player, parts_.rules,
            [&prompts, window](const std::string& text, const std::string& title) {
                prompts.message(window, QString::fromStdString(text), QString::fromStdString(title),
                                UserPrompts::Icon::Warning);
            }});
    statisticsRecorder_ = std::make_unique<players::StatisticsRecorder>(*statistics_);
    events_.subscribe(*statisticsRecorder_);
    // The session hands itself over as the InputView, so the input drives the action panel and the
    // guide through the private overrides further down.
    table::InputView& inputView = *this;
    input_ = std::make_unique<table::TableInput>(*engine_, parts_.rules.options, inputView);
    // The waiting action is moved out and cleared before it runs, so an action that calls whenIdle
    // again can store a new one without losing it.
    input_->onIdle = [this] {
        if (whenIdle_) {
            auto action = std::move(whenIdle_);
            whenIdle_ = nullptr;
            action();
        }
    };
    // Must come last: every connection calls into input_, which is made just above.
    connectInput();
}

TableSession::~TableSession() = default;

void TableSession::refreshCount() {
    // Only while a game is active; before the first game the count line stays empty.
    if (engine_->gameActive()) {
        view_->updateCurrentCount();
    }
}

void TableSession::toggleCountShown() {
    if (engine_->gameActive()) {
        view_->toggleCountHidden();
    }
}

void TableSession::whenIdle(std::function<void()> action) {
    // Only one action waits: a second call while busy replaces the first.
    if (busy()) {
        whenIdle_ = std::move(action);
    } else {
        action();
    }
}

void TableSession::connectInput() {
    FeltWidget& felt = parts_.felt;
    table::TableInput& input = *input_;
    // Felt releases ignore the modifiers; felt moves also switch to the hand cursor over what the
    // input calls clickable.
    connect(&felt, &FeltWidget::mouseReleased, this,
            [&input](QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers) {
                input.feltMouseRelease(at.x(), at.y(), toButton(button));
            });
    connect(&felt, &FeltWidget::mouseMoved, this, [&input, &felt](QPoint at) {
        input.feltMouseMove();
        felt.setCursor(input.feltWantsHandPointer(at.x(), at.y()) ? Qt::PointingHandCursor
                                                                  : Qt::ArrowCursor);
    });
    ChipArea* chipArea = felt.chipArea();
    // The chip area follows the same pattern as the felt: releases go to the input and moves only
    // set the cursor.
    connect(chipArea, &ChipArea::mouseReleased, this,
            [&input](QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers) {
                input.chipAreaMouseRelease(at.x(), at.y(), toButton(button));
            });
    connect(chipArea, &ChipArea::mouseMoved, this, [&input, chipArea](QPoint at) {
        chipArea->setCursor(input.chipAreaWantsHandPointer(at.x(), at.y()) ? Qt::PointingHandCursor
                                                                           : Qt::ArrowCursor);
    });

    ActionPanel* panel = felt.actionPanel();
    connect(panel, &ActionPanel::mouseMoved, this, [&input, panel](QPoint at) {
        input.panelMouseMove(at.x(), at.y());
        panel->setCursor(input.panelWantsHandPointer() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    });
    connect(panel, &ActionPanel::mousePressed, this,
            [&input](QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers) {
                input.panelMousePress(at.x(), at.y(), toButton(button));
            });
    // Of the panel's handlers, only the release passes whether Shift, Control or Alt was held.
    connect(panel, &ActionPanel::mouseReleased, this,
            [&input](QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
                input.panelMouseRelease(at.x(), at.y(), toButton(button), held(modifiers));
            });
    connect(panel, &ActionPanel::mouseLeft, this, [&input] { input.panelMouseLeave(); });
    connect(felt.status(), &StatusWindow::countClicked, this, [this] { toggleCountShown(); });

    SideBetPlate* sevens = felt.superSevensPlate();
    SideBetPlate* overUnder = felt.overUnderPlate();
    connect(sevens, &SideBetPlate::mouseReleased, this,
            [&input, sevens](QPoint at, Qt::MouseButton button) {
                // A release on a bet-amount label goes to the shared label handler; anywhere else
                // on the plate it goes to that plate's own handler with its coordinates.
                if (onPlateLabel(*sevens, at)) {
                    input.sideBetLabelMouseRelease(toButton(button));
                } else {
                    input.superSevensMouseRelease(at.x(), at.y(), toButton(button));
                }
            });
    connect(overUnder, &SideBetPlate::mouseReleased, this,
            [&input, overUnder](QPoint at, Qt::MouseButton button) {
                if (onPlateLabel(*overUnder, at)) {
                    input.sideBetLabelMouseRelease(toButton(button));
                } else {
                    input.overUnderMouseRelease(at.x(), at.y(), toButton(button));
                }
            });
    for (SideBetPlate* plate : {sevens, overUnder}) {
        // Mouse tracking makes the plates send moves with no button down, which the event filter
        // needs to set the cursor.
        plate->setMouseTracking(true);
        plate->installEventFilter(this);
    }
    // Filtering the felt lets the session see it lose focus.
    felt.installEventFilter(this);
}

bool TableSession::eventFilter(QObject* watched, QEvent* event) {
    // The keys held now are let go in a menu or another window.
    if (watched == &parts_.felt && event->type() == QEvent::FocusOut) {
        // Forgetting them here keeps a key that was down when the focus left from acting as still
        // held.
        input_->forgetHeldKeys();
    }
    // qobject_cast gives null for the felt, so only the two plates get a cursor check.
    auto* plate = qobject_cast<SideBetPlate*>(watched);
    if (plate && event->type() == QEvent::MouseMove) {
        // The move is mapped into layout pixels with the plate's scale before the input is asked
        // about it.
        const QPoint at =
            plate->layerScale().toLayout(static_cast<QMouseEvent*>(event)->position());
        // The input tells the plates apart by this flag: true for the Over/Under plate, false for
        // Super Sevens.
        const bool overUnder = plate == parts_.felt.overUnderPlate();
        plate->setCursor(input_->plateWantsHandPointer(overUnder, at.x(), at.y())
                             ? Qt::PointingHandCursor
                             : Qt::ArrowCursor);
    }
    // The base filter returns false, so no event is consumed here; each one still reaches its
    // widget.
    return QObject::eventFilter(watched, event);
}

void TableSession::keyPressed(QKeyEvent& event) {
    // tableKey gives nothing for keys the table does not use, and those are ignored.
    if (const auto key = tableKey(event)) {
        input_->hotKeyDown(*key, hasPlayModifiers(event));
    }
}

void TableSession::keyReleased(QKeyEvent& event) {
    // A held key repeats its press but acts on its one real release.
    if (event.isAutoRepeat()) {
        return;
    }
    if (const auto key = tableKey(event)) {
        input_->hotKeyUp(*key, hasPlayModifiers(event));
    }
}

// This method and the three after it answer the InputView interface for TableInput, passing
// straight on to the action panel and the guide.
void TableSession::showButtonState(table::ActionButton button, table::ButtonLook look) {
    parts_.felt.actionPanel()->setButtonState(button, look);
}

void TableSession::clearActionPanel() {
    parts_.felt.actionPanel()->clearHighlights();
}

bool TableSession::guideBusy() const {
    return parts_.guide.busy();
}

void TableSession::stopGuide() {
    parts_.guide.stopCharacter();
}

void TableSession::pauseStatistics() {
    // The flag, the recorder and the result sounds pause together; resumeStatistics undoes all
    // three.
    statisticsPaused_ = true;
    statisticsRecorder_->pause();
    tableSounds_->pauseResults();
}

void TableSession::resumeStatistics() {
    statisticsPaused_ = false;
    statisticsRecorder_->resume();
    tableSounds_->resumeResults();
}

} // namespace brelvan::app
