// Background picture files: JPEG (decoded with libjpeg) and BMP.
//
// Only regular files are read, up to kMaxFileBytes. A picture larger than
// kMaxPixels (128 MiB of 32-bit pixels) is refused before any pixel memory is
// taken, and so is a progressive JPEG with more than kMaxScans scans, or
// whose scans together would decode more than kMaxScanBlocks blocks of 8 x 8
// pixels (a few scans over the largest picture allowed, many over a small
// one): the decoding work is bounded, so no file holds the program up for
// more than about a second. A JPEG is decoded straight into its picture, so
// the pixels are held once. A JPEG file that ends before its picture data is
// complete (a truncated download, say) is refused rather than shown with a
// grey lower part. Every reason is in Russian; a detail of the JPEG library
// that has no Russian text here is left out.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace pictures {

inline constexpr qint64 kMaxPixels = 33'554'432;
inline constexpr qint64 kMaxFileBytes = 256 * 1024 * 1024;
inline constexpr int kMaxScans = 100;
// Sixteen times the blocks of the largest greyscale picture: the ten scans of
// a usual progressive colour JPEG at the largest size take half of it.
inline constexpr qint64 kMaxScanBlocks = 16 * (kMaxPixels / 64);

struct Picture {
    QImage image;   // null on failure
    QString error;  // why, on failure
    bool ok() const { return !image.isNull(); }
};

// A file whose name ends in none of the kinds the picture dialog offers
// (.jpg, .jpeg, .bmp) is refused unread. Otherwise the decoder is chosen by
// the first bytes (decodePicture), so a JPEG named .bmp loads. The name is
// in files::decodeName's form: any Linux name can be loaded.
Picture loadPictureFile(const QString &path);

// Chosen by the first bytes: FF D8 FF is a JPEG, "BM" a bitmap; anything else
// is refused as a picture of an unknown kind.
Picture decodePicture(const QByteArray &data);
Picture decodeJpeg(const QByteArray &data);
Picture decodeBmp(const QByteArray &data);

// The message shown when a picture file cannot be loaded; an empty reason is
// left out.
QString failureMessage(const QString &path, const QString &reason);

}  // namespace pictures
