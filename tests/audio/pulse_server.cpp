#include "pulse_server.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <functional>

namespace brelvan::test {

namespace {

bool waitUntil(const std::function<bool()>& condition, int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired()) {
            return false;
        }
        QThread::msleep(20);
    }
    return true;
}

double numberAfter(const QString& text, const QString& label) {
    const QRegularExpression pattern(QRegularExpression::escape(label) +
                                     QStringLiteral("\\s*:?\\s*([-0-9.eE+]+)"));
    const auto match = pattern.match(text);
    return match.hasMatch() ? match.captured(1).toDouble() : -1;
}

} // namespace

bool toolExists(const QString& program) {
    return !QStandardPaths::findExecutable(program).isEmpty();
}

QString runTool(const QString& program, const QStringList& arguments, int timeoutMs) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(2000);
        return {};
    }
    return QString::fromLocal8Bit(process.readAll());
}

PulseServer::PulseServer()
    : runtime_(std::make_unique<QTemporaryDir>()) {
    for (const char* tool : {"pulseaudio", "parec", "sox"}) {
        if (!toolExists(QString::fromLatin1(tool))) {
            why_ = QStringLiteral("%1 is not installed").arg(QLatin1String(tool));
            return;
        }
    }
    qunsetenv("PULSE_SERVER");
    qputenv("XDG_RUNTIME_DIR", runtime_->path().toLocal8Bit());
    runTool(QStringLiteral("pulseaudio"),
            {QStringLiteral("--daemonize=yes"), QStringLiteral("--exit-idle-time=-1"),
             QStringLiteral("-n"), QStringLiteral("--load=module-native-protocol-unix"),
             QStringLiteral("--load=module-null-sink sink_name=nullsink")},
            10000);
    const QString socket = runtime_->filePath(QStringLiteral("pulse/native"));
    running_ = waitUntil([&] { return QFileInfo::exists(socket); }, 5000);
    if (!running_) {
        why_ = QStringLiteral("the sound server did not start");
    }
}

PulseServer::~PulseServer() {
    stopRecording();
    if (running_) {
        runTool(QStringLiteral("pulseaudio"), {QStringLiteral("--kill")}, 5000);
    }
}

bool PulseServer::startRecording(const QString& wavFile, int pieceMs) {
    recorder_ = std::make_unique<QProcess>();
    recorder_->start(QStringLiteral("parec"),
                     {QStringLiteral("-d"), QStringLiteral("nullsink.monitor"),
                      QStringLiteral("--latency-msec=%1").arg(pieceMs),
                      QStringLiteral("--file-format=wav"), wavFile});
    if (!recorder_->waitForStarted(5000)) {
        return false;
    }
    // parec connects on its own time: recording has begun once samples follow the header.
    return waitUntil([&] { return QFileInfo(wavFile).size() > 4096; }, 5000);
}

void PulseServer::stopRecording() {
    if (!recorder_) {
        return;
    }
    QThread::msleep(300);   // the last sound on its way through the server
    recorder_->terminate(); // parec finishes the file's header on the way out
    if (!recorder_->waitForFinished(5000)) {
        recorder_->kill();
        recorder_->waitForFinished(2000);
    }
    recorder_.reset();
}

SoundMeasure measureSound(const QString& wavFile) {
    const QString stats =
        runTool(QStringLiteral("sox"), {wavFile, QStringLiteral("-n"), QStringLiteral("stat")});
    return {numberAfter(stats, QStringLiteral("Length (seconds)")),
            numberAfter(stats, QStringLiteral("RMS     amplitude"))};
}

} // namespace brelvan::test
