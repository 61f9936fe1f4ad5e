// A few frames of silent MPEG audio, for tests that need a file every MP3 reader takes for one:
// MPEG-1 Layer III, 32 kbit/s, 44.1 kHz, mono, each frame 104 bytes with its side information
// and data all zero.
#pragma once

#include <QByteArray>

namespace testing {

inline QByteArray MpegFrames(int count = 2) {
    const QByteArray frame = QByteArray("\xFF\xFB\x10\xC0", 4) + QByteArray(100, '\0');
    return frame.repeated(count);
}

}  // namespace testing
