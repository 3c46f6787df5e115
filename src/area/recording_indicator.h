// RecordingIndicator: the small red dot over the top-left corner of the video
// while a recording runs. A label with no behaviour of its own: it shows its
// image, lets the mouse through and is shaped like the dot. GUI thread only.
#pragma once

#include <QImage>
#include <QLabel>

class RecordingIndicator : public QLabel {
    Q_OBJECT

public:
    explicit RecordingIndicator(QWidget* parent = nullptr);

    // The 20 x 20 red disc on transparency used when "red_dot.png" is
    // missing or does not decode.
    static QImage painted_dot();
};
