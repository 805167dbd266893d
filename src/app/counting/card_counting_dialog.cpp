/*
 * Builds the counting-system window: a start-count bar and ten card-value bars, each with a value
 * label and a caption that turns bold while its bar has focus, under a heading with the system's
 * name and above five buttons. The bars are the only store of the shown system: shownSystem reads
 * them and showSystem writes them, and load, save and use all go through these two. The buttons
 * come from guardedButton with the guide's state. Results leave the window only as signals (a
 * guide message, a training line, a changed count) for the owner to route. If counting mode is on
 * when the window opens, the selected system file is loaded at once.
 */
#include "app/counting/card_counting_dialog.h"

#include "app/help/help_key.h"
#include "app/presentation/shadow_label.h"
#include "app/services/user_prompts.h"
#include "app/settings/data_file_chooser.h"
#include "app/settings/form_helpers.h"
#include "core/counting/counting_system.h"
#include "core/settings/file_ops.h"
#include "core/shell/fault.h"
#include "core/shell/fault_tags.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace brelvan::app {

namespace {

// Each caption's access key is its own in the window, apart from the buttons' O, S, U, T, C.
const char* const CardCaptions[] = {"&Ace:", "T&wo:",   "T&hree:", "&Four:", "Fi&ve:",
                                    "Si&x:", "S&even:", "Ei&ght:", "N&ine:", "Te&n:"};

// use() takes an empty base name to mean no system is selected.
QString baseName(const std::filesystem::path& file) {
    return QString::fromStdString(settings::fileBaseName(file.string()));
}

} // namespace

CardCountingDialog::CardCountingDialog(Parts parts, QWidget* parent)
    : QDialog(parent)
    , parts_(std::move(parts))
    , systemName_(new ShadowLabel(QStringLiteral("User Defined")))
    , load_(guardedButton(*this, parts_.guide, QStringLiteral("&Open"),
                          QStringLiteral("Load a Saved Counting System."), "cmdLoad",
                          [this] { loadCountingSystem(); }))
    , save_(guardedButton(*this, parts_.guide, QStringLiteral("&Save as..."),
                          QStringLiteral("Save the Current Counting System."), "cmdSave",
                          [this] { saveCountingSystem(); }))
    , use_(guardedButton(*this, parts_.guide, QStringLiteral("&Use"),
                         QStringLiteral("Start Counting Mode."), "cmdUse", [this] { use(); }))
    , dontUse_(guardedButton(*this, parts_.guide, QStringLiteral("S&top Using"),
                             QStringLiteral("Stop Counting Mode."), "cmdDontUse",
                             [this] { stopUsing(); }))
    , cancel_(guardedButton(*this, parts_.guide, QStringLiteral("&Cancel"), QString(), "cmdCancel",
                            [this] { reject(); })) {
    setObjectName(QStringLiteral("frmCardCounting"));
    installHelpKey(*this, help::HelpPage::CardCounting);
    setWindowTitle(QStringLiteral("Card Counting Systems"));
    systemName_->setObjectName(QStringLiteral("lblSystem"));

    auto* grid = new QGridLayout;
    // addBar also creates startCountLabel_ through its reference parameter, so the label can be
    // named only after this call.
    startCount_ = addBar(counting::CountingSystem::StartCountLimit, startCountLabel_, "hsb2");
    grid->addWidget(buddyLabel(QStringLiteral("Sta&rt Count:"), startCount_), 0, 0);
    startCountLabel_->setObjectName(QStringLiteral("lblStartCount"));
    grid->addWidget(startCount_, 0, 1);
    grid->addWidget(startCountLabel_, 0, 2);
    // Grid rows 1 to 10 hold Ace to Ten; bar i is card value i + 1, named hsb1_1 to hsb1_10.
    for (int i = 0; i < 10; ++i) {
        const auto index = static_cast<std::size_t>(i);
        cards_[index] =
            addBar(counting::CountingSystem::CardValueLimit, cardLabels_[index], "hsb1");
        grid->addWidget(buddyLabel(QString::fromLatin1(CardCaptions[i]), cards_[index]), i + 1, 0);
        cards_[index]->setObjectName(QStringLiteral("hsb1_%1").arg(i + 1));
        cardLabels_[index]->setObjectName(QStringLiteral("lblCount_%1").arg(i + 1));
        grid->addWidget(cards_[index], i + 1, 1);
        grid->addWidget(cardLabels_[index], i + 1, 2);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(helpImage(*this, guide::HelpDialog::CardCounting, parts_.help));
    for (QPushButton* button : {load_, save_, use_, dontUse_, cancel_}) {
        buttons->addWidget(button);
    }
    auto* layout = new QVBoxLayout(this);
    QWidget* heading = newShadowPanel(QStringLiteral("picHeading"), this);
    auto* headingLines = new QVBoxLayout(heading);
    auto* title = new ShadowLabel(QStringLiteral("Card Counting..."));
    title->setColour(Qt::white);
    systemName_->setColour(Qt::yellow);
    headingLines->addWidget(title);
    headingLines->addWidget(systemName_);
    layout->addWidget(heading);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    // Tab goes down the values, then along the buttons.
    QWidget* previous = startCount_;
    for (QScrollBar* bar : cards_) {
        setTabOrder(previous, bar);
        previous = bar;
    }
    for (QPushButton* button : {load_, save_, use_, dontUse_, cancel_}) {
        setTabOrder(previous, button);
        previous = button;
    }

    // Done last, once every bar and label exists, since loading writes into them.
    if (parts_.rules.selections.countingMode) {
        loadCountingSystem(parts_.rules.selections.countingSystemFile);
    }
}

QScrollBar* CardCountingDialog::addBar(int limit, QLabel*& valueLabel, const char* name) {
    auto* bar = new QScrollBar(Qt::Horizontal, this);
    bar->setObjectName(QString::fromLatin1(name));
    // A symmetric range: a limit of 3 allows -3 to 3.
    bar->setRange(-limit, limit);
    bar->setMinimumWidth(160);
    // Scroll bars take no focus by default: here they are the window's entry fields, which the
    // arrows, Page Up and Down, Home and End change.
    bar->setFocusPolicy(Qt::StrongFocus);
    // A scroll bar's arrows move a view (Right lowers the value); here Right and Up raise it.
    bar->setInvertedControls(false);
    valueLabel = new QLabel(QStringLiteral("0"), this);
    valueLabel->setMinimumWidth(24);
    QLabel* label = valueLabel;
    // The label is the connection's context, so the connection ends when the label is destroyed.
    connect(bar, &QScrollBar::valueChanged, label,
            [label](int value) { label->setText(QString::number(value)); });
    return bar;
}

QLabel* CardCountingDialog::buddyLabel(const QString& caption, QScrollBar* bar) {
    auto* label = new QLabel(caption, this);
    label->setBuddy(bar);
    // A scroll bar draws no sign of the focus: the caption of the one that has it turns bold.
    connect(qApp, &QApplication::focusChanged, label, [label, bar](QWidget*, QWidget* now) {
        QFont font = label->font();
        font.setBold(now == bar);
        label->setFont(font);
    });
    return label;
}

QScrollBar* CardCountingDialog::hsbCard(int cardValue) const {
    // Card values run 1 (Ace) to 10; at() throws std::out_of_range outside that range.
    return cards_.at(static_cast<std::size_t>(cardValue - 1));
}

QLabel* CardCountingDialog::countLabel(int cardValue) const {
    return cardLabels_.at(static_cast<std::size_t>(cardValue - 1));
}

counting::CountingSystem CardCountingDialog::shownSystem() const {
    counting::CountingSystem system;
    system.startCount = static_cast<std::int16_t>(startCount_->value());
    // values is indexed by the card value itself, not value minus 1 as cards_ is; its slot 0 is
    // not written here.
    for (int cardValue = 1; cardValue <= 10; ++cardValue) {
        system.values[static_cast<std::size_t>(cardValue)] =
            static_cast<std::int16_t>(hsbCard(cardValue)->value());
    }
    return system;
}

void CardCountingDialog::showSystem(const counting::CountingSystem& system) {
    // setValue clamps to each bar's range and emits valueChanged, which updates the value labels.
    startCount_->setValue(system.startCount);
    for (int cardValue = 1; cardValue <= 10; ++cardValue) {
        hsbCard(cardValue)->setValue(system.values[static_cast<std::size_t>(cardValue)]);
    }
}

void CardCountingDialog::loadCountingSystem(std::optional<std::filesystem::path> file) {
    if (!file) {
        file = DataFileChooser::choose(parts_.prompts, this, DataFileChooser::Mode::Open,
                                       QStringLiteral("Open Counting System"), parts_.dataFolder,
                                       QStringLiteral("*.KVC"));
    }
    // The on-screen values go in as a starting point. On NoFile only the name changes; otherwise
    // the bars show whatever system holds, and the name is shown only for Loaded.
    counting::CountingSystem system = shownSystem();
    const counting::LoadResult result = counting::loadCountingSystem(*file, system, parts_.rules);
    if (result == counting::LoadResult::NoFile) {
        systemName_->setText(QStringLiteral("Name: None"));
        return;
    }
    showSystem(system);
    if (result == counting::LoadResult::Loaded) {
        systemName_->setText(QStringLiteral("Name: ") + baseName(*file));
    }
}

void CardCountingDialog::saveCountingSystem() {
    const std::filesystem::path file = DataFileChooser::choose(
        parts_.prompts, this, DataFileChooser::Mode::Save, QStringLiteral("Save Counting System"),
        parts_.dataFolder, QStringLiteral("*.KVC"));
    // The chosen path is stored even when it is empty, after which use() refuses until a system is
    // opened or saved.
    parts_.rules.selections.countingSystemFile = file;
    if (file.empty()) {
        return;
    }
    // On a failed write the fault carries the path, and the name label keeps its old text.
    if (!counting::writeCountingSystem(file, shownSystem())) {
        reportFault(fault_tag::CountingSystemSave, fault_code::PermissionDenied,
                    "The counting system could not be written to " + file.string());
        return;
    }
    systemName_->setText(QStringLiteral("System: ") + baseName(file));
}

void CardCountingDialog::use() {
    if (baseName(parts_.rules.selections.countingSystemFile).isEmpty()) {
        emit messageWanted(
            QStringLiteral("You must Open a Counting System or Save the current Counting System "
                           "before you can enter Counting Mode."));
        return;
    }
    // The shown values, not a file's, become the counting system; the call returns the training
    // line for the felt.
    const std::string line =
        counting::useCountingSystem(shownSystem(), parts_.count, parts_.rules, parts_.mainStore);
    emit trainingLineChanged(QString::fromStdString(line));
    // The table reloads its count before the window closes.
    emit countChanged();
    accept();
}

void CardCountingDialog::stopUsing() {
    const std::string line = counting::stopCounting(parts_.count, parts_.rules, parts_.mainStore);
    accept();
    emit trainingLineChanged(QString::fromStdString(line));
}

} // namespace brelvan::app
