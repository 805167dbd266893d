/*
 * Runs flash-card practice: cards dealt from the dialog's own shoe, one to four per flip, drawn on
 * a fixed-size surface, with the running and true counts optionally shown and a bar of the shoe
 * dealt. Flips come from the Flip button, the F key or the auto-flip timer. The timer's interval
 * comes from the speed list, or from countDownInterval while a count-down is chosen. Each dealt
 * card goes to practiceCount_, which changes the shared count. The table's running count is taken
 * on opening and put back in done(), which then emits tableCountRestored.
 */
#include "app/counting/flash_cards_dialog.h"

#include "app/cards/card_library.h"
#include "app/cards/drawing_surface.h"
#include "app/help/help_key.h"
#include "app/presentation/shadow_label.h"
#include "app/presentation/status_window.h"
#include "app/settings/combo_box_keys.h"
#include "app/settings/form_helpers.h"
#include "core/counting/flash_cards.h"
#include "core/counting/remaining_decks.h"
#include "core/settings/file_ops.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

namespace brelvan::app {

namespace {

constexpr int SurfaceWidth = 338;
constexpr int SurfaceHeight = 140;
// The starting interval in milliseconds; it equals the speed list's second entry, 1.0 Sec, chosen
// below.
constexpr int FirstInterval = 1000;
const QString ShowCountCaption = QStringLiteral("&Show Count");
const QString AutoFlipCaption = QStringLiteral("&Auto Flip");

QComboBox* makeList(const char* name, QWidget* parent) {
    auto* list = new QComboBox(parent);
    list->setObjectName(QString::fromLatin1(name));
    return list;
}

} // namespace

FlashCardsDialog::FlashCardsDialog(Parts parts, QWidget* parent)
    : QDialog(parent)
    , parts_(std::move(parts))
    , tableRunningCount_(parts_.count.runningCount)
    , shoe_(ShoeRules{}, random_)
    , practiceCount_(parts_.count, parts_.rules, *this)
    , cardsList_(makeList("cboCards", this))
    , speedList_(makeList("cboSpeed", this))
    , countDownList_(makeList("cboCountDown", this))
    , flip_(guardedButton(*this, parts_.guide, QStringLiteral("&Flip"), {}, "cmdFlip",
                          [this] { flip(); }))
    , pause_(guardedButton(*this, parts_.guide, AutoFlipCaption, {}, "cmdPause",
                           [this] { toggleAutoFlip(); }))
    , showCount_(guardedButton(*this, parts_.guide, ShowCountCaption, {}, "cmdShowCount",
                               [this] { toggleShowCount(); }))
    , close_(guardedButton(*this, parts_.guide, QStringLiteral("&Close"), {}, "cmdClose",
                           [this] { reject(); }))
    , runningCount_(new ShadowLabel(QStringLiteral(".")))
    , trueCount_(new ShadowLabel(QStringLiteral(".")))
    , surface_(new DrawingSurface(this))
    , deckStatus_(new DeckStatusBar(this))
    , timer_(new QTimer(this)) {
    setObjectName(QStringLiteral("frmFlashCards"));
    installHelpKey(*this, help::HelpPage::FlashCards);
    setWindowTitle(QStringLiteral("Flash Cards"));
    runningCount_->setObjectName(QStringLiteral("lblRunningCount"));
    trueCount_->setObjectName(QStringLiteral("lblTrueCount"));
    surface_->setObjectName(QStringLiteral("picFlash"));
    surface_->setFixedSize(SurfaceWidth, SurfaceHeight);
    surface_->setCardRenderer(parts_.cards.renderer());
    deckStatus_->setObjectName(QStringLiteral("picdeckstatus"));
    timer_->setObjectName(QStringLiteral("tmrFlip"));

    // Items Flip 1 to Flip 4: index + 1 is the cards per flip, read back in chooseCards.
    for (int n = 1; n <= 4; ++n) {
        cardsList_->addItem(QStringLiteral("Flip %1").arg(n));
    }
    // Six speeds from 0.5 to 3.0 seconds, each item carrying its milliseconds as data for
    // applyInterval.
    for (int ms = 500; ms <= 3000; ms += 500) {
        speedList_->addItem(QString::number(ms / 1000.0, 'f', 1) + QStringLiteral(" Sec"), ms);
    }
    // Index 0 (N/A) means no count-down; the rest run 90 down to 10 in steps of 2 and are read
    // back from their text.
    countDownList_->addItem(QStringLiteral("N/A"));
    for (int seconds = 90; seconds >= 10; seconds -= 2) {
        countDownList_->addItem(QString::number(seconds));
    }
    // Chosen before the signals are connected, so applyInterval isn't called; FirstInterval sets
    // the same 1000 ms.
    speedList_->setCurrentIndex(1);

    auto* banner = new QLabel(
        QStringLiteral("Flipping is based on Current Game Options.  If you wish to change "
                       "Counting Strategy or Number of Decks you can do so from the Main Screen."),
        this);
    banner->setWordWrap(true);
    QWidget* figuresPanel = newShadowPanel(QStringLiteral("picFigures"), this);
    auto* figures = new QGridLayout(figuresPanel);
    const QString system = QString::fromStdString(
        settings::fileBaseName(parts_.rules.selections.countingSystemFile.string()));
    const std::pair<const char*, ShadowLabel*> rows[] = {
        {"Running Count:", runningCount_},
        {"True Count:", trueCount_},
        {"System:", new ShadowLabel(system)},
        {"Decks:", new ShadowLabel(QString::number(parts_.rules.options.decks))},
    };
    auto caption = [](const char* text) {
        auto* shown = new ShadowLabel(QString::fromLatin1(text));
        shown->setColour(Qt::white);
        return shown;
    };
    int row = 0;
    for (const auto& [text, value] : rows) {
        figures->addWidget(caption(text), row, 0);
        figures->addWidget(value, row++, 1);
    }
    figures->addWidget(caption("Cards Remaining..."), row, 0);
    figures->addWidget(deckStatus_, row, 1);
    auto* lists = new QHBoxLayout;
    const std::pair<const char*, QComboBox*> choices[] = {
        {"Ca&rds:", cardsList_}, {"Sp&eed:", speedList_}, {"Count Do&wn:", countDownList_}};
    for (const auto& [caption, list] : choices) {
        auto* label = new QLabel(QString::fromLatin1(caption), this);
        label->setBuddy(list);
        lists->addWidget(label);
        lists->addWidget(list);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(helpImage(*this, guide::HelpDialog::FlashCards, parts_.help));
    for (QPushButton* button : {flip_, pause_, showCount_, close_}) {
        buttons->addWidget(button);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(banner);
    auto* middle = new QHBoxLayout;
    middle->addWidget(surface_);
    middle->addWidget(figuresPanel);
    layout->addLayout(middle);
    layout->addLayout(lists);
    layout->addLayout(buttons);

    connect(timer_, &QTimer::timeout, this, [this] { flip(); });
    connect(speedList_, &QComboBox::currentIndexChanged, this,
            [this] { applyInterval(speedList_->currentData().toInt()); });
    connect(cardsList_, &QComboBox::currentIndexChanged, this, [this] { chooseCards(); });
    connect(countDownList_, &QComboBox::currentIndexChanged, this, [this] { chooseCountDown(); });
    // Single-key shortcuts, ignored while the guide is busy, as the guarded buttons are.
    const std::pair<Qt::Key, std::function<void()>> keys[] = {
        {Qt::Key_F, [this] { flip(); }},
        {Qt::Key_P, [this] { toggleAutoFlip(); }},
        {Qt::Key_S, [this] { toggleShowCount(); }},
    };
    for (const auto& [key, action] : keys) {
        connect(new QShortcut(QKeySequence(key), this), &QShortcut::activated, this,
                [this, action] {
                    if (!parts_.guide.busy()) {
                        action();
                    }
                });
    }
    auto* dropDown = new DropDownOnDownArrow(this);
    for (QComboBox* list : {cardsList_, speedList_, countDownList_}) {
        list->installEventFilter(dropDown);
    }

    timer_->setInterval(FirstInterval);
    shoe_.setPictureBox(this);
    // Building the shoe starts the practice count from the system's start count.
    shoe_.init(parts_.rules.options.decks);
}

FlashCardsDialog::~FlashCardsDialog() {
    // Cleared here so the shoe, a member destroyed after this body, keeps no pointer to the
    // dialog.
    shoe_.setPictureBox(nullptr);
}

int FlashCardsDialog::flipInterval() const {
    return timer_->interval();
}

bool FlashCardsDialog::autoFlipping() const {
    return timer_->isActive();
}

void FlashCardsDialog::flip() {
    surface_->clearDrawing();
    // One deal per card of the flip; position i runs 1 to cardsPerFlip_, and a deal that yields no
    // card leaves its place empty.
    for (int i = 1; i <= cardsPerFlip_; ++i) {
        if (const auto card = shoe_.deal(Face::Up)) {
            showFlashCard(*card, counting::flashCardLeft(i), counting::FlashCardTop);
        }
    }
    // Counts update only while shown, after every card of the flip.
    if (countShown_) {
        showCounts();
    }
}

void FlashCardsDialog::showCounts() {
    runningCount_->setText(QString::number(parts_.count.runningCount));
    trueCount_->setText(
        QString::number(counting::trueCount(parts_.count.runningCount, shoe_.cardsRemaining())));
}

void FlashCardsDialog::toggleAutoFlip() {
    // The caption follows the timer: Auto Flip while stopped, Pause while running.
    if (timer_->isActive()) {
        timer_->stop();
        pause_->setText(AutoFlipCaption);
    } else {
        timer_->start();
        pause_->setText(QStringLiteral("&Pause"));
    }
}

void FlashCardsDialog::toggleShowCount() {
    countShown_ = !countShown_;
    if (countShown_) {
        showCounts();
        showCount_->setText(QStringLiteral("&Hide Count"));
    } else {
        runningCount_->setText({});
        trueCount_->setText({});
        showCount_->setText(ShowCountCaption);
    }
}

void FlashCardsDialog::applyInterval(int milliseconds) {
    // Taking effect at once, also while the timer runs.
    timer_->setInterval(milliseconds);
}

void FlashCardsDialog::chooseCards() {
    // Index 2 gives 3 cards per flip; during a count-down the interval is worked out again for the
    // new number.
    cardsPerFlip_ = cardsList_->currentIndex() + 1;
    if (countDown_) {
        applyInterval(
            counting::countDownInterval(countDownList_->currentText().toInt(), cardsPerFlip_));
    }
}

void FlashCardsDialog::chooseCountDown() {
    // Any index but 0 turns the count-down on and disables the speed list. Turning it off keeps
    // the last interval until a speed is chosen.
    countDown_ = countDownList_->currentIndex() > 0;
    speedList_->setEnabled(!countDown_);
    if (countDown_) {
        applyInterval(
            counting::countDownInterval(countDownList_->currentText().toInt(), cardsPerFlip_));
    }
}

void FlashCardsDialog::done(int result) {
    // Accept, reject and Close all end here, so the timer stops and the table's running count
    // returns before the window closes.
    timer_->stop();
    parts_.count.runningCount = tableRunningCount_;
    emit tableCountRestored();
    QDialog::done(result);
}

void FlashCardsDialog::showFlashCard(const Card& card, int x, int y) {
    parts_.cards.setCardStatus(card.absolute, Face::Up);
    // Drawn at once: a flip never waits, so a timer tick cannot start one inside another.
    parts_.cards.drawCard(*surface_, card.absolute, x, y);
    deckStatus_->drawPercentBar(shoe_.percentDelt());
    // The card reaches practiceCount_ as a dealt-card event, the same kind a table round sends.
    practiceCount_.onRoundEvent(table::event::CardDealt{card, card.faceUp});
}

void FlashCardsDialog::shuffled() {
    // A shuffle reaches practiceCount_ as a round event.
    practiceCount_.onRoundEvent(table::event::ShoeShuffled{});
}

void FlashCardsDialog::drawPercentBar(int percent) {
    deckStatus_->drawPercentBar(percent);
}

} // namespace brelvan::app
