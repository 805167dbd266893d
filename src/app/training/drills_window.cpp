/*
 * Runs the strategy drills dialog. The constructor lays out the whole window and creates a
 * training::StrategyDrills from the Parts, and that object handles every press. Presses come from
 * button clicks or the plain H, S, D, P and R keys. Each one goes through pressButton, which does
 * nothing while the guide is busy or once the drills are gone. On a deal it redraws the hand, and
 * after each step it refreshes the counters. showCounters puts hands played, accuracy and every
 * matrix count into the labels, and records the same figures through the table view. done drops
 * the drills object, so later presses return at once.
 */
#include "app/training/drills_window.h"

#include "app/cards/card_library.h"
#include "app/cards/drawing_surface.h"
#include "app/guide/guide.h"
#include "app/guide/help_image.h"
#include "app/help/help_key.h"
#include "app/presentation/table_window_view.h"
#include "core/settings/file_ops.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace brelvan::app {

namespace {

// The felt's fixed size in pixels. CardTop puts the cards just below the captions, which
// paintBackground draws from y 8 to 28.
constexpr int FeltWidth = 315;
constexpr int FeltHeight = 140;
constexpr int CardTop = 33;
// Player card 1, player card 2, the dealer's card.
constexpr std::array<int, 3> CardLefts = {13, 94, 231};
// Cells on the diagonal, where the answer given matched the right play, are green. All other cells
// are white.
const QString MatrixCellStyle = QStringLiteral("border: 1px solid gray; background: white;");
const QString DiagonalCellStyle = QStringLiteral("border: 1px solid gray; background: #C0FFC0;");

// The drills' felt: green, with the captions over the player's cards and the dealer's.
class DrillFelt : public DrawingSurface {
public:
    using DrawingSurface::DrawingSurface;

protected:
    // Fills the whole surface green, then centres two bold captions. "Your Hand" spans 152 pixels
    // from the first card's left edge (13 to 165), covering both player cards. "Dealer" spans 71
    // pixels from the dealer card's left edge.
    void paintBackground(QPainter& painter) override {
        painter.fillRect(rect(), QColor(0, 128, 0));
        painter.setPen(Qt::white);
        QFont bold = font();
        bold.setBold(true);
        painter.setFont(bold);
        painter.drawText(QRect(CardLefts[0], 8, 152, 20), Qt::AlignCenter,
                         QStringLiteral("Your Hand"));
        painter.drawText(QRect(CardLefts[2], 8, 71, 20), Qt::AlignCenter, QStringLiteral("Dealer"));
    }
};

// An answer given with Shift or Ctrl held goes unchecked, as at the table. Alt is left out:
// it chooses a button by its access key.
bool overrideHeld(Qt::KeyboardModifiers modifiers) {
    // Either modifier alone is enough, so Shift+H or Ctrl+H both give an unchecked answer.
    return (modifiers & (Qt::ShiftModifier | Qt::ControlModifier)) != 0;
}

// Makes a named, empty value label at least 60 pixels wide. The parent widget owns it, and callers
// keep only the pointer.
QLabel* valueLabel(const char* name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setMinimumWidth(60);
    return label;
}

} // namespace

DrillsWindow::DrillsWindow(Parts parts, QWidget* parent)
    : QDialog(parent)
    , parts_(std::move(parts))
    , log_(addButton(QStringLiteral("&View Error Log"), "cmdLog"))
    , ordered_(new QRadioButton(QStringLiteral("&Ordered"), this))
    , random_(new QRadioButton(QStringLiteral("Ra&ndom"), this))
    , handsPlayed_(valueLabel("lblHandsPlayed", this))
    , accuracy_(valueLabel("lblAccuracy", this))
    , felt_(new DrillFelt(this)) {
    setObjectName(QStringLiteral("frmDrills"));
    installHelpKey(*this, help::HelpPage::Drills);
    setWindowTitle(QStringLiteral("Strategy Drills"));
    // The wait cursor covers building the drills object and the whole window. The last line of the
    // constructor restores it.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The drills get the shared tables, the rules, the log, the training output and the statistics
    // pause, plus this window's own pictures_ random source.
    drills_ = std::make_unique<training::StrategyDrills>(training::StrategyDrills::Dependencies{
        parts_.tables, parts_.rules.houseRules, parts_.rules.options, parts_.rules.selections,
        parts_.log, parts_.output, pictures_, parts_.statistics});
    // A wrong answer counted inside the drills refreshes the labels at once. This is separate from
    // the refresh pressButton does after each step.
    drills_->onWrongAnswerCounted = [this] { showCounters(); };

    auto* heading = new QLabel(
        QStringLiteral("Practice your currently selected Basic Strategy under the current House "
                       "Rules:"),
        this);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    // Shows only the base name of the strategy file held in the settings' selections.
    auto* strategy = new QLabel(QString::fromStdString(settings::fileBaseName(
                                    parts_.rules.selections.strategyFile.string())),
                                this);
    strategy->setObjectName(QStringLiteral("lblCurStrategy"));
    auto* strategyLine = new QHBoxLayout;
    strategyLine->addWidget(new QLabel(QStringLiteral("Current Strategy:"), this));
    strategyLine->addWidget(strategy);
    strategyLine->addStretch();

    felt_->setObjectName(QStringLiteral("picFelt"));
    felt_->setFixedSize(FeltWidth, FeltHeight);
    felt_->setCardRenderer(parts_.cards.renderer());

    // Button 0 deals. Buttons 1 to 5 answer in the order of training::DrillActions, which
    // pressButton relies on when it maps index - 1 into that array. The object names cmdAction0 to
    // cmdAction5 follow the same index.
    const std::array<std::pair<const char*, const char*>, 6> captions = {{
        {"De&al", "cmdAction0"},
        {"&Hit", "cmdAction1"},
        {"&Stand", "cmdAction2"},
        {"&Double", "cmdAction3"},
        {"S&plit", "cmdAction4"},
        {"Su&rrender", "cmdAction5"},
    }};
    auto* actions = new QVBoxLayout;
    for (std::size_t index = 0; index < captions.size(); ++index) {
        QPushButton* button =
            addButton(QString::fromLatin1(captions[index].first), captions[index].second);
        buttons_[index] = button;
        actions->addWidget(button);
        // The index is captured by value. The modifiers are read when the click arrives, so a
        // mouse click with Shift or Ctrl held also goes unchecked.
        connect(button, &QPushButton::clicked, this, [this, index] {
            pressButton(static_cast<int>(index), overrideHeld(QApplication::keyboardModifiers()));
        });
    }
    actions->addStretch();
    auto* play = new QHBoxLayout;
    play->addWidget(felt_);
    play->addLayout(actions);

    ordered_->setObjectName(QStringLiteral("optStyle1"));
    random_->setObjectName(QStringLiteral("optStyle2"));
    ordered_->setChecked(true);
    // Only Random is watched, because the two auto-exclusive radio buttons switch each other.
    // Checking Ordered therefore toggles Random off. The drills_ test covers a toggle arriving
    // after done has reset the drills.
    connect(random_, &QRadioButton::toggled, this, [this](bool on) {
        if (drills_) {
            drills_->setOrder(on ? training::DrillOrder::Random : training::DrillOrder::Ordered);
        }
    });
    auto* style = new QGroupBox(QStringLiteral("Dealing"), this);
    auto* styleLayout = new QHBoxLayout(style);
    styleLayout->addWidget(ordered_);
    styleLayout->addWidget(random_);
    auto* played = new QHBoxLayout;
    played->addWidget(style);
    played->addStretch();
    played->addWidget(new QLabel(QStringLiteral("Hands Played:"), this));
    played->addWidget(handsPlayed_);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(2);
    grid->setVerticalSpacing(2);
    // The row captions name the answer given. The column captions above them are single letters
    // from DrillActions and name the right play.
    const std::array<const char*, 5> rows = {"Hits:", "Stand:", "Double:", "Split:", "Surrender:"};
    for (int column = 0; column < 5; ++column) {
        auto* caption = new QLabel(
            QString(QChar::fromLatin1(training::DrillActions[static_cast<std::size_t>(column)])),
            this);
        caption->setAlignment(Qt::AlignCenter);
        grid->addWidget(caption, 0, column + 1);
    }
    for (int row = 0; row < 5; ++row) {
        grid->addWidget(new QLabel(QString::fromLatin1(rows[static_cast<std::size_t>(row)]), this),
                        row + 1, 0);
        for (int column = 0; column < 5; ++column) {
            auto* cell = new QLabel(this);
            // The object name joins the row letter and the column letter. For example, row H
            // against column S gives lblHS.
            cell->setObjectName(QStringLiteral("lbl%1%2").arg(
                QChar::fromLatin1(training::DrillActions[static_cast<std::size_t>(row)]),
                QChar::fromLatin1(training::DrillActions[static_cast<std::size_t>(column)])));
            cell->setAlignment(Qt::AlignCenter);
            cell->setFixedSize(44, 22);
            cell->setStyleSheet(row == column ? DiagonalCellStyle : MatrixCellStyle);
            // Stored as matrix_[chosen][correct], the same order matrixCell reads.
            matrix_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = cell;
            grid->addWidget(cell, row + 1, column + 1);
        }
    }
    auto* results = new QHBoxLayout;
    results->addLayout(grid);
    results->addStretch();
    auto* accuracyLine = new QHBoxLayout;
    accuracyLine->addWidget(new QLabel(QStringLiteral("Accuracy:"), this));
    accuracyLine->addWidget(accuracy_);
    accuracyLine->addStretch();

    // Both the Error Log and Close buttons do nothing while the guide is busy.
    connect(log_, &QPushButton::clicked, this, [this] {
        if (!parts_.guide.busy()) {
            emit errorLogWanted();
        }
    });
    // The button shows only when error logging is on. That setting is read once, here.
    log_->setVisible(parts_.rules.options.errorLogging);
    QPushButton* close = addButton(QStringLiteral("&Close"), "cmdClose");
    connect(close, &QPushButton::clicked, this, [this] {
        if (!parts_.guide.busy()) {
            reject();
        }
    });
    auto* commands = new QHBoxLayout;
    commands->addWidget(helpImage(*this, guide::HelpDialog::Drills, parts_.guide));
    commands->addWidget(log_);
    commands->addStretch();
    commands->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addLayout(strategyLine);
    layout->addLayout(play);
    layout->addLayout(played);
    layout->addLayout(results);
    layout->addLayout(accuracyLine);
    layout->addLayout(commands);
    // Fills the labels and matrix from the new drills object before the window is first shown.
    showCounters();
    QApplication::restoreOverrideCursor();
}

DrillsWindow::~DrillsWindow() = default;

// Turns off auto-default so that a focused button does not become the dialog's default for Enter.
QPushButton* DrillsWindow::addButton(const QString& caption, const char* name) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

// at() throws std::out_of_range when either index is outside 0 to 4.
QLabel* DrillsWindow::matrixCell(int chosen, int correct) const {
    return matrix_.at(static_cast<std::size_t>(chosen)).at(static_cast<std::size_t>(correct));
}

// Index 0 asks the drills to deal. Indexes 1 to 5 answer with DrillActions[index - 1]; for
// example, index 3 answers D. An index above 5 makes at() throw. An Ignored step changes nothing
// on screen. The first accepted Deal press disables the Deal button.
void DrillsWindow::pressButton(int index, bool unchecked) {
    if (!drills_ || parts_.guide.busy()) {
        return;
    }
    using Step = training::StrategyDrills::Step;
    const Step step =
        index == 0 ? drills_->pressDeal()
                   : drills_->pressAction(
                         training::DrillActions.at(static_cast<std::size_t>(index - 1)), unchecked);
    if (step == Step::Ignored) {
        return;
    }
    if (index == 0) {
        buttons_[0]->setEnabled(false);
    }
    // The completion message goes to the table's view, then accept closes the dialog through done,
    // which drops the drills. The return is needed because showCounters would otherwise read the
    // drills after they were reset.
    if (step == Step::Finished) {
        parts_.view.showMessage(training::DrillsCompleted, {}, false);
        accept();
        return;
    }
    // Only a deal changes the cards. Answers leave the drawn hand in place.
    if (step == Step::Dealt) {
        drawHand();
    }
    showCounters();
}

// Clears the felt first, so with no current hand it stays empty. Card i is drawn at CardLefts[i],
// so the hand is read as the two player cards and then the dealer's. Names A, 7 and 9 build the
// recorded line "drills hand A,7 vs 9".
void DrillsWindow::drawHand() {
    felt_->clearDrawing();
    const auto& hand = drills_->currentHand();
    if (!hand) {
        return;
    }
    std::string names;
    for (std::size_t i = 0; i < hand->size(); ++i) {
        // Drawn face up here only: the table's cards of the same numbers keep their state.
        felt_->drawCardImage((*hand)[i].absolute, true, 0, QPoint(CardLefts[i], CardTop));
        names += (i == 2 ? " vs " : i == 1 ? "," : "") + (*hand)[i].name;
    }
    parts_.view.record("drills hand " + names);
}

// Writes the counts row by row, one row per answer given. Row H with counts 3, 0, 1, 0, 0 adds "
// H:3,0,1,0,0" to the line. The figures are read back from the labels, so the log matches what is
// on screen.
void DrillsWindow::showCounters() {
    handsPlayed_->setText(QString::number(drills_->handsDealt()));
    accuracy_->setText(QString::fromStdString(training::accuracyText(drills_->accuracy())));
    std::string line = "drills matrix";
    for (int chosen = 0; chosen < 5; ++chosen) {
        line += std::string(" ") + training::DrillActions[static_cast<std::size_t>(chosen)] + ":";
        for (int correct = 0; correct < 5; ++correct) {
            QLabel* cell = matrixCell(chosen, correct);
            cell->setText(QString::number(drills_->count(chosen, correct)));
            line += (correct ? "," : "") + cell->text().toStdString();
        }
    }
    parts_.view.record(line);
    parts_.view.record("drills played " + handsPlayed_->text().toStdString() + " accuracy " +
                       accuracy_->text().toStdString());
}

// The plain keys H, S, D, P and R press buttons 1 to 5. With Alt held, a key falls through to
// QDialog so that access keys still choose buttons. Any other key, including the one for Deal,
// also goes to QDialog.
void DrillsWindow::keyPressEvent(QKeyEvent* event) {
    static constexpr std::array<int, 5> Keys = {Qt::Key_H, Qt::Key_S, Qt::Key_D, Qt::Key_P,
                                                Qt::Key_R};
    for (std::size_t i = 0; i < Keys.size(); ++i) {
        if (event->key() == Keys[i] && !(event->modifiers() & Qt::AltModifier)) {
            pressButton(static_cast<int>(i) + 1, overrideHeld(event->modifiers()));
            return;
        }
    }
    QDialog::keyPressEvent(event);
}

// drills_ is reset before QDialog::done, so pressButton and the Random handler find no drills and
// do nothing after closing.
void DrillsWindow::done(int result) {
    // Closing by any means ends the drills, and with them the hold on the statistics.
    drills_.reset();
    felt_->clearDrawing();
    QDialog::done(result);
}

} // namespace brelvan::app
