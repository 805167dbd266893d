#pragma once

#include <QDialog>
#include <QString>

#include <filesystem>

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace brelvan::app {

class UserPrompts;

// Chooses one file of one kind in the Data folder, to open or to save under a name, and
// deletes listed files on request. The user never leaves that folder: the folder and drive
// lists only show where the files are, and a typed name is a plain file name of the folder.
class DataFileChooser : public QDialog {
    Q_OBJECT
public:
    enum class Mode { Open = 1, Save = 2 };

    DataFileChooser(UserPrompts& prompts, Mode mode, const QString& title,
                    std::filesystem::path folder, const QString& pattern,
                    QWidget* parent = nullptr);

    // The chosen file's full path; empty when cancelled.
    const std::filesystem::path& fileName() const { return fileName_; }

    // OK: takes the name in the box, or says why not and stays open.
    void accept() override;
    // Cancel: no file.
    void reject() override;
    // Deletes the selected file of the list once the user agrees.
    void deleteFile();

    QLineEdit* fileNameEdit() const { return name_; }
    QListWidget* fileList() const { return list_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }

    // Shows the chooser through `prompts` and returns its choice. A suggested name stands in the
    // name box, selected, so that typing replaces it.
    static std::filesystem::path choose(UserPrompts& prompts, QWidget* parent, Mode mode,
                                        const QString& title, const std::filesystem::path& folder,
                                        const QString& pattern, const QString& suggestedName = {});

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refreshList();
    void selectOnKeyboardFocus();
    void refuse(const QString& text, bool warning);

    UserPrompts& prompts_;
    Mode mode_;
    std::filesystem::path folder_;
    QString pattern_;
    std::filesystem::path fileName_;
    QLineEdit* name_;
    QListWidget* list_;
    QPushButton* ok_;
    QPushButton* cancel_;
};

} // namespace brelvan::app
