#pragma once
// The picture of a media player: the latest frame, scaled to fit with its shape kept, between
// black bars where the view's shape differs (black before the first frame).
#include <QImage>
#include <QWidget>

namespace qthost {

class VideoView final : public QWidget {
public:
    explicit VideoView(QWidget* parent = nullptr);

    // Shown from the next paint on, which it asks for.
    void showFrame(QImage frame);
    const QImage& frame() const { return frame_; }
    // Where the frame is drawn in the view; empty before the first frame.
    QRect pictureRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage frame_;
};

}  // namespace qthost
