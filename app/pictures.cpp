/*
 * Turns a picture file's bytes into an RGB32 QImage, or gives a Russian reason for refusing it.
 * loadPictureFile filters by the name's ending and reads the file through files::readRegularFile,
 * capped at kMaxFileBytes. decodePicture then picks decodeJpeg or decodeBmp by the leading bytes.
 * The JPEG path runs libjpeg inside decodeJpegRaw, whose error, message and progress hooks jump
 * back to its setjmp with a JpegError that decodeJpeg turns into text. The BMP path checks the
 * header's claimed size and completeness first, then lets QImageReader decode under an allocation
 * limit.
 */
#include "pictures.h"

#include "regularfile.h"

#include <QBuffer>
#include <QImageReader>

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <algorithm>
#include <cstring>

#include <jpeglib.h>
#include <jerror.h>

namespace pictures {

namespace {

// A null image is what marks failure, since Picture::ok tests only the image.
Picture failure(const QString &reason) { return {QImage(), reason}; }

// ---- JPEG -----------------------------------------------------------------

enum class JpegError { None, Library, NotJpeg, Unsupported, TooLarge, TooManyScans, Truncated, OutOfMemory };

// pub comes first, so the jpeg_error_mgr pointer the library keeps in info->err can be cast back
// to the whole struct in fail.
struct JpegErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    JpegError error;
};

struct JpegProgress {
    jpeg_progress_mgr pub;
    int countedScan;      // the last scan whose blocks are counted
    std::int64_t blocks;  // blocks of all the scans begun so far
};

// Where the decoder writes its rows: the caller's picture, made by
// `allocate` once the size is known, so the pixels are decoded straight into
// it. Plain data only, since it lives across the setjmp of decodeJpegRaw.
struct JpegOutput {
    unsigned char *(*allocate)(void *picture, int width, int height, std::size_t *stride);
    void *picture;
};

// Records the error and jumps back to the setjmp in decodeJpegRaw, so control never returns into
// the library after an error.
[[noreturn]] void fail(j_common_ptr info, JpegError error)
{
    auto *errors = reinterpret_cast<JpegErrorManager *>(info->err);
    errors->error = error;
    std::longjmp(errors->jump, 1);
}

// The library's error, as one of the cases a message tells in Russian.
JpegError classify(int code)
{
    switch (code) {
    case JERR_NO_SOI:
        return JpegError::NotJpeg;
    case JERR_INPUT_EMPTY:
    case JERR_INPUT_EOF:
        return JpegError::Truncated;
    case JERR_SOF_UNSUPPORTED:
    case JERR_BAD_PRECISION:
    case JERR_ARITH_NOTIMPL:
    case JERR_NOTIMPL:
    case JERR_NOT_COMPILED:
    case JERR_CONVERSION_NOTIMPL:
    case JERR_COMPONENT_COUNT:
        return JpegError::Unsupported;
    case JERR_IMAGE_TOO_BIG:
    case JERR_WIDTH_OVERFLOW:
        return JpegError::TooLarge;
    case JERR_OUT_OF_MEMORY:
        return JpegError::OutOfMemory;
    default:
        return JpegError::Library;
    }
}

// Replaces the library's error_exit, whose default ends the process, so every fatal library error
// lands back in decodeJpegRaw.
[[noreturn]] void onError(j_common_ptr info) { fail(info, classify(info->err->msg_code)); }

// The replacement prints nothing; of all warnings and traces, only a premature end of data is
// acted on, failing as Truncated.
void onMessage(j_common_ptr info, int level)
{
    // A warning about data ending early means the file is truncated.
    if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF)
        fail(info, JpegError::Truncated);
}

// Called before each piece of input is decoded, so also as each scan
// begins, once the scan's components are set up.
void onProgress(j_common_ptr info)
{
    if (!info->is_decompressor)
        return;
    const auto *decompress = reinterpret_cast<j_decompress_ptr>(info);
    if (decompress->input_scan_number > kMaxScans)
        fail(info, JpegError::TooManyScans);
    auto *progress = reinterpret_cast<JpegProgress *>(info->progress);
    // Each scan is counted once, on the first call that sees its number; since countedScan starts
    // at 0, a scan number of 0 adds nothing.
    if (decompress->input_scan_number != progress->countedScan) {
        progress->countedScan = decompress->input_scan_number;
        // A scan's blocks are MCUs across times MCU rows times blocks per MCU, at least one: a
        // 1024 x 1024 scan of 16 x 16 MCUs with 6 blocks each adds 64 * 64 * 6 = 24,576, against a
        // limit of 16 * 524,288 = 8,388,608.
        progress->blocks += std::int64_t(decompress->MCUs_per_row) * decompress->MCU_rows_in_scan *
                            std::max(decompress->blocks_in_MCU, 1);
        if (progress->blocks > kMaxScanBlocks)
            fail(info, JpegError::TooManyScans);
    }
}

// CMYK and RGB32 both take four bytes per pixel, so pixel x can be overwritten once its bytes are
// read. Values are first brought to the form where 255 means no ink, then each channel is scaled
// by k: a non-inverted (0, 255, 0, 0) becomes (255, 0, 255, 255), giving qRgb(255, 0, 255).
void cmykToRgb32(unsigned char *row, int width, bool inverted)
{
    // In place, left to right: each CMYK pixel becomes an RGB32 pixel.
    auto *pixels = reinterpret_cast<QRgb *>(row);
    for (int x = 0; x < width; ++x) {
        const unsigned char *p = row + 4 * x;
        int c = p[0], m = p[1], y = p[2], k = p[3];
        if (!inverted) {
            c = 255 - c;
            m = 255 - m;
            y = 255 - y;
            k = 255 - k;
        }
        pixels[x] = qRgb(c * k / 255, m * k / 255, y * k / 255);
    }
}

// Every libjpeg call is here. Returns the error; on success the picture
// made by out->allocate holds the pixels.
JpegError decodeJpegRaw(const unsigned char *data, unsigned long size, const JpegOutput *out)
{
    jpeg_decompress_struct info;
    JpegErrorManager errors;
    JpegProgress progress;
    std::memset(&info, 0, sizeof info);

    info.err = jpeg_std_error(&errors.pub);
    errors.pub.error_exit = onError;
    errors.pub.emit_message = onMessage;
    errors.error = JpegError::None;

    // setjmp returns 0 on the way through and 1 when fail jumps here; the decompressor is then
    // torn down and the recorded error returned.
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        return errors.error;
    }

    jpeg_create_decompress(&info);
    progress.pub.progress_monitor = onProgress;
    progress.countedScan = 0;
    progress.blocks = 0;
    info.progress = &progress.pub;
    // The decoder reads straight from the caller's bytes, which must stay alive until this
    // function returns.
    jpeg_mem_src(&info, data, size);
    jpeg_read_header(&info, TRUE);

    // Checked before jpeg_start_decompress and before any pixel buffer exists, multiplied in 64
    // bits: 8192 x 4096 = 33,554,432 passes exactly, 8193 x 4096 is refused.
    if (std::int64_t(info.image_width) * info.image_height > kMaxPixels)
        fail(reinterpret_cast<j_common_ptr>(&info), JpegError::TooLarge);

    // For CMYK and YCCK the library hands out four CMYK bytes per pixel, converted row by row
    // below; any other colour space is decoded through libjpeg-turbo's extended colour spaces
    // straight into RGB32's memory layout.
    const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    // The byte order of a 32-bit 0xffRRGGBB pixel in memory.
    info.out_color_space = cmyk ? JCS_CMYK : Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB;
    jpeg_start_decompress(&info);

    std::size_t stride = 0;
    // Made only after jpeg_start_decompress has fixed the output size; rows are then written at
    // the picture's own stride.
    unsigned char *pixels = out->allocate(out->picture, int(info.output_width), int(info.output_height), &stride);
    if (!pixels)
        fail(reinterpret_cast<j_common_ptr>(&info), JpegError::OutOfMemory);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = pixels + stride * info.output_scanline;
        jpeg_read_scanlines(&info, &row, 1);
        if (cmyk)
            cmykToRgb32(row, int(info.output_width), info.saw_Adobe_marker);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return JpegError::None;
}

// Makes the picture the decoder writes into.
unsigned char *allocatePicture(void *picture, int width, int height, std::size_t *stride)
{
    auto *image = static_cast<QImage *>(picture);
    *image = QImage(width, height, QImage::Format_RGB32);
    if (image->isNull())
        return nullptr;
    *stride = std::size_t(image->bytesPerLine());
    return image->bits();
}

// ---- BMP ------------------------------------------------------------------

std::uint32_t littleEndian(const QByteArray &data, qsizetype offset, int bytes)
{
    // Reads the bytes from the highest down, shifting left each time: the bytes 0x36, 0, 0, 0 give
    // 54. Callers check the array's length first.
    std::uint32_t value = 0;
    for (int k = bytes - 1; k >= 0; --k)
        value = (value << 8) | static_cast<unsigned char>(data[offset + k]);
    return value;
}

// The dimensions a bitmap's header claims, checked before the reader sees it.
QString checkBmpHeader(const QByteArray &data)
{
    // 26 bytes hold the 14-byte file header and the 12-byte smallest info header, covering every
    // field read in that case; the larger header also needs 34.
    if (data.size() < 26 || data[0] != 'B' || data[1] != 'M')
        return QStringLiteral("это не рисунок BMP");
    const std::uint32_t headerSize = littleEndian(data, 14, 4);
    std::int64_t width = 0;
    std::int64_t height = 0;
    std::int64_t bitsPerPixel = 0;
    std::uint32_t compression = 0;
    // A 12-byte header has 16-bit dimensions and no compression field, so compression stays 0 and
    // its pixels always get the completeness check below.
    if (headerSize == 12) {
        width = std::int16_t(littleEndian(data, 18, 2));
        height = std::int16_t(littleEndian(data, 20, 2));
        bitsPerPixel = littleEndian(data, 24, 2);
    } else if (headerSize >= 40 && data.size() >= 34) {
        width = std::int32_t(littleEndian(data, 18, 4));
        height = std::int32_t(littleEndian(data, 22, 4));
        bitsPerPixel = littleEndian(data, 28, 2);
        compression = littleEndian(data, 30, 4);
    } else {
        return QStringLiteral("неизвестный заголовок BMP");
    }
    if (height < 0)
        height = -height;  // top-down bitmap; in 64 bits, so -2^31 is safe
    if (width <= 0 || height <= 0)
        return QStringLiteral("неверные размеры рисунка");
    // Both sides are positive and below 2^31, so the product fits in 64 bits; 8192 x 4097 =
    // 33,562,624 is refused.
    if (width * height > kMaxPixels)
        return QStringLiteral("рисунок слишком большой");
    // Uncompressed pixels must all be there, as in a JPEG file.
    constexpr std::uint32_t kRgb = 0, kBitFields = 3;
    if (compression == kRgb || compression == kBitFields) {
        // Each row is padded to whole 32-bit words: 3 pixels at 24 bits give (72 + 31) / 32 * 4 =
        // 12 bytes.
        const std::int64_t stride = (width * bitsPerPixel + 31) / 32 * 4;
        const std::int64_t pixelsStart = littleEndian(data, 10, 4);
        if (pixelsStart + stride * height > data.size())
            return QStringLiteral("файл обрезан");
    }
    return {};
}

}  // namespace

Picture decodeJpeg(const QByteArray &data)
{
    if (data.isEmpty())
        return failure(QStringLiteral("файл пуст"));
    QImage image;
    const JpegOutput out{allocatePicture, &image};
    const JpegError error = decodeJpegRaw(reinterpret_cast<const unsigned char *>(data.constData()),
                                          static_cast<unsigned long>(data.size()), &out);
    switch (error) {
    case JpegError::None:
        return {image, {}};
    case JpegError::NotJpeg:
        return failure(QStringLiteral("это не JPEG"));
    case JpegError::Unsupported:
        return failure(QStringLiteral("этот вид JPEG не поддерживается"));
    case JpegError::TooLarge:
        return failure(QStringLiteral("рисунок слишком большой"));
    case JpegError::TooManyScans:
        return failure(QStringLiteral("слишком много проходов в прогрессивном JPEG"));
    case JpegError::Truncated:
        return failure(QStringLiteral("файл обрезан"));
    case JpegError::OutOfMemory:
        return failure(QStringLiteral("не хватает памяти"));
    case JpegError::Library:
        break;
    }
    // The library's own text is English: left out.
    return failure(QStringLiteral("файл повреждён или это не JPEG"));
}

Picture decodeBmp(const QByteArray &data)
{
    if (data.isEmpty())
        return failure(QStringLiteral("файл пуст"));
    const QString headerProblem = checkBmpHeader(data);
    if (!headerProblem.isEmpty())
        return failure(headerProblem);
    QByteArray copy = data;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    // The limit is in megabytes: 128 MiB is kMaxPixels at four bytes per pixel, 33,554,432 * 4 =
    // 134,217,728.
    reader.setAllocationLimit(128);
    QImage image = reader.read();
    if (image.isNull())
        return failure(QStringLiteral("файл повреждён или это не рисунок BMP"));
    return {image.convertToFormat(QImage::Format_RGB32), {}};
}

Picture decodePicture(const QByteArray &data)
{
    if (data.isEmpty())
        return failure(QStringLiteral("файл пуст"));
    if (data.startsWith("\xFF\xD8\xFF"))
        return decodeJpeg(data);
    if (data.startsWith("BM"))
        return decodeBmp(data);
    return failure(QStringLiteral("неизвестный вид рисунка: это не JPEG и не рисунок BMP"));
}

Picture loadPictureFile(const QString &path)
{
    const QString lower = path.toLower();
    const bool offered = lower.endsWith(QLatin1String(".jpg")) || lower.endsWith(QLatin1String(".jpeg")) ||
                         lower.endsWith(QLatin1String(".bmp"));
    if (!offered)
        return failure(QStringLiteral("неизвестный вид рисунка (нужен JPEG или BMP)"));

    const files::Contents contents = files::readRegularFile(path, kMaxFileBytes);
    if (!contents.ok())
        return failure(contents.error);
    return decodePicture(contents.bytes);
}

QString failureMessage(const QString &path, const QString &reason)
{
    // The file name goes through displayName, so bytes that are not UTF-8 appear as replacement
    // characters.
    return files::withReason(QStringLiteral("Не удалось загрузить рисунок «%1»").arg(files::displayName(path)), reason);
}

}  // namespace pictures
