/*
 * A dialog that edits the game options in parts_.rules, keeping inForce_ as a copy of the rules
 * taken when it opens. Construction builds the controls, fills the choice lists and the track
 * list, then shows the rules with loading_ set so the change signals do not act. The volume bars,
 * the music switch and the card backs take effect at once through signals; the other controls
 * reach the rules only in saveValues, called by OK and by Save as. Open reads a chosen file into
 * the rules and shows them again. Cancel copies the in-force options back and emits signals to
 * undo what had taken effect.
 */
#include "app/settings/game_options_dialog.h"

#include "app/cards/card_library.h"
#include "app/cards/card_numbers.h"
#include "app/cards/drawing_surface.h"
#include "app/guide/guide.h"
#include "app/guide/help_image.h"
#include "app/help/help_key.h"
#include "app/presentation/shadow_label.h"
#include "app/services/user_prompts.h"
#include "app/settings/combo_box_keys.h"
#include "app/settings/form_helpers.h"
#include "app/settings/key_filter_box.h"
#include "core/settings/file_ops.h"
#include "core/settings/game_options.h"
#include "core/settings/program_folder.h"
#include "core/settings/settings_stores.h"
#include "core/settings/stored_names.h"
#include "core/shell/fault_tags.h"
#include "core/sound/track_list.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace brelvan::app {

namespace {

// Pixels between the left edges of neighbouring card backs, and the margin around them.
constexpr int BackSpacing = 83;
constexpr int BackMargin = 16;

// Left edge of card back 1 to 6: back 1 is at 16 and back 6 at 16 + 83 × 5 = 431.
int backLeft(int back) {
    return BackMargin + BackSpacing * (back - 1);
}

// MatchFixedString compares whole text without regard to case; when nothing matches, the current
// selection stays as it was.
void selectText(QComboBox& list, const QString& text) {
    const int found = list.findText(text, Qt::MatchFixedString);
    if (found >= 0) {
        list.setCurrentIndex(found);
    }
}

// A track is listed by its file's base name, the same form showOptions looks for when selecting
// the current track.
QString trackName(const std::filesystem::path& file) {
    return QString::fromStdString(settings::fileBaseName(file.filename().string()));
}

} // namespace

// inForce_ is copied from parts_.rules, which requires parts_ to be declared before inForce_ so it
// is initialised first; name_ and decksNote_ get their parent when the layouts take them.
GameOptionsDialog::GameOptionsDialog(Parts parts, QWidget* parent)
    : QDialog(parent)
    , parts_(std::move(parts))
    , inForce_(parts_.rules)
    , numDecks_(new QComboBox(this))
    , dealSpeed_(new QComboBox(this))
    , shufflePoint_(new QComboBox(this))
    , midi_(new QComboBox(this))
    , tableMin_(new QLineEdit(this))
    , tableMax_(new QLineEdit(this))
    , betIncrement_(new QLineEdit(this))
    , letItRide_(new QCheckBox(this))
    , music_(new QCheckBox(this))
    , randomize_(new QCheckBox(this))
    , handTotals_(new QCheckBox(this))
    , sounds_(new QCheckBox(this))
    , winLoseSounds_(new QCheckBox(this))
    , toughHands_(new QCheckBox(this))
    , musicPause_(new QCheckBox(this))
    , agentSelect_(new QPushButton(QStringLiteral("..."), this))
    , wizVolume_(new QScrollBar(Qt::Horizontal, this))
    , musicVolume_(new QScrollBar(Qt::Horizontal, this))
    , backs_(new DrawingSurface(this))
    , name_(new ShadowLabel)
    , decksNote_(new QLabel(QStringLiteral("Change takes place when you start a New Game"))) {
    setObjectName(QStringLiteral("frmGameOptions"));
    installHelpKey(*this, help::HelpPage::GameOptions);
    setWindowTitle(QStringLiteral("Game Options"));
    // Kept set through building, filling and showing, so that setting the controls' values does
    // not act as a user change.
    loading_ = true;
    buildWindow();
    for (const std::string_view decks : settings::DeckChoices) {
        numDecks_->addItem(QString::fromLatin1(decks.data(), qsizetype(decks.size())));
    }
    for (const std::string_view point : settings::ShufflePointChoices) {
        shufflePoint_->addItem(QString::fromLatin1(point.data(), qsizetype(point.size())));
    }
    for (const std::string_view speed : settings::DealSpeedChoices) {
        dealSpeed_->addItem(QString::fromLatin1(speed.data(), qsizetype(speed.size())));
    }
    // The tracks must be listed before showOptions, which selects the current track among them.
    loadList();
    showOptions();
    // The volumes are the sound's, not the file's: Open leaves them as they are.
    wizVolume_->setValue(parts_.effectsLevel);
    musicVolume_->setValue(parts_.musicLevel);
    loading_ = false;
}

// Controls are named and ranged before being laid out, and connected last so that building emits
// nothing.
void GameOptionsDialog::buildWindow() {
    QWidget* heading = buildHeading();
    setUpControls();
    QLayout* columns = buildColumns();
    buildCardBacks();
    QLayout* buttons = buildButtons();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addLayout(columns);
    layout->addWidget(backs_);
    layout->addLayout(buttons);
    // The window takes the size its layout needs and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connectControls();
}

QWidget* GameOptionsDialog::buildHeading() {
    QWidget* heading = newShadowPanel(QStringLiteral("picHeading"), this);
    auto* headingLines = new QVBoxLayout(heading);
    auto* title = new ShadowLabel(QStringLiteral("Game Options:"));
    title->setColour(Qt::white);
    name_->setObjectName(QStringLiteral("lblGameOptionName"));
    headingLines->addWidget(title);
    headingLines->addWidget(name_);
    return heading;
}

// Names, tips, key filters and ranges of the controls.
void GameOptionsDialog::setUpControls() {
    // Names each control and sets its tooltip; the default empty tip clears it.
    const auto named = [](QWidget* widget, const char* name, const QString& tip = {}) {
        widget->setObjectName(QLatin1String(name));
        widget->setToolTip(tip);
    };
    named(numDecks_, "cboNumDecks", QStringLiteral("Change takes place when you start a New Game"));
    named(dealSpeed_, "cboDealSpeed");
    named(shufflePoint_, "cboShufflePoint",
          QStringLiteral("Point in the Pack where the Dealer shuffles."));
    named(tableMin_, "txtMin", QStringLiteral("Minimum of $1."));
    named(tableMax_, "txtMax", QStringLiteral("Maximum of $1,000."));
    named(betIncrement_, "txtBetIncrement",
          QStringLiteral("Set the Bet Increment when using +/- buttons."));
    named(letItRide_, "chkLetItRide",
          QStringLiteral("Bet is not automatically removed from table after every hand."));
    named(midi_, "cboMidi");
    named(music_, "chkMidi", QStringLiteral("Toggle Music On/Off."));
    named(randomize_, "chkRandomize", QStringLiteral("Play all tracks in Random Order."));
    named(handTotals_, "chkHandTotals",
          QStringLiteral("You must start a new game for this option to become active"));
    named(sounds_, "chkSounds", QStringLiteral("Background sounds...Card flips, chips etc."));
    named(winLoseSounds_, "chkWinLoseSounds",
          QStringLiteral("Sounds played after winning or losing a Hand."));
    named(toughHands_, "chkToughHands", QStringLiteral("Deals only Pairs or Soft Hands."));
    named(musicPause_, "chkMusicPause", QStringLiteral("Pause Music while Wizard is Speaking."));
    named(agentSelect_, "cmdAgentSelect");
    named(wizVolume_, "hsWizVolume");
    named(musicVolume_, "hsMusicVolume");
    // At most four whole-number digits, so a limit of 9999.
    for (QLineEdit* box : {tableMin_, tableMax_, betIncrement_}) {
        box->setMaxLength(4);
        filterKeys(*box, BoxKeys::WholeNumber);
    }
    // One filter, owned by the dialog, serves all four lists.
    auto* dropDown = new DropDownOnDownArrow(this);
    for (QComboBox* list : {numDecks_, dealSpeed_, shufflePoint_, midi_}) {
        list->installEventFilter(dropDown);
    }
    for (QScrollBar* bar : {wizVolume_, musicVolume_}) {
        bar->setRange(0, 100);
        bar->setMinimumWidth(120);
        // Reached by Tab and its caption's letter; Right and Up turn it up.
        bar->setFocusPolicy(Qt::StrongFocus);
        // With non-inverted controls, Right and Up raise the value, as the comment above says.
        bar->setInvertedControls(false);
    }
    agentSelect_->setAutoDefault(false);
}

// The two columns of captioned controls.
QLayout* GameOptionsDialog::buildColumns() {
    // Each caption names its control's access key; the window's buttons keep N, S, O and C.
    auto* left = new QGridLayout;
    auto* right = new QGridLayout;
    const auto row = [](QGridLayout* grid, const QString& caption, QWidget* control,
                        const QString& tip = {}) {
        // The caption's & letter focuses the control through its buddy; the label is parented when
        // the grid takes it.
        auto* label = new QLabel(caption);
        label->setBuddy(control);
        label->setToolTip(tip);
        // Each call appends a new row below those already added.
        const int at = grid->rowCount();
        grid->addWidget(label, at, 0);
        grid->addWidget(control, at, 1);
    };
    row(left, QStringLiteral("&Decks:"), numDecks_);
    decksNote_->setObjectName(QStringLiteral("lblDecksNote"));
    // The note spans both columns, directly under the Decks row.
    left->addWidget(decksNote_, left->rowCount(), 0, 1, 2);
    // Shows or hides the note whenever the chosen decks change, including while showing the rules.
    connect(numDecks_, &QComboBox::currentTextChanged, this, [this] { showDecksNote(); });
    row(left, QStringLiteral("&Play Speed:"), dealSpeed_);
    row(left, QStringLiteral("P&enetration:"), shufflePoint_);
    row(left, QStringLiteral("Table &Min:"), tableMin_);
    row(left, QStringLiteral("Table Ma&x:"), tableMax_);
    row(left, QStringLiteral("&Bet Increment:"), betIncrement_);
    row(left, QStringLiteral("&Let bet ride:"), letItRide_);
    row(left, QStringLiteral("Show Hand &Totals:"), handTotals_);
    row(left, QStringLiteral("Tough H&ands:"), toughHands_);
    row(right, QStringLiteral("Music Trac&k:"), midi_);
    row(right, QStringLiteral("Music On/O&ff:"), music_);
    row(right, QStringLiteral("&Randomize Tracks:"), randomize_);
    row(right, QStringLiteral("Mus&ic Pause:"), musicPause_,
        QStringLiteral("Pause Music while character is speaking."));
    row(right, QStringLiteral("&Game Sounds:"), sounds_);
    row(right, QStringLiteral("&Win/Lose Sounds:"), winLoseSounds_);
    row(right, QStringLiteral("Use C&haracter:"), agentSelect_,
        QStringLiteral("Toggle between Speaking character and Graphical Text Box."));
    row(right, QStringLiteral("Character &Volume:"), wizVolume_,
        QStringLiteral("Adjust character Volume."));
    row(right, QStringLiteral("Music Vol&ume:"), musicVolume_);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addSpacing(16);
    columns->addLayout(right);
    return columns;
}

// The six card backs, each with its radio button below it.
void GameOptionsDialog::buildCardBacks() {
    backs_->setObjectName(QStringLiteral("picCardBacks"));
    backs_->setCardRenderer(parts_.cards.renderer());
    // The radio buttons sit eight pixels below the cards.
    constexpr int RadioRow = BackMargin + CardHeight + 8;
    // Wide enough for back 6 and a right margin, tall enough for the cards and a radio row of 28
    // pixels.
    backs_->setFixedSize(backLeft(6) + CardWidth + BackMargin, RadioRow + 28);
    auto* group = new QButtonGroup(this);
    // The group's ids equal the back numbers 1 to 6, which idClicked passes on.
    for (int back = 1; back <= 6; ++back) {
        auto* button = new QRadioButton(CardLibrary::backName(back), backs_);
        button->setObjectName(QStringLiteral("optBacks_%1").arg(back));
        button->move(backLeft(back), RadioRow);
        group->addButton(button, back);
        // at checks the index; back 1 goes to slot 0.
        backButtons_.at(std::size_t(back - 1)) = button;
    }
    // A card back takes effect at once, without waiting for OK; Cancel restores it.
    connect(group, &QButtonGroup::idClicked, this, [this](int back) {
        parts_.rules.options.deckBack = static_cast<std::int16_t>(back);
        emit cardBackChanged(back);
    });
}

QLayout* GameOptionsDialog::buildButtons() {
    // All four buttons ignore clicks while the guide is busy, and guardedButton keeps them from
    // taking the default by focus, so Return stays with OK.
    const Guide& guide = parts_.guide;
    QPushButton* load = guardedButton(*this, guide, QStringLiteral("Ope&n"),
                                      QStringLiteral("Load a Saved Game Options Set."), "cmdLoad",
                                      [this] { openGameOptions(); });
    QPushButton* save = guardedButton(*this, guide, QStringLiteral("&Save as..."),
                                      QStringLiteral("Save the Current Game Options Set."),
                                      "cmdSave", [this] { saveGameOptions(); });
    QPushButton* ok =
        guardedButton(*this, guide, QStringLiteral("&OK"), {}, "cmdOK", [this] { accept(); });
    ok->setDefault(true);
    QPushButton* cancel = guardedButton(*this, guide, QStringLiteral("&Cancel"), {}, "cmdCancel",
                                        [this] { reject(); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(helpImage(*this, guide::HelpDialog::GameOptions, parts_.guide));
    buttons->addStretch();
    for (QPushButton* button : {load, save, ok, cancel}) {
        buttons->addWidget(button);
    }
    return buttons;
}

void GameOptionsDialog::connectControls() {
    // Ignored while loading_ so that showing the rules does not switch music on or off.
    connect(music_, &QCheckBox::toggled, this, [this](bool on) {
        if (!loading_) {
            musicSwitched(on);
        }
    });
    // Choosing the character is left to whoever connects to this signal.
    connect(agentSelect_, &QPushButton::clicked, this, &GameOptionsDialog::characterChooserWanted);
    // Volume changes are passed on immediately; the starting levels are kept in parts_ for Cancel.
    connect(wizVolume_, &QScrollBar::valueChanged, this, [this](int level) {
        if (!loading_) {
            emit effectsLevelChanged(level);
        }
    });
    connect(musicVolume_, &QScrollBar::valueChanged, this, [this](int level) {
        if (!loading_) {
            emit musicLevelChanged(level);
        }
    });
    // Watching the application's focus catches every way into the three boxes; the selection is
    // deferred to the event loop so it runs after the focus change has been handled.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now == tableMin_ || now == tableMax_ || now == betIncrement_) {
            QTimer::singleShot(0, this, [] { selectAllOnFocus(); });
        }
    });
}

// Returns null outside 1 to 6, so showOptions checks no button for a bad back number.
QRadioButton* GameOptionsDialog::backButton(int back) const {
    return back >= 1 && back <= 6 ? backButtons_.at(std::size_t(back - 1)) : nullptr;
}

// The backs are drawn again each time the window appears.
void GameOptionsDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    drawBacks();
}

void GameOptionsDialog::drawBacks() {
    // Clears the previous drawing so repeated shows do not draw over it.
    backs_->clearDrawing();
    for (int back = 1; back <= 6; ++back) {
        parts_.cards.drawBack(*backs_, back, backLeft(back), BackMargin);
    }
}

void GameOptionsDialog::loadList() {
    const auto tracks = sound::listMusicTracks(parts_.folder.sounds());
    midi_->clear();
    QStringList names;
    for (const auto& track : tracks) {
        names << trackName(track);
    }
    // Sorted without regard to case; the first track is selected until showOptions picks the
    // current one.
    names.sort(Qt::CaseInsensitive);
    midi_->addItems(names);
    if (midi_->count() > 0) {
        midi_->setCurrentIndex(0);
    }
}

void GameOptionsDialog::showName() {
    // An empty file name means the options were never opened from or saved to a file.
    const auto& file = parts_.rules.selections.gameOptionsFile;
    name_->setText(file.empty()
                       ? QStringLiteral("Name: Current")
                       : QStringLiteral("Name: ") +
                             QString::fromStdString(settings::fileBaseName(file.string())));
}

// Reads the file named in the rules (or the main store when none is chosen) and shows it again.
// The table maximum is then limited to the window's limit, and the minimum to that maximum, so a
// file whose minimum is above the limited maximum has it lowered to the maximum.
void GameOptionsDialog::loadValues() {
    settings::Settings& rules = parts_.rules;
    parts_.stores.gameOptions.init(parts_.folder.chosenOrMain(rules.selections.gameOptionsFile));
    settings::SettingSteps steps(fault_tag::GameOptionsLoad);
    readGameOptions(rules, parts_.stores.gameOptions, parts_.folder, steps,
                    settings::WindowTableMaxLimit);
    steps.reportProblems();
    rules.options.tableMax =
        std::min<std::int32_t>(rules.options.tableMax, settings::WindowTableMaxLimit);
    rules.options.tableMin = std::min(rules.options.tableMin, rules.options.tableMax);
    showOptions();
}

void GameOptionsDialog::showOptions() {
    // The previous value is restored rather than cleared, so the call from the constructor keeps
    // loading_ true until construction ends.
    const bool wasLoading = loading_;
    loading_ = true;
    const settings::Settings& rules = parts_.rules;
    showName();
    // The window offers a table maximum up to its limit; the record keeps its own until OK.
    const std::int32_t tableMax =
        std::min<std::int32_t>(rules.options.tableMax, settings::WindowTableMaxLimit);
    if (QRadioButton* back = backButton(rules.options.deckBack)) {
        back->setChecked(true);
    }
    selectText(*numDecks_, QString::number(rules.options.decks));
    const std::string_view speed = settings::dealSpeedText(rules.options.dealSpeed);
    selectText(*dealSpeed_, QString::fromLatin1(speed.data(), qsizetype(speed.size())));
    selectText(*shufflePoint_, QString::fromStdString(rules.options.shufflePointText));
    tableMin_->setText(QString::number(std::min(rules.options.tableMin, tableMax)));
    tableMax_->setText(QString::number(tableMax));
    betIncrement_->setText(QString::number(rules.options.betIncrement));
    letItRide_->setChecked(rules.options.letItRide);
    handTotals_->setChecked(rules.options.showHandTotals);
    sounds_->setChecked(rules.options.sounds);
    winLoseSounds_->setChecked(rules.options.winLoseSounds);
    toughHands_->setChecked(rules.options.toughHands);
    musicPause_->setChecked(rules.options.musicPause);
    music_->setChecked(rules.options.music);
    // With no tracks there is nothing to select; an empty music file selects a "None" entry if one
    // is listed.
    if (midi_->count() > 0) {
        selectText(*midi_, rules.options.musicFile.empty() ? QStringLiteral("None")
                                                           : trackName(rules.options.musicFile));
    }
    randomize_->setChecked(rules.options.randomizeTracks);
    midi_->setEnabled(rules.options.music);
    randomize_->setEnabled(rules.options.music);
    // Music controls are enabled only while music is on, then the decks note is brought in line
    // with the shown choice.
    showDecksNote();
    loading_ = wasLoading;
}

void GameOptionsDialog::showDecksNote() {
    const int chosen = numDecks_->currentText().toInt();
    // Hidden when no decks have been dealt (zero) or the choice matches them: dealt 6 and chosen 2
    // shows the note.
    decksNote_->setVisible(parts_.decksDealt != 0 && chosen != parts_.decksDealt);
}

void GameOptionsDialog::saveValues() {
    settings::Settings& rules = parts_.rules;
    // The text comes from the fixed deck choices, so toInt reads it as a number.
    rules.options.decks = static_cast<std::int16_t>(numDecks_->currentText().toInt());
    rules.options.dealSpeed = settings::dealSpeedFromText(dealSpeed_->currentText().toStdString());
    rules.options.tableMin = settings::limitValue(tableMin_->text().toStdString());
    rules.options.tableMax = settings::limitValue(tableMax_->text().toStdString());
    rules.options.betIncrement = static_cast<std::int16_t>(
        std::clamp(settings::limitValue(betIncrement_->text().toStdString()), -32768, 32767));
    rules.options.sounds = sounds_->isChecked();
    rules.options.winLoseSounds = winLoseSounds_->isChecked();
    rules.options.toughHands = toughHands_->isChecked();
    rules.options.shufflePointText = shufflePoint_->currentText().toStdString();
    rules.options.showHandTotals = handTotals_->isChecked();
    rules.options.randomizeTracks = randomize_->isChecked();
    rules.options.music = music_->isChecked();
    rules.options.musicPause = musicPause_->isChecked();
    rules.options.letItRide = letItRide_->isChecked();
    rules.options.musicFile =
        settings::musicFileOfTrack(parts_.folder, midi_->currentText().toStdString());
    // The store is pointed at the chosen file, or the main one, before writing, so Save as writes
    // to the file just chosen.
    parts_.stores.gameOptions.init(parts_.folder.chosenOrMain(rules.selections.gameOptionsFile));
    settings::writeGameOptions(rules, parts_.stores.gameOptions);
    // Derives the dealing settings from the speed just read.
    settings::applyDealSpeed(rules.options);
}

// Music takes effect at once: the rules are changed now, and the track and order are read only
// when music is switched on.
void GameOptionsDialog::musicSwitched(bool on) {
    settings::Settings& rules = parts_.rules;
    midi_->setEnabled(on);
    randomize_->setEnabled(on);
    rules.options.music = on;
    if (on) {
        rules.options.randomizeTracks = randomize_->isChecked();
        rules.options.musicFile =
            settings::musicFileOfTrack(parts_.folder, midi_->currentText().toStdString());
    }
    emit musicToggled(on);
}

void GameOptionsDialog::openGameOptions() {
    // An empty path means the user cancelled; the rules are left unchanged.
    const std::filesystem::path chosen = parts_.file.chooseToOpen();
    if (chosen.empty()) {
        return;
    }
    parts_.rules.selections.gameOptionsFile = chosen;
    loadValues();
}

void GameOptionsDialog::saveGameOptions() {
    const std::filesystem::path chosen = parts_.file.chooseToSave();
    if (chosen.empty()) {
        return;
    }
    parts_.rules.selections.gameOptionsFile = chosen;
    saveValues();
    showName();
}

// Tells the user what is wrong, then puts the focus on the box to correct.
void GameOptionsDialog::refuse(const QString& text, QLineEdit* box) {
    parts_.prompts.message(this, text, AttentionTitle, UserPrompts::Icon::Information);
    box->setFocus();
}

// Does nothing while the guide is busy.
void GameOptionsDialog::accept() {
    if (guideBusy()) {
        return;
    }
    using settings::GameOptionsProblem;
    // The boxes are checked as typed, before saveValues turns them into numbers.
    const GameOptionsProblem problem = settings::checkGameOptions(
        {tableMin_->text().toStdString(), tableMax_->text().toStdString(),
         betIncrement_->text().toStdString()});
    const QString message =
        QString::fromStdString(std::string(settings::gameOptionsMessage(problem)));
    switch (problem) {
    case GameOptionsProblem::None:
        saveValues();
        // Records the chosen options file against the one in force when the window opened.
        parts_.file.recordChoice(parts_.stores.main, parts_.rules.selections.gameOptionsFile,
                                 inForce_.selections.gameOptionsFile);
        QDialog::accept();
        return;
    case GameOptionsProblem::NoTableMinimum:
        refuse(message, tableMin_);
        return;
    case GameOptionsProblem::NoTableMaximum:
    case GameOptionsProblem::MaximumBelowMinimum:
        refuse(message, tableMax_);
        return;
    case GameOptionsProblem::MaximumOverLimit:
        refuse(message, tableMax_);
        // After the message, the box is set to the window's limit.
        tableMax_->setText(QString::number(settings::WindowTableMaxLimit));
        return;
    case GameOptionsProblem::BetIncrementOutOfRange:
        // The bad increment is cleared so the user types a new one.
        betIncrement_->clear();
        refuse(message, betIncrement_);
        return;
    }
}

void GameOptionsDialog::reject() {
    settings::Settings& rules = parts_.rules;
    // Only the levels signalled while open are reverted; the bars themselves are left where they
    // are.
    if (wizVolume_->value() != parts_.effectsLevel) {
        emit effectsLevelChanged(parts_.effectsLevel);
    }
    if (musicVolume_->value() != parts_.musicLevel) {
        emit musicLevelChanged(parts_.musicLevel);
    }
    // Both changes are worked out before copyGameOptions overwrites the rules they compare.
    const bool backChanged = rules.options.deckBack != inForce_.options.deckBack;
    const bool musicChanged = rules.options.music != inForce_.options.music ||
                              rules.options.musicFile != inForce_.options.musicFile ||
                              rules.options.randomizeTracks != inForce_.options.randomizeTracks;
    // Restores the options in force when the window opened, undoing Open and the immediate
    // changes.
    settings::copyGameOptions(inForce_, rules);
    // Points the store back at the restored file, which Open or Save as may have changed.
    parts_.stores.gameOptions.init(parts_.folder.chosenOrMain(rules.selections.gameOptionsFile));
    if (backChanged) {
        emit cardBackChanged(rules.options.deckBack);
    }
    if (musicChanged) {
        // Music is stopped and, if on in the restored options, started again with the restored
        // track and order.
        emit musicToggled(false);
        if (rules.options.music) {
            emit musicToggled(true);
        }
    }
    QDialog::reject();
}

// True while the guide is speaking, which blocks OK and the buttons.
bool GameOptionsDialog::guideBusy() const {
    return parts_.guide.busy();
}

} // namespace brelvan::app
