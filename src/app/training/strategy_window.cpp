/*
 * Shows the basic strategy tables for hard totals, soft totals and pairs as coloured code cells,
 * laid ten to a row under the ten dealer up-cards. The player can step a cell's code by clicking
 * it, open and save strategy files, compute a strategy for the house rules in force, and start or
 * stop training mode. All cell codes come from parts_.tables, which clicks, file loads and
 * computed results write into. shown_ records which table the grid shows. A computed strategy
 * arrives from a BackgroundAnalysis and carries computedName_ until it is saved; Use saves it
 * first.
 */
#include "app/training/strategy_window.h"

#include "app/guide/guide.h"
#include "app/guide/help_image.h"
#include "app/help/help_key.h"
#include "app/settings/background_analysis.h"
#include "app/settings/data_file_chooser.h"
#include "app/settings/form_helpers.h"
#include "core/analysis/rules.h"
#include "core/training/strategy_file.h"
#include "core/training/training_mode.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>

namespace brelvan::app {

namespace {

// Side of each strategy cell in pixels. Legend swatches are 6 pixels wider.
constexpr int CellSize = 19;

// How one strategy code appears: the cell text, the legend caption, and its background and text
// colours.
struct CodeLook {
    const char* code;
    const char* legend;
    QColor background;
    QColor text;
};

// The codes the grid colours. The legend lays them out two per row in this order. A cell whose
// code is not listed keeps whatever style it already had.
const std::array<CodeLook, 8> Looks = {{
    {"H", "Hit", QColor(0, 192, 0), Qt::white},
    {"S", "Stand", QColor(255, 0, 0), Qt::white},
    {"Dh", "Double/Hit", QColor(0, 0, 255), Qt::white},
    {"Ds", "Double/Stand", QColor(0, 0, 128), Qt::white},
    {"Ph", "Split Pair/Hit", QColor(255, 255, 0), Qt::black},
    {"Ps", "Split Pair/Stand", QColor(192, 192, 0), Qt::black},
    {"Rh", "Surrender/Hit", QColor(255, 192, 255), Qt::black},
    {"Rs", "Surrender/Stand", QColor(255, 128, 255), Qt::black},
}};

// Exact-text linear search over Looks. Returns nullptr for any text not listed.
const CodeLook* lookOf(const QString& code) {
    for (const CodeLook& look : Looks) {
        if (code == QLatin1String(look.code)) {
            return &look;
        }
    }
    return nullptr;
}

// Builds a black 1-pixel border plus the look's colours as #rrggbb names; for example, Hit's
// background becomes #00c000.
QString styleOf(const CodeLook& look) {
    return QStringLiteral("background-color: %1; color: %2; border: 1px solid black;")
        .arg(look.background.name(), look.text.name());
}

// The captions beside rows 1 (top) to 10 of each table.
QStringList rowCaptionsOf(StrategyTable table) {
    // The empty list after the switch is reached only for a value outside the three tables.
    // showTable indexes ten captions, so every table needs a case here.
    switch (table) {
    case StrategyTable::Hard:
        return {"17", "16", "15", "14", "13", "12", "11", "10", "9", "8"};
    case StrategyTable::Soft:
        return {"AA", "AT", "A9", "A8", "A7", "A6", "A5", "A4", "A3", "A2"};
    case StrategyTable::Pairs:
        return {"AA", "TT", "99", "88", "77", "66", "55", "44", "33", "22"};
    }
    return {};
}

QString titleOf(StrategyTable table) {
    switch (table) {
    case StrategyTable::Hard:
        return QStringLiteral("Hard Totals");
    case StrategyTable::Soft:
        return QStringLiteral("Soft Totals");
    case StrategyTable::Pairs:
        return QStringLiteral("Pairs");
    }
    return {};
}

} // namespace

// analysis_ passes its result, or std::nullopt, to showComputed.
StrategyWindow::StrategyWindow(Parts parts, QWidget* parent)
    : QDialog(parent)
    , parts_(std::move(parts))
    , nameLine_(new QLabel(this))
    , title_(new QLabel(this))
    , analysis_(new BackgroundAnalysis(
          [this](const std::optional<analysis::Analysis>& result) { showComputed(result); },
          this)) {
    setObjectName(QStringLiteral("frmStrategy"));
    installHelpKey(*this, help::HelpPage::Strategy);
    setWindowTitle(QStringLiteral("Basic Strategy"));
    // Every command button is made the same way, by guardedButton with the guide.
    auto button = [this](const QString& caption, const QString& tip, const char* name,
                         std::function<void()> action) {
        return guardedButton(*this, parts_.guide, caption, tip, name, std::move(action));
    };
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(windowHeading(*this, QStringLiteral("Basic Strategy")));
    nameLine_->setObjectName(QStringLiteral("lblStrategyName"));
    title_->setObjectName(QStringLiteral("lblTitle"));
    layout->addWidget(nameLine_);
    layout->addWidget(title_);
    layout->addWidget(new QLabel(QStringLiteral("Dealer's Up Card"), this), 0, Qt::AlignHCenter);

    auto* grid = new QGridLayout;
    grid->setSpacing(0);
    // Column 10 is the Ace.
    const char* upCards[] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "A"};
    for (int column = 1; column <= 10; ++column) {
        auto* caption = new QLabel(QString::fromLatin1(upCards[column - 1]), this);
        caption->setObjectName(QStringLiteral("lblUpCard%1").arg(column));
        caption->setAlignment(Qt::AlignCenter);
        grid->addWidget(caption, 0, column);
    }
    // rowCaptions_ holds the top row first, while the object names count up from the bottom. Row 1
    // is lblHand10 and row 10 is lblHand1.
    for (int row = 1; row <= 10; ++row) {
        QLabel*& caption = rowCaptions_[static_cast<std::size_t>(row - 1)];
        caption = new QLabel(this);
        // lblHand(1) stands beside the bottom row.
        caption->setObjectName(QStringLiteral("lblHand%1").arg(11 - row));
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        caption->setContentsMargins(0, 0, 8, 0);
        grid->addWidget(caption, row, 0);
    }
    // Cells are numbered k from 1 across each row, ten to a row. For example, k = 23 lands in grid
    // row (22 / 10) + 1 = 3, column (22 % 10) + 1 = 3. Each cell starts as "S", and this window
    // filters its events so clicks reach cellReleased.
    for (int k = 1; k <= StrategyCells; ++k) {
        auto* label = new QLabel(QStringLiteral("S"), this);
        label->setObjectName(QStringLiteral("lblChoice%1").arg(k));
        label->setAlignment(Qt::AlignCenter);
        label->setFixedSize(CellSize, CellSize);
        label->installEventFilter(this);
        cells_[static_cast<std::size_t>(k - 1)] = label;
        grid->addWidget(label, (k - 1) / 10 + 1, (k - 1) % 10 + 1);
    }
    // The captions stay beside their rows however wide the legend makes the window.
    auto* centred = new QHBoxLayout;
    centred->addStretch();
    centred->addLayout(grid);
    centred->addStretch();
    layout->addLayout(centred);

    auto* legend = new QGridLayout;
    for (std::size_t i = 0; i < Looks.size(); ++i) {
        auto* swatch = new QLabel(QString::fromLatin1(Looks[i].code), this);
        swatch->setAlignment(Qt::AlignCenter);
        swatch->setFixedSize(CellSize + 6, CellSize);
        swatch->setStyleSheet(styleOf(Looks[i]));
        // Each legend entry takes a swatch column and a caption column, two entries per row. For
        // example, entry 3 (Ds) sits at row 1, columns 2 and 3.
        const int row = static_cast<int>(i / 2);
        const int column = static_cast<int>(i % 2) * 2;
        legend->addWidget(swatch, row, column);
        legend->addWidget(new QLabel(QString::fromLatin1(Looks[i].legend), this), row, column + 1);
    }
    layout->addLayout(legend);
    layout->addWidget(new QLabel(
        QStringLiteral("Dh - Rs  If you can't Double Down, Split or Surrender then Hit or Stand"),
        this));

    auto* tables = new QHBoxLayout;
    tables->addWidget(button(QStringLiteral("&Hard"), {}, "cmdHardTotals",
                             [this] { showTable(StrategyTable::Hard); }));
    tables->addWidget(button(QStringLiteral("So&ft"), {}, "cmdSoftTotals",
                             [this] { showTable(StrategyTable::Soft); }));
    tables->addWidget(button(QStringLiteral("&Pairs"), {}, "cmdPairs",
                             [this] { showTable(StrategyTable::Pairs); }));
    compute_ = button(QStringLiteral("Co&mpute for these house rules"),
                      QStringLiteral("Work out the basic strategy for the house rules in force."),
                      "cmdCompute", [this] { computeStrategy(); });
    tables->addWidget(compute_);
    layout->addLayout(tables);
    auto* commands = new QHBoxLayout;
    commands->addWidget(helpImage(*this, guide::HelpDialog::Strategy, parts_.guide));
    commands->addWidget(button(QStringLiteral("&Open"), QStringLiteral("Load a Saved Strategy."),
                               "cmdLoad", [this] { openStrategy(); }));
    commands->addWidget(button(QStringLiteral("&Save as..."),
                               QStringLiteral("Save the Current Strategy."), "cmdSave",
                               [this] { saveStrategy(); }));
    commands->addWidget(button(QStringLiteral("&Use"), QStringLiteral("Start Training Mode."),
                               "cmdUse", [this] { useStrategy(); }));
    commands->addWidget(button(QStringLiteral("S&top Using"), QStringLiteral("Stop Training Mode."),
                               "cmdDontUse", [this] { dontUseStrategy(); }));
    commands->addWidget(button(QStringLiteral("&Cancel"), {}, "cmdCancel", [this] { reject(); }));
    layout->addLayout(commands);

    // In training mode with no strategy file, training mode is switched off and the constructor
    // returns at once. With a file, loadStrategy shows the Hard table and the name. Outside
    // training mode, the Hard table is shown with no name.
    if (parts_.rules.selections.trainingMode) {
        if (parts_.rules.selections.strategyFile.empty()) {
            parts_.rules.selections.trainingMode = false;
            return;
        }
        loadStrategy(parts_.rules.selections.strategyFile);
        return;
    }
    nameLine_->setText(QStringLiteral("Name: None"));
    showTable(StrategyTable::Hard);
}

void StrategyWindow::showTable(StrategyTable table) {
    // Updates are off while the captions and all cells change, so the grid repaints once.
    setUpdatesEnabled(false);
    shown_ = table;
    title_->setText(titleOf(table));
    const QStringList captions = rowCaptionsOf(table);
    for (int row = 1; row <= 10; ++row) {
        rowCaption(row)->setText(captions[row - 1]);
    }
    setTable();
    setUpdatesEnabled(true);
}

// Repaints every cell of the shown table from parts_.tables.
void StrategyWindow::setTable() {
    for (int k = 1; k <= StrategyCells; ++k) {
        paintCell(k, parts_.tables.code(shown_, k));
    }
}

// The text is always set, even when the style is left unchanged.
void StrategyWindow::paintCell(int k, StrategyCode shownCode) {
    const QString code = QString::fromLatin1(storedCode(shownCode));
    QLabel* label = cell(k);
    label->setText(code);
    const CodeLook* look = lookOf(code);
    // The Hard table has no pairs: a split code there keeps the colours it had.
    const bool splitCode = code.startsWith(QLatin1Char('P'));
    if (look && !(shown_ == StrategyTable::Hard && splitCode)) {
        label->setStyleSheet(styleOf(*look));
    }
}

// Only a mouse release on a strategy cell is handled, and it is then consumed. The left button
// passes forward = true, and any other button passes false. All other events go on to QDialog.
bool StrategyWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        for (int k = 1; k <= StrategyCells; ++k) {
            if (watched == cell(k)) {
                const auto* mouse = static_cast<QMouseEvent*>(event);
                cellReleased(k, mouse->button() == Qt::LeftButton);
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

// The code is read from the cell's text, not from the tables. Text that names no code leaves the
// cell alone. The new code is written to the tables before the cell is repainted with it.
void StrategyWindow::cellReleased(int k, bool forward) {
    // The cell steps on from the code it shows.
    const std::optional<StrategyCode> code = strategyCodeNamed(cell(k)->text().toStdString());
    if (!code) {
        return;
    }
    const StrategyCode next = nextStrategyCode(*code, forward);
    parts_.tables.setCell(shown_, k, next);
    paintCell(k, next);
}

// The path is stored in the selections even when it is empty. An empty path clears the name and
// turns training mode off, leaving the tables as they are. A loaded file drops any computed name,
// so Use will not ask to save it, and the view returns to the Hard table.
void StrategyWindow::loadStrategy(const std::filesystem::path& file) {
    parts_.rules.selections.strategyFile = file;
    if (file.empty()) {
        nameLine_->setText(QStringLiteral("Name: None"));
        parts_.rules.selections.trainingMode = false;
        return;
    }
    training::loadStrategy(file, parts_.tables);
    computedName_.clear();
    showTable(StrategyTable::Hard);
    nameLine_->setText(QString::fromStdString(training::strategyNameLine(file)));
}

void StrategyWindow::openStrategy() {
    loadStrategy(chooseFile(true));
}

// The save dialog suggests the computed name when there is one.
void StrategyWindow::saveStrategy() {
    const std::filesystem::path file = chooseFile(false, computedName_);
    if (file.empty()) {
        // No strategy file is current now: Use refuses until one is opened or saved.
        parts_.rules.selections.strategyFile.clear();
        return;
    }
    saveTablesAs(file);
}

std::filesystem::path StrategyWindow::chooseFile(bool open, const QString& suggestedName) {
    return DataFileChooser::choose(
        parts_.prompts, this, open ? DataFileChooser::Mode::Open : DataFileChooser::Mode::Save,
        open ? QStringLiteral("Open Basic Strategy") : QStringLiteral("Save Basic Strategy"),
        parts_.folder.data(), QStringLiteral("*.KVS"), suggestedName);
}

// After writing, the file becomes the current strategy file and the computed name is dropped, so
// Use goes straight on to start training.
void StrategyWindow::saveTablesAs(const std::filesystem::path& file) {
    training::writeStrategyFile(file, parts_.tables);
    parts_.rules.selections.strategyFile = file;
    computedName_.clear();
    nameLine_->setText(QString::fromStdString(training::strategyNameLine(file)));
}

// A std::invalid_argument from building or starting the analysis is reported at once through
// showComputed, which also re-enables Compute. Otherwise Compute stays disabled until the result
// arrives.
void StrategyWindow::computeStrategy() {
    try {
        // The strategy for the game as it is usually paid, whatever the table's minimum bet.
        analysis_->start(analysis::rulesFor(parts_.rules.houseRules, parts_.rules.options.decks),
                         0);
    } catch (const std::invalid_argument&) {
        showComputed(std::nullopt);
        return;
    }
    compute_->setEnabled(false);
    nameLine_->setText(QStringLiteral("Name: working out the strategy for these house rules..."));
}

bool StrategyWindow::computing() const {
    return analysis_->running();
}

// A result replaces the shared tables and redraws whichever table is shown. It counts as unsaved,
// marked by computedName_, until a save or load clears that name.
void StrategyWindow::showComputed(const std::optional<analysis::Analysis>& result) {
    compute_->setEnabled(true);
    if (!result) {
        nameLine_->setText(QStringLiteral("Name: these house rules could not be worked out"));
        return;
    }
    parts_.tables = result->strategy;
    computedName_ = QString::fromStdString(training::computedStrategyName(parts_.rules));
    showTable(shown_);
    nameLine_->setText(QStringLiteral("Name: ") + computedName_ + QStringLiteral(" (not saved)"));
}

// An unsaved computed strategy is saved first, and an empty file choice abandons Use. When
// training::useStrategy returns no line, the guide shows NoStrategyToUse and the dialog stays
// open. Otherwise the new Training line is signalled and the dialog closes.
void StrategyWindow::useStrategy() {
    if (!computedName_.isEmpty()) {
        const std::filesystem::path file = chooseFile(false, computedName_);
        if (file.empty()) {
            return;
        }
        saveTablesAs(file);
    }
    const auto line = training::useStrategy(parts_.rules, parts_.stores);
    if (!line) {
        parts_.guide.showMessage(QString::fromLatin1(training::NoStrategyToUse));
        return;
    }
    emit trainingLineChanged(QString::fromStdString(*line));
    accept();
}

// Always closes the dialog, passing on the Training line that stopUsingStrategy returns.
void StrategyWindow::dontUseStrategy() {
    const std::string line =
        training::stopUsingStrategy(parts_.rules, parts_.stores, parts_.tables);
    emit trainingLineChanged(QString::fromStdString(line));
    accept();
}

} // namespace brelvan::app
