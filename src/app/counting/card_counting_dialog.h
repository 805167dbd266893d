#pragma once

#include "app/guide/help_image.h"
#include "core/counting/count_state.h"
#include "core/guide/guide_state.h"
#include "core/settings/settings.h"

#include <QDialog>

#include <array>
#include <filesystem>
#include <optional>

class QLabel;
class QPushButton;
class QScrollBar;

namespace brelvan::settings {
class IniFile;
} // namespace brelvan::settings

namespace brelvan::counting {
struct CountingSystem;
} // namespace brelvan::counting

namespace brelvan::app {

class ShadowLabel;
class UserPrompts;

// The counting-system window: the start count and a value for each card, opened from and
// saved to ".KVC" files of the Data folder, and Counting Mode switched on ("Use") or off.
class CardCountingDialog : public QDialog {
    Q_OBJECT
public:
    struct Parts {
        UserPrompts& prompts;
        settings::Settings& rules;
        CountState& count;
        const settings::IniFile& mainStore;
        std::filesystem::path dataFolder;
        // While the guide speaks the buttons do nothing.
        const guide::GuideState& guide;
        // The guide's help on this window; none: the help image does nothing.
        HelpRequest help = {};
    };

    explicit CardCountingDialog(Parts parts, QWidget* parent = nullptr);

    // Without a file, asks for one.
    void loadCountingSystem(std::optional<std::filesystem::path> file = std::nullopt);
    void saveCountingSystem();
    void use();
    void stopUsing();

    // The values the bars show now.
    counting::CountingSystem shownSystem() const;

    QScrollBar* hsbStartCount() const { return startCount_; }
    QScrollBar* hsbCard(int cardValue) const;
    QLabel* startCountLabel() const { return startCountLabel_; }
    QLabel* countLabel(int cardValue) const;
    ShadowLabel* systemLabel() const { return systemName_; }
    QPushButton* loadButton() const { return load_; }
    QPushButton* saveButton() const { return save_; }
    QPushButton* useButton() const { return use_; }
    QPushButton* dontUseButton() const { return dontUse_; }
    QPushButton* cancelButton() const { return cancel_; }

signals:
    // Something to tell the player through the guide.
    void messageWanted(const QString& text);
    void trainingLineChanged(const QString& text);
    // The count was started again or emptied.
    void countChanged();

private:
    void showSystem(const counting::CountingSystem& system);
    QScrollBar* addBar(int limit, QLabel*& valueLabel, const char* name);
    QLabel* buddyLabel(const QString& caption, QScrollBar* bar);

    Parts parts_;
    QScrollBar* startCount_ = nullptr;
    QLabel* startCountLabel_ = nullptr;
    std::array<QScrollBar*, 10> cards_{};
    std::array<QLabel*, 10> cardLabels_{};
    ShadowLabel* systemName_;
    QPushButton* load_;
    QPushButton* save_;
    QPushButton* use_;
    QPushButton* dontUse_;
    QPushButton* cancel_;
};

} // namespace brelvan::app
