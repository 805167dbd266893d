#include "app/shell/program_icon.h"

#include <QDirIterator>

namespace brelvan::app {

QIcon programIcon() {
    QIcon icon;
    // One picture per size, each drawn for its pixel grid: the icon picks the one that fits
    // instead of scaling another.
    QDirIterator pictures(QStringLiteral(":/icon"), {QStringLiteral("*.png")}, QDir::Files,
                          QDirIterator::Subdirectories);
    while (pictures.hasNext()) {
        icon.addFile(pictures.next());
    }
    return icon;
}

} // namespace brelvan::app
