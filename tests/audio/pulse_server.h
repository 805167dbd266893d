#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QProcess;
class QTemporaryDir;

namespace brelvan::test {

// A private PulseAudio server with one null output ("nullsink"), for the life of the object,
// in its own runtime folder: the process's sound goes there and nowhere else. Every wait is
// bounded.
class PulseServer {
public:
    PulseServer();
    ~PulseServer();
    PulseServer(const PulseServer&) = delete;
    PulseServer& operator=(const PulseServer&) = delete;

    // False when the server could not start (why() says why); the tests then skip.
    bool running() const { return running_; }
    const QString& why() const { return why_; }

    // Records the output into a WAV file until stopRecording, handed over in pieces of
    // `pieceMs` (the file grows by a piece at a time).
    bool startRecording(const QString& wavFile, int pieceMs = 50);
    void stopRecording();

private:
    std::unique_ptr<QTemporaryDir> runtime_;
    std::unique_ptr<QProcess> recorder_;
    bool running_ = false;
    QString why_;
};

// A run of a command with a bounded wait; its standard output and error, or empty when it
// did not run to its end.
QString runTool(const QString& program, const QStringList& arguments, int timeoutMs = 30000);

// Sound in a WAV file, by sox: its length in seconds and its RMS amplitude (0 is silence).
struct SoundMeasure {
    double seconds = 0;
    double rms = 0;
};
SoundMeasure measureSound(const QString& wavFile);

bool toolExists(const QString& program);

// The server of this test process, started by its main.
extern PulseServer* soundServer;

} // namespace brelvan::test
