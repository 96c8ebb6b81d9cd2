#include "platform/qt/audio_capture.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSource>
#include <QMediaDevices>

namespace qthost {
namespace {

constexpr int kPreferredRate_hz = 22050;

class DeviceCapture final : public AudioCapture {
public:
    ~DeviceCapture() override { stop(); }

    std::optional<media::Failure> start(QIODevice& sink) override {
        stop();
        const QAudioDevice device = QMediaDevices::defaultAudioInput();
        if (device.isNull()) return media::Failure{media::FailureKind::NoDevice, "no capture device"};
        QAudioFormat format;
        format.setSampleFormat(QAudioFormat::Int16);
        format.setChannelCount(1);
        format.setSampleRate(kPreferredRate_hz);
        if (!device.isFormatSupported(format)) {
            format = device.preferredFormat();
            format.setSampleFormat(QAudioFormat::Int16);
            if (!device.isFormatSupported(format))
                return media::Failure{media::FailureKind::NoDevice, "the capture device gives no 16-bit samples"};
        }
        auto source = std::make_unique<QAudioSource>(device, format);
        source->start(&sink);
        if (source->error() != QAudio::NoError || source->state() == QAudio::StoppedState) {
            source->stop();
            return media::Failure{media::FailureKind::NoDevice,
                                  "the capture device " + device.description().toStdString() + " cannot be opened"};
        }
        source_ = std::move(source);
        format_ = {format.sampleRate(), format.channelCount()};
        return std::nullopt;
    }

    void stop() override {
        if (!source_) return;
        source_->stop();
        source_.reset();
    }

    PcmFormat format() const override { return format_; }

private:
    std::unique_ptr<QAudioSource> source_;
    PcmFormat format_;
};

}  // namespace

std::unique_ptr<AudioCapture> makeDeviceCapture() { return std::make_unique<DeviceCapture>(); }

}  // namespace qthost
