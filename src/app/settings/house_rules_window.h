#pragma once

#include "core/settings/program_folder.h"
#include "core/settings/settings.h"
#include "core/settings/settings_stores.h"

#include "app/settings/settings_file.h"

#include <QDialog>

#include <array>
#include <filesystem>

class QAbstractButton;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace brelvan::app {

class ExactEdgeLabel;

class Guide;

// The house-rules window: every house rule as an option group or check box, the estimate of
// the player's advantage under them, refreshed at every change, and named house-rules files.
// It opens on the rules in force. The record takes each change at once; OK keeps them and
// writes the file, Cancel puts back the rules in force when the window opened. While a round
// is in play the rules are shown but not changed: a round ends under the rules it began with.
class HouseRulesWindow : public QDialog {
    Q_OBJECT
public:
    struct Parts {
        settings::Settings& rules;
        settings::SettingsStores& stores;
        const settings::ProgramFolder& folder;
        Guide& guide;
        SettingsFile file;
        // A round is in play: the rules are only shown.
        bool roundInPlay = false;
    };

    HouseRulesWindow(Parts parts, QWidget* parent = nullptr);

    void loadValues();
    void saveValues();
    void openHouseRules();
    void saveHouseRules();

    QLabel* advantageLabel() const { return advantage_; }
    ExactEdgeLabel* exactEdgeLabel() const { return exact_; }
    QLabel* houseRulesNameLabel() const { return name_; }
    QRadioButton* doubleDownButton(int index) const { return doubleDown_.at(index - 1); }
    QRadioButton* splitsButton(int index) const { return numSplits_.at(index - 1); }
    QRadioButton* splitBaseButton(int index) const { return splitBase_.at(index - 1); }
    QRadioButton* dealerPeeksButton(int index) const { return dealerPeeks_.at(index); }
    QRadioButton* surrenderButton(int index) const { return surrender_.at(index - 1); }
    QRadioButton* sideBetButton(int index) const { return sideBet_.at(index - 1); }
    QCheckBox* optionCheck(int index) const { return options_.at(index); }
    QPushButton* loadButton() const { return load_; }
    QPushButton* saveButton() const { return save_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }
    QLabel* roundInPlayLabel() const { return roundNote_; }

    // Cancel: the rules in force when the window opened are in force again.
    void reject() override;
    void done(int result) override;

signals:
    // OK: the table shows the house rules in force (the side-bet plates, the dealer's rule).
    void rulesApplied();

private:
    template <std::size_t N, class Field>
    QGroupBox* optionGroup(const QString& caption, const char* name,
                           const std::array<const char*, N>& captions, int firstIndex,
                           std::array<QRadioButton*, N>& buttons, Field& field);
    QGroupBox* generalRules();
    void readCheckBoxes();
    // Shows the record's rules: the name line, the controls and the estimates.
    void showRules();
    void showControls();
    void showReadOnly();
    void showEstimate();
    void bindStore();

    Parts parts_;
    // The record as the window found it, for Cancel.
    const settings::Settings inForce_;
    bool loading_ = false;
    std::array<QRadioButton*, 3> doubleDown_{};
    std::array<QRadioButton*, 4> numSplits_{};
    std::array<QRadioButton*, 2> splitBase_{};
    std::array<QRadioButton*, 3> dealerPeeks_{};
    std::array<QRadioButton*, 2> surrender_{};
    std::array<QRadioButton*, 3> sideBet_{};
    std::array<QCheckBox*, 10> options_{};
    QLabel* advantage_;
    ExactEdgeLabel* exact_;
    QLabel* name_;
    QLabel* roundNote_ = nullptr;
    QPushButton* load_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

} // namespace brelvan::app
