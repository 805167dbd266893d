/*
 * Builds the window where the player picks a guide character: five radio options set in a grid,
 * each with a small portrait when the catalogue has a design for its name, and an OK button that
 * accepts. The constructor checks the option for the given character number, and chosen() reads
 * back which option is checked. All options share this dialog as parent, so Qt lets only one of
 * them be checked at a time.
 */
#include "app/guide/agent_select_window.h"

#include "app/guide/character_catalogue.h"
#include "app/help/help_key.h"
#include "app/services/program_title.h"
#include "app/services/window_flags.h"

#include <QGraphicsDropShadowEffect>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

namespace brelvan::app {

namespace {

constexpr int PortraitSize = 72;

// Draws a design into a PortraitSize square at the screen's pixel ratio. The pixmap holds size
// times ratio device pixels but reports PortraitSize logical pixels, and the painter is scaled so
// that the design's width fits. For example, a 128-wide design at ratio 2 gives a 144 by 144
// pixmap and a scale of 72/128 = 0.5625.
QPixmap portrait(const CharacterDesign& design, qreal pixelRatio) {
    QPixmap picture(QSize(PortraitSize, PortraitSize) * pixelRatio);
    picture.setDevicePixelRatio(pixelRatio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    const double scale = static_cast<double>(PortraitSize) / design.size().width();
    painter.scale(scale, scale);
    // The default pose at time 0 is the figure at rest, so the portrait is a still picture.
    design.draw(painter, {}, 0);
    return picture;
}

} // namespace

AgentSelectWindow::AgentSelectWindow(int agentChar, QWidget* parent)
    : QDialog(parent, FixedDialogFlags) {
    setObjectName(QStringLiteral("frmAgentSelect"));
    installHelpKey(*this, help::HelpPage::GuideCharacter);
    setWindowTitle(ProgramTitle);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(0, 64, 0));
    colours.setColor(QPalette::WindowText, Qt::white);
    setPalette(colours);

    auto* heading = new QLabel(
        QStringLiteral("Please select the Animated Character you would like below..."), this);
    QFont headingFont = heading->font();
    headingFont.setPointSizeF(12);
    headingFont.setBold(true);
    heading->setFont(headingFont);
    auto* shadow = new QGraphicsDropShadowEffect(heading);
    shadow->setColor(Qt::gray);
    shadow->setOffset(2, 2);
    shadow->setBlurRadius(0);
    heading->setGraphicsEffect(shadow);

    auto* layout = new QGridLayout(this);
    // The heading spans both columns of row 0, above the options.
    layout->addWidget(heading, 0, 0, 1, 2);
    const char* const names[] = {"None", "Merlin", "Peedy", "Robby", "Genie"};
    const char* const captions[] = {"&None", "&Merlin", "&Peedy", "&Robby", "&Genie"};
    // Merlin and Robby on the first row, Peedy and the Genie on the second, None below.
    const int rows[] = {3, 1, 2, 1, 2};
    // Read together with rows, "None" sits alone at row 3, column 0, under the four characters.
    const int columns[] = {0, 0, 0, 1, 1};
    for (int number = 0; number < 5; ++number) {
        auto* option = new QRadioButton(QStringLiteral("\"%1\"").arg(captions[number]), this);
        // The index is part of the object name, so Peedy's option is "optAgent(2)".
        option->setObjectName(QStringLiteral("optAgent(%1)").arg(number));
        options_[number] = option;
        auto* cell = new QHBoxLayout;
        // "None" has no catalogue entry, so its option gets no picture. The design is drawn into
        // the pixmap before the returned entry goes out of scope.
        if (const auto character = catalogued(QString::fromLatin1(names[number]))) {
            auto* picture = new QLabel(this);
            picture->setPixmap(portrait(*character->design, devicePixelRatioF()));
            cell->addWidget(picture);
        }
        cell->addWidget(option);
        cell->addStretch();
        layout->addLayout(cell, rows[number], columns[number]);
    }
    // Any number outside 0..4 selects Merlin: for example, -1 or 7 checks option 1.
    const int selected = agentChar >= 0 && agentChar <= 4 ? agentChar : 1;
    options_[selected]->setChecked(true);

    auto* note = new QLabel(QStringLiteral("Merlin, Peedy, Robby and the Genie are drawn and "
                                           "voiced by ") +
                                ProgramTitle + QStringLiteral(" itself."),
                            this);
    QPalette grey = note->palette();
    grey.setColor(QPalette::WindowText, QColor(170, 170, 170));
    note->setPalette(grey);
    QFont small = note->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    note->setFont(small);
    // The note and the OK button share row 4, below the "None" option.
    layout->addWidget(note, 4, 0);

    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(ok, 4, 1, Qt::AlignRight);
    // The dialog takes the layout's size hint and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

int AgentSelectWindow::chosen() const {
    // Options are scanned in index order, and the first checked one is returned. If none is
    // checked the result is 0, the same as "None".
    for (int number = 0; number < 5; ++number) {
        if (options_[number]->isChecked()) {
            return number;
        }
    }
    return 0;
}

} // namespace brelvan::app
