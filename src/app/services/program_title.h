#pragma once

#include <QString>

namespace brelvan::app {

// The name wherever a message names the program.
inline const QString ProgramTitle = QStringLiteral("Brelvan");

} // namespace brelvan::app
