#pragma once
// The sound library: started with the main window, stopped with it. Without an
// audio output the program goes on silently: the process-wide switch
// (App().SoundAktiv) stays off and every sound is a silent no-op.
#include <QFile>
#include <QIODevice>
#include <QObject>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

#include "platform/WaveFile.h"

class QAudioSink;
class QWidget;

namespace v3 {

inline constexpr const char* kKeineSoundkarte = "Keine Soundkarte gefunden bzw. Soundkarte belegt!";

class CSoundLib {
public:
    // How the presence of an audio output is found out (replaceable for tests).
    using OutputProbe = std::function<bool()>;

    CSoundLib();
    explicit CSoundLib(OutputProbe probe) : probe_(std::move(probe)) {}

    // Switches sound on for the process; true at once when it is on already,
    // false (and off) when no audio output can be used.
    bool SoundLibInit(QWidget* window);
    // Switches sound off.
    void SoundLibExit();
    bool Aktiv() const;

private:
    OutputProbe probe_;
};

// The sample data of a WAV file as a stream: read from the file in pieces
// as the audio output asks for them, so that a file of any size needs no more
// memory than the output's buffer. With `loop` it starts again at the end.
class CWaveStrom : public QIODevice {
public:
    CWaveStrom() = default;
    // Opens the file's data range [offset, offset + size) for reading.
    bool Oeffne(const std::filesystem::path& file, uint64_t offset, uint64_t size, bool loop);
    void close() override;
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;
    // The most bytes one read takes from the file.
    static constexpr qint64 kStueck = 64 * 1024;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QFile file_;
    uint64_t offset_ = 0, size_ = 0, pos_ = 0;
    bool loop_ = false;
};

// One sound for preview: a WAV file checked while the switch is on, played
// once or looping, streamed from the file. Every call returns at once;
// playing runs in the background until the end, Stop() or the sound's end.
class CSound {
public:
    CSound();
    ~CSound();
    CSound(const CSound&) = delete;
    CSound& operator=(const CSound&) = delete;

    // Takes the PCM WAV file `file` (host path); false while the switch is
    // off and for a file whose header is broken or names no samples or no
    // rate. Reads only the header.
    bool Create(const std::filesystem::path& file);
    // Sample rate of the loaded sound (0 when none is loaded).
    uint32_t Frequency() const { return header_.sampleRate; }
    // Length in seconds: data bytes / (bits x channels x rate / 8).
    double Laenge() const { return laenge_; }
    // Starts the sound, looping when `loop` is set: only while the switch is
    // on, a sound is loaded, an output is there and it is not playing already.
    bool Play(bool loop);
    void Stop();
    bool Playing() const;

private:
    std::filesystem::path file_;
    WaveHeader header_;
    double laenge_ = 0;
    std::unique_ptr<CWaveStrom> strom_;
    std::unique_ptr<QAudioSink> sink_;
};

// The preview of the chant and talk editors: one sound at a time, the next
// one stopping the one before; only files of the simulation's rate play.
class CSoundVorschau {
public:
    CSoundVorschau();
    ~CSoundVorschau();
    // Plays the file (host path); replaceable, so that tests can see what
    // a button plays.
    std::function<bool(const std::filesystem::path&)> spielen;
    void Stop();
    bool Spielt() const;

private:
    std::unique_ptr<CSound> sound_;
};

}  // namespace v3
