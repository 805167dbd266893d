#include "app/players/gambler_dialog.h"

#include "app/help/help_key.h"
#include "app/services/user_prompts.h"
#include "app/settings/form_helpers.h"
#include "app/settings/key_filter_box.h"
#include "core/players/player_names.h"
#include "core/players/player_roster.h"
#include "core/settings/player_name_rules.h"
#include "core/shell/fault.h"
#include "core/shell/fault_tags.h"
#include "core/util/text.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <string>

namespace brelvan::app {

namespace {

QString forbiddenCharactersText() {
    QStringList characters;
    for (char c : settings::ForbiddenNameCharacters) {
        characters << QString(QLatin1Char(c));
    }
    return QStringLiteral("A User name can not contain any of the following characters:\n") +
           characters.join(QLatin1Char(' '));
}

QLineEdit* makeBox(QWidget* parent, const char* name, int maxLength, const QString& tip) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setMaxLength(maxLength);
    box->setToolTip(tip);
    return box;
}

} // namespace

GamblerDialog::GamblerDialog(UserPrompts& prompts, const players::PlayerRoster& roster,
                             QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , prompts_(prompts)
    , roster_(roster) {
    setObjectName(QStringLiteral("frmGambler"));
    installHelpKey(*this, help::HelpPage::Gambler);
    setWindowTitle(QStringLiteral("Player"));

    nameEdit_ = makeBox(this, "txtName", 100, QStringLiteral("Enter your name."));
    stakeEdit_ =
        makeBox(this, "txtStake", 5,
                QStringLiteral("Enter your Playing Stake (How much money you want to bring "
                               "to the table) between $1 and $10,000."));
    balanceEdit_ =
        makeBox(this, "txtBalance", 7, QStringLiteral("Enter your Starting Bank Balance."));
    filterKeys(*nameEdit_, BoxKeys::Name);
    filterKeys(*stakeEdit_, BoxKeys::WholeNumber);
    filterKeys(*balanceEdit_, BoxKeys::WholeNumber);

    okButton_ = new QPushButton(QStringLiteral("&OK"), this);
    okButton_->setObjectName(QStringLiteral("cmdOK"));
    okButton_->setDefault(true);
    cancelButton_ = new QPushButton(QStringLiteral("&Cancel"), this);
    cancelButton_->setObjectName(QStringLiteral("cmdCancel"));
    connect(okButton_, &QPushButton::clicked, this, &GamblerDialog::onOkClicked);
    connect(cancelButton_, &QPushButton::clicked, this, [this] {
        okClicked = false;
        reject();
    });

    auto* heading = new QLabel(QStringLiteral("Enter Player's Details Below..."), this);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Name:"), nameEdit_);
    form->addRow(QStringLiteral("Current &Stake:"), stakeEdit_);
    form->addRow(QStringLiteral("&Bank Balance:"), balanceEdit_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton_);
    buttons->addWidget(cancelButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addLayout(form);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Each box selects its whole text as it gets the focus, so that typing replaces it.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now == nameEdit_ || now == stakeEdit_ || now == balanceEdit_) {
            QTimer::singleShot(0, this, [] { selectAllOnFocus(); });
        }
    });
}

void GamblerDialog::showEvent(QShowEvent* event) {
    if (editMode == NewPlayer) {
        nameEdit_->clear();
        balanceEdit_->setText(QStringLiteral("1000"));
        stakeEdit_->setText(QStringLiteral("100"));
    } else {
        nameEdit_->setText(gamblersName);
        balanceEdit_->setText(QString::number(balance));
        stakeEdit_->setText(QString::number(stake));
    }
    QDialog::showEvent(event);
}

void GamblerDialog::refuse(const QString& text, QLineEdit* emptyAndFocus) {
    prompts_.message(this, text, AttentionTitle, UserPrompts::Icon::Information);
    if (emptyAndFocus) {
        emptyAndFocus->clear();
        emptyAndFocus->setFocus();
    }
}

bool GamblerDialog::checkName(const QString& name) {
    const std::string utf8 = name.toStdString();
    switch (settings::playerNameProblem(utf8)) {
    case settings::NameProblem::None:
        return true;
    case settings::NameProblem::Blank:
        refuse(QStringLiteral("You must enter a Name."));
        return false;
    case settings::NameProblem::ForbiddenCharacter:
        prompts_.message(this, forbiddenCharactersText(), AttentionTitle,
                         UserPrompts::Icon::Warning);
        nameEdit_->clear();
        nameEdit_->setFocus();
        return false;
    case settings::NameProblem::SettingsCharacter:
        prompts_.message(this,
                         QStringLiteral("A User name can not contain line breaks, tabs or any of "
                                        "the following characters:\n= [ ] ;"),
                         AttentionTitle, UserPrompts::Icon::Warning);
        nameEdit_->clear();
        nameEdit_->setFocus();
        return false;
    case settings::NameProblem::ReservedName:
        refuse(QStringLiteral("This name is reserved by the system.  Please choose another name."),
               nameEdit_);
        return false;
    case settings::NameProblem::TooLong:
        refuse(QStringLiteral("This name is too long.  Please choose a shorter name."), nameEdit_);
        return false;
    }
    return false;
}

void GamblerDialog::onOkClicked() {
    guarded(fault_tag::PlayerNameAccept, [&] {
        // 1 and 2: a name that can be a file name and an entry of KVQ.DAT.
        if (!checkName(nameEdit_->text())) {
            return;
        }
        // 3.
        const QString name = QString::fromStdString(
            players::properCase(std::string(text::trim(nameEdit_->text().toStdString()))));
        nameEdit_->setText(name);
        // 4, 5.
        if (balanceEdit_->text().trimmed().isEmpty()) {
            refuse(QStringLiteral("You must enter a Starting Account Balance."));
            return;
        }
        if (stakeEdit_->text().trimmed().isEmpty()) {
            refuse(QStringLiteral("You must enter a Stake Amount."));
            return;
        }
        // 6. Also a name that differs only in letter case: both would share one file where
        // the file system ignores case.
        if (editMode == NewPlayer && roster_.exists(name.toStdString())) {
            refuse(QStringLiteral(
                "A Player with this name already exists.  Please choose another name."));
            return;
        }
        // 7.
        gamblersName = name;
        balance = text::toInt32(balanceEdit_->text().toStdString());
        stake = text::toInt32(stakeEdit_->text().toStdString());
        // 8 to 10.
        if (balance < stake) {
            refuse(QStringLiteral("Your stake can't be greater than your Balance."));
            return;
        }
        if (stake <= 0) {
            refuse(QStringLiteral("Your stake has to be greater than 0."), stakeEdit_);
            return;
        }
        if (balance <= 0) {
            refuse(QStringLiteral("Your Balance has to be greater than 0."), balanceEdit_);
            return;
        }
        // 11.
        if (editMode == NewPlayer && balance > MaxStartingBalance) {
            refuse(QStringLiteral("Your Starting Balance can't be greater than $1,000,000.\n"
                                  "It was changed to $1,000,000"));
            balance = MaxStartingBalance;
            balanceEdit_->setText(QString::number(balance));
        }
        // 12. The user confirms the lowered stake with OK again.
        if (stake > MaxStake) {
            refuse(QStringLiteral("Your stake can't be greater than $10,000.\n"
                                  "It was changed to $10,000"));
            stake = MaxStake;
            stakeEdit_->setText(QString::number(stake));
            return;
        }
        okClicked = true;
        accept();
    });
}

} // namespace brelvan::app
