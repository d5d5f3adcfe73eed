/*
 * Builds small JPEG files of one colour with libjpeg and alters their bytes to make unusual or
 * broken inputs for the picture tests. encode compresses one repeated row into memory. The with…
 * helpers copy a finished file and then patch its frame header or repeat its last scan. They find
 * the header with frameHeader or with their own search, and none of them checks that the result is
 * still a valid JPEG.
 */
#include "jpegfixtures.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

namespace fixtures {

namespace {

// pixel holds one sample per component: three for RGB, one for grey.
QByteArray encode(int width, int height, const unsigned char *pixel, int components, bool progressive)
{
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char *buffer = nullptr;
    unsigned long size = 0;
    // libjpeg allocates and grows buffer and sets size when compression finishes; the bytes are
    // then copied into a QByteArray and the buffer is released with free.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(width);
    info.image_height = JDIMENSION(height);
    info.input_components = components;
    info.in_color_space = components == 1 ? JCS_GRAYSCALE : JCS_RGB;
    // jpeg_set_defaults reads in_color_space, so it comes after the colour space is set and before
    // the quality, which forces baseline tables.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    if (progressive)
        jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    // One row of width × components bytes, with every pixel alike, is written for every scanline,
    // so the whole picture is one colour.
    std::vector<unsigned char> row(std::size_t(width) * std::size_t(components));
    for (int x = 0; x < width; ++x)
        for (int c = 0; c < components; ++c)
            row[std::size_t(components) * std::size_t(x) + std::size_t(c)] = pixel[c];
    while (info.next_scanline < info.image_height) {
        JSAMPROW line = row.data();
        jpeg_write_scanlines(&info, &line, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    QByteArray out(reinterpret_cast<const char *>(buffer), qsizetype(size));
    std::free(buffer);
    return out;
}

// The offset of the frame header's marker (FF C0 ... FF CF but for DHT C4,
// JPG C8 and DAC CC), or -1.
qsizetype frameHeader(const QByteArray &jpeg)
{
    // The bound i + 9 < size keeps the bytes through the width's low byte, 8 past the marker,
    // inside the array.
    for (qsizetype i = 0; i + 9 < jpeg.size(); ++i) {
        const uchar marker = uchar(jpeg[i + 1]);
        if (uchar(jpeg[i]) == 0xFF && marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 &&
            marker != 0xCC)
            return i;
    }
    return -1;
}

}  // namespace

QByteArray encodeJpeg(int width, int height, const QColor &colour, bool progressive)
{
    const unsigned char rgb[3] = {static_cast<unsigned char>(colour.red()), static_cast<unsigned char>(colour.green()),
                                  static_cast<unsigned char>(colour.blue())};
    return encode(width, height, rgb, 3, progressive);
}

QByteArray encodeGreyJpeg(int width, int height, int grey, bool progressive)
{
    const unsigned char value = static_cast<unsigned char>(grey);
    return encode(width, height, &value, 1, progressive);
}

QByteArray withRepeatedLastScan(const QByteArray &jpeg, int copies)
{
    // The last scan runs from the last SOS marker to the EOI marker.
    const qsizetype start = jpeg.lastIndexOf(QByteArray("\xFF\xDA", 2));
    const qsizetype end = jpeg.lastIndexOf(QByteArray("\xFF\xD9", 2));
    // Example: with the last SOS at 600 and EOI at 900, scan holds bytes 600 to 899, and copies =
    // 2 gives the file up to 900, two more copies of those 300 bytes, then FF D9.
    const QByteArray scan = jpeg.mid(start, end - start);
    QByteArray out = jpeg.left(end);
    for (int k = 0; k < copies; ++k)
        out += scan;
    out += jpeg.mid(end);
    return out;
}

QByteArray withDimensions(const QByteArray &jpeg, int width, int height)
{
    QByteArray out = jpeg;
    // Baseline (C0) or progressive (C2) frame header: FF Cx, length, precision, height, width.
    for (qsizetype i = 0; i + 9 < out.size(); ++i) {
        // Only the first C0 or C2 header is patched, a narrower set than frameHeader accepts; a
        // file with neither comes back unchanged.
        if (uchar(out[i]) == 0xFF && (uchar(out[i + 1]) == 0xC0 || uchar(out[i + 1]) == 0xC2)) {
            // Height and width are stored big-endian in two bytes each, after the length bytes and
            // the precision byte: a width of 300 becomes 0x01 0x2C, and values above 65535 lose
            // their high bits.
            out[i + 5] = char(height >> 8);
            out[i + 6] = char(height & 0xFF);
            out[i + 7] = char(width >> 8);
            out[i + 8] = char(width & 0xFF);
            break;
        }
    }
    return out;
}

QByteArray withFrameMarker(const QByteArray &jpeg, int marker)
{
    QByteArray out = jpeg;
    const qsizetype at = frameHeader(out);
    // The marker byte follows FF; when no frame header is found the copy is returned unchanged.
    if (at >= 0)
        out[at + 1] = char(marker);
    return out;
}

QByteArray withPrecision(const QByteArray &jpeg, int bits)
{
    QByteArray out = jpeg;
    const qsizetype at = frameHeader(out);
    // The precision is the byte after the two length bytes.
    if (at >= 0)
        out[at + 4] = char(bits);
    return out;
}

}  // namespace fixtures
