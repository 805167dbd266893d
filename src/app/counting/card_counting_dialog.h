#pragma once

#include "app/guide/help_image.h"
#include "core/counting/count_state.h"
#include "core/settings/settings.h"

#include <QDialog>

#include <array>
#include <filesystem>
#include <functional>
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
        // Tells the player something through the guide.
        std::function<void(const QString& text)> showMessage;
        std::function<void(const QString& text)> setTrainingLine;
        // The count was started again or emptied.
        std::function<void()> countChanged;
        // While the guide speaks the buttons do nothing; none: never.
        std::function<bool()> guideBusy = {};
        // The guide's help on this window; none: the help image does nothing.
        HelpRequest help = {};
    };

    explicit CardCountingDialog(Parts parts, QWidget* parent = nullptr);

    // Without a file, asks for one.
    void LoadCountingSystem(std::optional<std::filesystem::path> file = std::nullopt);
    void SaveCountingSystem();
    void Use();
    void StopUsing();

    // The values the bars show now.
    counting::CountingSystem shownSystem() const;

    QScrollBar* hsbStartCount() const { return startCount_; }
    QScrollBar* hsbCard(int cardValue) const;
    QLabel* lblStartCount() const { return startCountLabel_; }
    QLabel* lblCount(int cardValue) const;
    ShadowLabel* lblSystem() const { return systemName_; }
    QPushButton* cmdLoad() const { return load_; }
    QPushButton* cmdSave() const { return save_; }
    QPushButton* cmdUse() const { return use_; }
    QPushButton* cmdDontUse() const { return dontUse_; }
    QPushButton* cmdCancel() const { return cancel_; }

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
