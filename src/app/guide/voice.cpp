#include "app/guide/voice.h"

#include "core/guide/spoken_text.h"

namespace brelvan::app {

int SilentVoice::speak(const QString& text) {
    return guide::readingTime(text.toStdString());
}

} // namespace brelvan::app
