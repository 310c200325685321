/*
 * Runs the sound switch, the streaming of WAV data to Qt's audio output, and the editors' preview.
 * CSoundLib turns the process-wide App().SoundAktiv on only when its probe finds an output, and
 * CSound checks that switch before loading and before playing. CSound::Create reads only the
 * header and keeps path, header and length; Play builds a QAudioFormat from the header, opens a
 * CWaveStrom over the data range and starts a QAudioSink that pulls from it. Stop releases sink,
 * then stream. CSoundVorschau makes a new CSound for each play, and the old one stops as it is
 * destroyed.
 */
#include "ui/SoundLib.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QAudioFormat>
#include <QAudioSink>
#include <algorithm>

#include "base/AppState.h"
#include "editors/fangesang/rules/PlaySound.h"

namespace v3 {

CSoundLib::CSoundLib()
    : probe_([] { return !QMediaDevices::defaultAudioOutput().isNull() || !QMediaDevices::audioOutputs().isEmpty(); }) {}

bool CSoundLib::SoundLibInit(QWidget*) {
    // Once the switch is on the probe is not asked again.
    if (App().SoundAktiv) return true;
    // A null probe leaves sound off.
    App().SoundAktiv = probe_ && probe_();
    return App().SoundAktiv;
}

void CSoundLib::SoundLibExit() { App().SoundAktiv = false; }

bool CSoundLib::Aktiv() const { return App().SoundAktiv; }

bool CWaveStrom::Oeffne(const std::filesystem::path& file, uint64_t offset, uint64_t size, bool loop) {
    // Reopening closes the earlier file first, and reading restarts at the start of the data
    // range.
    close();
    file_.setFileName(QString::fromStdString(file.string()));
    if (!file_.open(QIODevice::ReadOnly)) return false;
    offset_ = offset;
    size_ = size;
    pos_ = 0;
    loop_ = loop;
    // The device opens only after the file did; the audio sink reads only from an open device.
    return QIODevice::open(QIODevice::ReadOnly);
}

void CWaveStrom::close() {
    file_.close();
    QIODevice::close();
}

qint64 CWaveStrom::bytesAvailable() const {
    return qint64(size_ - pos_) + QIODevice::bytesAvailable();
}

qint64 CWaveStrom::readData(char* data, qint64 maxSize) {
    qint64 gelesen = 0;
    while (gelesen < maxSize) {
        // At the end of the range a non-looping stream returns what it has (0 once all is read); a
        // looping one starts over at 0. A range of size 0 stops here too, so looping cannot spin
        // without reading.
        if (pos_ >= size_) {
            if (!loop_ || size_ == 0) break;
            pos_ = 0;
        }
        // A piece never crosses the range's end nor exceeds kStueck: with maxSize 100000 and 30000
        // bytes left while looping, 30000 are read, then the loop wraps and reads 64 KiB, then the
        // last 5536.
        const qint64 stueck = std::min({maxSize - gelesen, qint64(size_ - pos_), kStueck});
        if (!file_.seek(qint64(offset_ + pos_))) break;
        const qint64 n = file_.read(data + gelesen, stueck);
        // A failed or empty read ends the call with the bytes read so far.
        if (n <= 0) break;
        gelesen += n;
        pos_ += uint64_t(n);
    }
    return gelesen;
}

CSound::CSound() = default;

CSound::~CSound() { Stop(); }

bool CSound::Create(const std::filesystem::path& file) {
    Stop();
    file_.clear();
    header_ = {};
    laenge_ = 0;
    if (!App().SoundAktiv) return false;
    const WaveFileHeader gelesen = ReadWaveHeader(file);
    if (!gelesen.header) return false;
    const WaveHeader& h = *gelesen.header;
    // 16-bit stereo at 22050 Hz gives 16 x 2 x 22050 / 8 = 88200 bytes per second, so 441000 data
    // bytes last 5 seconds.
    const double bytesProSekunde = double(h.bitsPerSample) * h.channels * h.sampleRate / 8;
    if ((h.formatTag != 1 && h.formatTag != 0xFFFE) || bytesProSekunde <= 0 || h.dataSize == 0) return false;
    file_ = file;
    header_ = h;
    laenge_ = double(h.dataSize) / bytesProSekunde;
    return true;
}

bool CSound::Play(bool loop) {
    // A sound that is playing is refused here rather than restarted.
    if (!App().SoundAktiv || file_.empty() || Playing()) return false;
    Stop();
    QAudioFormat format;
    format.setSampleRate(int(header_.sampleRate));
    format.setChannelCount(header_.channels);
    switch (header_.bitsPerSample) {
    case 8: format.setSampleFormat(QAudioFormat::UInt8); break;
    case 16: format.setSampleFormat(QAudioFormat::Int16); break;
    case 32: format.setSampleFormat(QAudioFormat::Int32); break;
    // Sample widths other than 8, 16 and 32 bits are not played.
    default: return false;
    }
    const QAudioDevice ausgabe = QMediaDevices::defaultAudioOutput();
    if (ausgabe.isNull() || !ausgabe.isFormatSupported(format)) return false;
    strom_ = std::make_unique<CWaveStrom>();
    // The sink reads from strom_, so the stream must live as long as the sink; Stop releases them
    // in that order.
    if (!strom_->Oeffne(file_, header_.dataOffset, header_.dataSize, loop)) {
        strom_.reset();
        return false;
    }
    sink_ = std::make_unique<QAudioSink>(ausgabe, format);
    sink_->start(strom_.get());
    return sink_->error() == QAudio::NoError;
}

void CSound::Stop() {
    if (sink_) sink_->stop();
    sink_.reset();
    strom_.reset();
}

bool CSound::Playing() const { return sink_ && sink_->state() == QAudio::ActiveState; }

CSoundVorschau::CSoundVorschau() {
    spielen = [this](const std::filesystem::path& datei) {
        sound_ = std::make_unique<CSound>();
        // The new CSound replaces the old one, which stops as it is destroyed; a file whose rate
        // differs from kWaveRate is loaded but not played, and the call returns false.
        return sound_->Create(datei) && sound_->Frequency() == uint32_t(kWaveRate) && sound_->Play(false);
    };
}

CSoundVorschau::~CSoundVorschau() = default;

void CSoundVorschau::Stop() {
    if (sound_) sound_->Stop();
}

bool CSoundVorschau::Spielt() const { return sound_ && sound_->Playing(); }

}  // namespace v3
