// JPEG files made for the picture tests with libjpeg's encoder.
#pragma once

#include <QByteArray>
#include <QColor>

namespace fixtures {

// A width x height picture filled with `colour`; progressive when asked.
QByteArray encodeJpeg(int width, int height, const QColor &colour, bool progressive = false);
// The same in one grey channel, of brightness `grey` (0 to 255).
QByteArray encodeGreyJpeg(int width, int height, int grey, bool progressive = false);

// The same file with its last scan repeated `copies` more times.
QByteArray withRepeatedLastScan(const QByteArray &progressiveJpeg, int copies);

// The file with the dimensions in its frame header replaced.
QByteArray withDimensions(const QByteArray &jpeg, int width, int height);

// The file with its frame header's marker (0xC0 baseline, 0xC2 progressive)
// replaced by `marker` (0xC3 lossless, say), or its sample precision by
// `bits`.
QByteArray withFrameMarker(const QByteArray &jpeg, int marker);
QByteArray withPrecision(const QByteArray &jpeg, int bits);

}  // namespace fixtures
