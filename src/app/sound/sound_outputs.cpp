#include "app/sound/sound_outputs.h"

#include <QAudioDevice>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>

#include <unistd.h>

namespace brelvan::app {

namespace {

bool kernelHasPlaybackDevice() {
    QFile devices(QStringLiteral("/proc/asound/pcm"));
    if (!devices.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return false;
    }
    return devices.readAll().contains("playback");
}

// PulseAudio and PipeWire listen on a socket in the user's runtime folder (or where
// PULSE_SERVER points); a sound server may play through outputs the kernel does not list.
bool soundServerListening() {
    const QString server = qEnvironmentVariable("PULSE_SERVER");
    if (!server.isEmpty()) {
        const QString socket = server.startsWith(QLatin1String("unix:")) ? server.mid(5) : server;
        return !socket.startsWith(QLatin1Char('/')) || QFileInfo::exists(socket);
    }
    QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (runtime.isEmpty()) {
        runtime = QStringLiteral("/run/user/%1").arg(getuid());
    }
    const QDir folder(runtime);
    return QFileInfo::exists(folder.filePath(QStringLiteral("pulse/native"))) ||
           QFileInfo::exists(folder.filePath(QStringLiteral("pipewire-0"))) ||
           QFileInfo::exists(QStringLiteral("/run/pulse/native"));
}

} // namespace

bool hasSoundCard() {
    return kernelHasPlaybackDevice() || soundServerListening();
}

bool hasAudioOutput() {
    return !QMediaDevices::audioOutputs().isEmpty();
}

} // namespace brelvan::app
