// brelvan_table_gallery: the real table, driven by the round engine through a few rounds, saved
// as screenshots at pixel ratios 1 and 2, to look the table's artwork over.
//
//   brelvan_table_gallery OUT-DIR          every scene, as OUT-DIR/<scene>@1x.png and @2x.png
//   brelvan_table_gallery --show SCENE S   one scene in a window for S seconds
//
// Scenes: start, dealt, split, rack, insurance, long-hand, backs, colours.

#include "app/cards/card_library.h"
#include "app/cards/drawing_surface.h"
#include "app/presentation/action_panel.h"
#include "app/presentation/color_picker_dialog.h"
#include "core/table/table_staging.h"
#include "gallery_table.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QProcess>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <map>

namespace {

using namespace brelvan;
using gallery::GalleryTable;

// A plain felt-green surface for the six backs.
class BackSheet : public app::DrawingSurface {
public:
    BackSheet() { setFixedSize(518, 128); }

protected:
    void paintBackground(QPainter& painter) override {
        painter.fillRect(rect(), QColor(0x16, 0x74, 0x3b));
    }
};

void startScene(GalleryTable& table) {
    table.newGame({});
}

// Player 10 + 7 against the dealer's 9, the hole card down; a Super 7's stake lost on the 10.
void dealtScene(GalleryTable& table) {
    table.rules().houseRules.sideBet = SideBetRule::SuperSevens;
    table.newGame({"10C", "9D", "7H", "5S"});
    table.placeBet(10);
    table.engine().increaseSideBet();
    table.engine().deal();
    // The mouse over Hit/Deal, Stand held down.
    table.felt().actionPanel()->setButtonState(table::ActionButton::Stand, table::ButtonLook::Lit);
    table.felt().actionPanel()->setButtonState(table::ActionButton::DoubleDown,
                                               table::ButtonLook::Pressed);
}

// Eights split four times into five hands; the third and fourth hands take a third card, which
// reaches into the chip area; the arrow stands over the fourth hand.
void splitScene(GalleryTable& table) {
    table.playFiveHandSplit();
}

// 1234 in the rack, a bet of 25 on the spot and a hand of 20.
void rackScene(GalleryTable& table) {
    table.newGame({"5H", "10S", "6C", "8D", "9H"});
    table::TableStaging::setTableMoney(table.engine(), 1259);
    table::TableStaging::redrawRack(table.engine());
    table.placeBet(25);
    table.engine().deal();
    table.engine().hitOrDeal();
}

// A bet of 37 and the insurance against the dealer's Ace, with an Over/Under stake.
void insuranceScene(GalleryTable& table) {
    table.rules().houseRules.sideBet = SideBetRule::OverUnder;
    table.rules().houseRules.dealerPeeks = PeekRule::Never;
    table.newGame({"10C", "AS", "7D", "9H"});
    table.placeBet(37);
    table.engine().increaseSideBet();
    table.engine().deal();
}

// Eleven cards in one hand, still in play: eight Aces and three 2s of the two decks make 14.
// Every card must stay in sight, clear of the action panel.
void longHandScene(GalleryTable& table) {
    table.newGame({"A", "10D", "A", "9H", "A", "A", "A", "A", "A", "A", "2", "2", "2"});
    table.placeBet(10);
    table.engine().deal();
    for (int card = 3; card <= 11; ++card) {
        table.engine().hitOrDeal();
    }
}

const std::map<QString, std::function<void(GalleryTable&)>> TableScenes = {
    {QStringLiteral("start"), startScene},         {QStringLiteral("dealt"), dealtScene},
    {QStringLiteral("split"), splitScene},         {QStringLiteral("rack"), rackScene},
    {QStringLiteral("insurance"), insuranceScene}, {QStringLiteral("long-hand"), longHandScene},
};

bool save(QWidget& widget, const QString& path) {
    const QPixmap shot = widget.grab();
    const bool saved = shot.save(path);
    std::printf("%s %s (%dx%d)\n", saved ? "wrote" : "could not write", qPrintable(path),
                shot.width(), shot.height());
    return saved;
}

int writeScenes(const QString& folder, int scale) {
    QDir().mkpath(folder);
    const QString suffix = QStringLiteral("@%1x.png").arg(scale);
    bool ok = true;
    for (const auto& [name, scene] : TableScenes) {
        GalleryTable table;
        scene(table);
        ok = save(table.felt(), folder + QLatin1Char('/') + name + suffix) && ok;
    }
    {
        BackSheet sheet;
        app::CardLibrary cards;
        const int xs[] = {16, 99, 182, 265, 348, 431};
        for (int back = 1; back <= 6; ++back) {
            cards.drawBack(sheet, back, xs[back - 1], 16);
        }
        ok = save(sheet, folder + QStringLiteral("/backs") + suffix) && ok;
    }
    {
        app::ColorPickerDialog picker;
        ok = save(picker, folder + QStringLiteral("/colours") + suffix) && ok;
    }
    return ok ? 0 : 1;
}

int showScene(const QString& name, int seconds) {
    const auto scene = TableScenes.find(name);
    if (scene == TableScenes.end()) {
        std::fprintf(stderr, "no such scene: %s\n", qPrintable(name));
        return 2;
    }
    GalleryTable table;
    scene->second(table);
    table.felt().setWindowTitle(QStringLiteral("Brelvan table gallery: ") + name);
    table.felt().show();
    QTimer::singleShot(seconds * 1000, qApp, &QApplication::quit);
    return QApplication::exec();
}

} // namespace

int main(int argc, char* argv[]) {
    const QStringList arguments = [&] {
        QStringList list;
        for (int i = 1; i < argc; ++i) {
            list << QString::fromLocal8Bit(argv[i]);
        }
        return list;
    }();
    const bool show = arguments.value(0) == QStringLiteral("--show");
    const int scaleAt = static_cast<int>(arguments.indexOf(QStringLiteral("--scale")));
    const int scale = scaleAt >= 0 ? arguments.value(scaleAt + 1).toInt() : 1;
    if (!show && arguments.size() != 1 && scaleAt != 1) {
        std::fprintf(stderr, "usage: brelvan_table_gallery OUT-DIR\n"
                             "       brelvan_table_gallery --show SCENE SECONDS\n");
        return 2;
    }
    if (!show && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    if (scale > 1) {
        qputenv("QT_SCALE_FACTOR", QByteArray::number(scale));
    }
    QApplication application(argc, argv);
    if (show) {
        return showScene(arguments.value(1), arguments.value(2, QStringLiteral("10")).toInt());
    }
    const QString folder = arguments.value(0);
    int result = writeScenes(folder, scale);
    if (scaleAt < 0) {
        // The second pixel ratio needs a process of its own: the ratio is set at start-up.
        const int second =
            QProcess::execute(QCoreApplication::applicationFilePath(),
                              {folder, QStringLiteral("--scale"), QStringLiteral("2")});
        result = result != 0 ? result : second;
    }
    return result;
}
