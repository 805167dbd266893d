#include "core/rules/play.h"

namespace brelvan {

// Maps each play to its letter; a value outside the enum gives '?'.
char playLetter(Play play) {
    switch (play) {
    case Play::Hit:
        return 'H';
    case Play::Stand:
        return 'S';
    case Play::DoubleDown:
        return 'D';
    case Play::Split:
        return 'P';
    case Play::Surrender:
        return 'R';
    }
    return '?';
}

} // namespace brelvan
