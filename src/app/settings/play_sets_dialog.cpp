#include "app/settings/play_sets_dialog.h"

#include "app/guide/guide.h"
#include "app/guide/help_image.h"
#include "app/help/help_key.h"
#include "app/presentation/shadow_label.h"
#include "app/services/user_prompts.h"
#include "app/settings/combo_box_keys.h"
#include "app/settings/form_helpers.h"
#include "core/settings/file_ops.h"
#include "core/settings/play_set.h"
#include "core/settings/settings.h"
#include "core/settings/settings_stores.h"
#include "core/settings/stored_names.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace brelvan::app {

namespace {

using settings::PlaySetPart;

constexpr const char* NoFile = "None";

QString baseName(const std::filesystem::path& file) {
    return QString::fromStdString(settings::fileBaseName(file.filename().string()));
}

QString pattern(PlaySetPart part) {
    const std::string_view extension = settings::playSetExtension(part);
    return QStringLiteral("*") + QString::fromLatin1(extension.data(), qsizetype(extension.size()));
}

} // namespace

PlaySetsDialog::PlaySetsDialog(Parts parts, QWidget* parent)
    : QDialog(parent)
    , parts_(std::move(parts))
    , playSet_(parts_.rules.selections.playSetFile)
    , name_(new ShadowLabel) {
    setObjectName(QStringLiteral("frmPlaySets"));
    installHelpKey(*this, help::HelpPage::PlaySets);
    setWindowTitle(QStringLiteral("Play Sets"));

    QWidget* heading = newShadowPanel(QStringLiteral("picHeading"), this);
    auto* headingLines = new QVBoxLayout(heading);
    auto* title = new ShadowLabel(
        QStringLiteral("Combine your Basic Strategy, House Rules, Game Options and Counting "
                       "System into one convenient Play Set..."));
    title->setColour(Qt::white);
    name_->setObjectName(QStringLiteral("lblPlaySetName"));
    headingLines->addWidget(title);
    headingLines->addWidget(name_);

    struct Row {
        PlaySetPart part;
        const char* caption;
        const char* name;
    };
    // The window's buttons keep N, S, O and C for their access keys.
    const Row rows[] = {
        {PlaySetPart::HouseRules, "&House Rules:", "cboHouseRules"},
        {PlaySetPart::GameOptions, "&Game Options:", "cboGameOptions"},
        {PlaySetPart::Strategy, "&Basic Strategy:", "cboStrategy"},
        {PlaySetPart::CountingSystem, "Counting S&ystem:", "cboCountingSystem"},
    };
    auto* grid = new QGridLayout;
    auto* dropDown = new DropDownOnDownArrow(this);
    for (const Row& row : rows) {
        auto* list = new QComboBox(this);
        list->setObjectName(QLatin1String(row.name));
        list->setMinimumContentsLength(24);
        list->installEventFilter(dropDown);
        lists_.at(std::size_t(row.part)) = list;
        auto* label = new QLabel(QString::fromLatin1(row.caption), this);
        label->setBuddy(list);
        const int at = grid->rowCount();
        grid->addWidget(label, at, 0);
        grid->addWidget(list, at, 1);
    }

    const Guide& guide = parts_.guide;
    QPushButton* open = guardedButton(*this, guide, QStringLiteral("Ope&n"),
                                      QStringLiteral("Open a Saved Play Set."), "cmdOpen",
                                      [this] { openPlaySet(); });
    QPushButton* save = guardedButton(*this, guide, QStringLiteral("&Save as..."),
                                      QStringLiteral("Save the Current Play Set"), "cmdSave",
                                      [this] { savePlaySet(); });
    QPushButton* ok = guardedButton(*this, guide, QStringLiteral("&OK"),
                                    QStringLiteral("Start using the Current Play Set."), "cmdOK",
                                    [this] { accept(); });
    ok->setDefault(true);
    QPushButton* cancel = guardedButton(*this, guide, QStringLiteral("&Cancel"), {}, "cmdCancel",
                                        [this] { reject(); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(helpImage(*this, guide::HelpDialog::PlaySets, parts_.guide));
    buttons->addStretch();
    for (QPushButton* each : {open, save, ok, cancel}) {
        buttons->addWidget(each);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    for (const PlaySetPart part : settings::PlaySetParts) {
        loadList(*list(part), part);
    }
    loadValues();
}

QComboBox* PlaySetsDialog::list(PlaySetPart part) const {
    return lists_.at(std::size_t(part));
}

void PlaySetsDialog::loadList(QComboBox& list, PlaySetPart part) {
    list.clear();
    QStringList names;
    for (const std::string& file :
         settings::listFiles(parts_.folder.data(), pattern(part).toStdString())) {
        names << baseName(file);
    }
    names << QString::fromLatin1(NoFile);
    names.sort(Qt::CaseInsensitive);
    list.addItems(names);
    list.setCurrentIndex(0);
}

void PlaySetsDialog::showName() {
    name_->setText(QStringLiteral("Name: ") + baseName(playSet_));
}

// The lists show the current play set's files. The record is left alone until OK, so that a
// window looked into and cancelled changes nothing in force.
void PlaySetsDialog::loadValues() {
    parts_.stores.playSet.init(playSet_);
    showName();
    settings::PlaySetFiles files = settings::readPlaySet(parts_.stores.playSet, parts_.folder);
    if (const std::string missing =
            settings::missingFilesWarning(parts_.rules.selections.playSetFile, files);
        !missing.empty()) {
        warn(QString::fromStdString(missing));
    }
    while (const auto missing = settings::firstMissingFile(files)) {
        files[*missing].clear();
    }
    for (const PlaySetPart part : settings::PlaySetParts) {
        const QString shown =
            files[part].empty() ? QString::fromLatin1(NoFile) : baseName(files[part]);
        const int found = list(part)->findText(shown, Qt::MatchFixedString);
        list(part)->setCurrentIndex(std::max(found, 0));
    }
}

bool PlaySetsDialog::applySelections(settings::PlaySetFiles& files) {
    for (const PlaySetPart part : settings::PlaySetParts) {
        const QString chosen = list(part)->currentText();
        files[part] = chosen == QLatin1String(NoFile)
                          ? std::filesystem::path()
                          : parts_.folder.data() / (chosen.toStdString() +
                                                    std::string(settings::playSetExtension(part)));
    }
    if (const auto missing = settings::firstMissingFile(files)) {
        warn(QString::fromStdString(settings::missingFileWarning(*missing, files[*missing])));
        return false;
    }
    return true;
}

void PlaySetsDialog::accept() {
    if (guideBusy()) {
        return;
    }
    settings::PlaySetFiles files;
    if (!applySelections(files)) {
        return;
    }
    parts_.file.recordChoice(parts_.stores.main, playSet_, parts_.rules.selections.playSetFile);
    parts_.rules.selections.playSetFile = playSet_;
    settings::applyPlaySet(parts_.rules, files);
    settings::recordPlaySetChoice(parts_.stores.main, parts_.rules);
    emit playSetApplied();
    QDialog::accept();
    emit newGameWanted();
}

void PlaySetsDialog::openPlaySet() {
    const std::filesystem::path chosen = parts_.file.chooseToOpen();
    if (chosen.empty()) {
        return;
    }
    playSet_ = chosen;
    loadValues();
}

void PlaySetsDialog::savePlaySet() {
    // Every list must name a file, asked for in this order.
    for (const PlaySetPart part : {PlaySetPart::HouseRules, PlaySetPart::Strategy,
                                   PlaySetPart::CountingSystem, PlaySetPart::GameOptions}) {
        if (list(part)->currentText() == QLatin1String(NoFile)) {
            parts_.prompts.message(this,
                                   QString::fromLatin1(settings::selectFileRequest(part).data()),
                                   AttentionTitle, UserPrompts::Icon::Information);
            return;
        }
    }
    const std::filesystem::path chosen = parts_.file.chooseToSave();
    if (chosen.empty()) {
        return;
    }
    settings::PlaySetFiles files;
    if (!applySelections(files)) {
        return;
    }
    playSet_ = chosen;
    parts_.stores.playSet.init(chosen);
    settings::writePlaySet(parts_.stores.playSet, files);
    showName();
}

void PlaySetsDialog::done(int result) {
    parts_.stores.playSet.init(parts_.rules.selections.playSetFile);
    QDialog::done(result);
}

void PlaySetsDialog::warn(const QString& text) {
    parts_.prompts.message(this, text, AttentionTitle, UserPrompts::Icon::Warning);
}

bool PlaySetsDialog::guideBusy() const {
    return parts_.guide.busy();
}

} // namespace brelvan::app
