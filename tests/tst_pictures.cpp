// Background picture files through the real loader.
#include "jpegfixtures.h"
#include "pictures.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <ctime>
#include <sys/stat.h>
#include <unistd.h>

// QtTest runs initTestCase first. For each slot that has a _data twin, it runs the twin first and
// then runs the slot once for each row the twin adds.
class TestPictures : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void load_data();
    void load();
    void pictureAtThePixelCapIsHeldOnce();
    void kindChosenByContent_data();
    void kindChosenByContent();
    void progressiveWorkIsBounded_data();
    void progressiveWorkIsBounded();
    void detailsInRussian_data();
    void detailsInRussian();

private:
    QString write(const QString &name, const QByteArray &bytes);
    // Every file the data functions write lives here until the test object is destroyed, so the
    // paths stored in data rows stay valid while their tests run.
    QTemporaryDir m_dir;
};

namespace {

// Encodes a width × height picture of one colour as BMP bytes in memory through QImage, so bitmap
// rows need no fixture encoder.
QByteArray bmp(int width, int height, const QColor &colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

// A figure of /proc/self/status, in KiB.
qint64 statusKiB(const QByteArray &name)
{
    // For a line such as "VmHWM:   131044 kB", the text after the name and colon is trimmed and
    // its first space-separated word is taken, giving 131044. The colon appended to the name keeps
    // a longer field name that merely starts with it from matching.
    QFile status(QStringLiteral("/proc/self/status"));
    // The function returns -1 when the file cannot be opened and also when no line carries the
    // name, so callers check for a positive figure.
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(name + ':'))
            return line.mid(name.size() + 1).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// The processor time this thread has taken so far.
qint64 threadMilliseconds()
{
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    // Seconds and nanoseconds fold into whole milliseconds: 2 s and 345678901 ns give 2345.
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// Writes value over the four bytes starting at offset, lowest byte first, as BMP headers store
// numbers: 70000, which is 0x00011170, becomes 70 11 01 00. The array must already hold offset + 4
// bytes.
void putLittleEndian(QByteArray &bytes, int offset, quint32 value)
{
    for (int k = 0; k < 4; ++k)
        bytes[offset + k] = char((value >> (8 * k)) & 0xFF);
}

}  // namespace

QString TestPictures::write(const QString &name, const QByteArray &bytes)
{
    const QString path = m_dir.filePath(name);
    QFile file(path);
    // qFatal stops the whole run here rather than let a row point at a file that was never
    // written. WriteOnly truncates any earlier file of the same name.
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    // The QFile closes when it leaves scope, so the bytes are on disk before the returned path is
    // used.
    file.write(bytes);
    return path;
}

void TestPictures::initTestCase() { QVERIFY(m_dir.isValid()); }

void TestPictures::load_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");     // empty when the file must be refused
    QTest::addColumn<QColor>("colour");  // of the middle pixel
    QTest::addColumn<QString>("error");  // part of the reason

    const QColor orange(240, 120, 20);
    // The same orange picture is encoded plainly and progressively. The bad JPEG rows are derived
    // from these bytes, so each differs only in what its row names.
    const QByteArray jpeg = fixtures::encodeJpeg(64, 48, orange);
    const QByteArray progressive = fixtures::encodeJpeg(64, 48, orange, true);

    QTest::newRow("JPEG") << write("a.jpg", jpeg) << QSize(64, 48) << orange << QString();
    QTest::newRow("JPEG with .jpeg in capitals") << write("b.JPEG", jpeg) << QSize(64, 48) << orange << QString();
    QTest::newRow("progressive JPEG") << write("p.jpg", progressive) << QSize(64, 48) << orange << QString();
    QTest::newRow("BMP") << write("c.bmp", bmp(30, 20, Qt::blue)) << QSize(30, 20) << QColor(Qt::blue) << QString();

    // Only a fragment of the reason is listed, because load checks the error with contains.
    QTest::newRow("truncated JPEG") << write("t.jpg", jpeg.left(jpeg.size() / 2)) << QSize() << QColor()
                                    << "файл обрезан";
    QTest::newRow("JPEG claiming 65000 x 65000")
        << write("huge.jpg", fixtures::withDimensions(jpeg, 65000, 65000)) << QSize() << QColor() << "слишком большой";
    // 50 repeated scans must still load, while 5000 must be refused for too many passes.
    QTest::newRow("progressive JPEG with 60 scans")
        << write("sixty.jpg", fixtures::withRepeatedLastScan(progressive, 50)) << QSize(64, 48) << orange << QString();
    QTest::newRow("progressive JPEG with thousands of scans")
        << write("scans.jpg", fixtures::withRepeatedLastScan(progressive, 5000)) << QSize() << QColor()
        << "слишком много проходов";
    // A valid 8 × 8 red PNG, refused under both a JPEG and a BMP name.
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::red);
        image.save(&buffer, "PNG");
    }
    QTest::newRow("PNG renamed .jpg") << write("png.jpg", png) << QSize() << QColor() << "не JPEG";
    QTest::newRow("PNG renamed .bmp") << write("png.bmp", png) << QSize() << QColor() << "не рисунок BMP";
    // An empty QByteArray gives an existing zero-length regular file, so the refusal can only come
    // from its size.
    QTest::newRow("empty JPEG") << write("empty.jpg", {}) << QSize() << QColor() << "файл пуст";
    QTest::newRow("empty BMP") << write("empty.bmp", {}) << QSize() << QColor() << "файл пуст";
    QTest::newRow("unknown extension") << write("a.gif", jpeg) << QSize() << QColor() << "неизвестный вид";

    // A bitmap whose file and image size fields claim 4 GB: those fields are
    // not trusted, the pixels are read from the dimensions.
    QByteArray sizeClaim = bmp(30, 20, Qt::blue);
    // In the BMP headers, offset 2 holds the file size and offset 34 the image size. Both become
    // 0xFFFFFFFF while width and height stay 30 × 20, and the row still expects the picture to
    // load.
    putLittleEndian(sizeClaim, 2, 0xFFFFFFFFu);
    putLittleEndian(sizeClaim, 34, 0xFFFFFFFFu);
    QTest::newRow("BMP whose size fields claim 4 GB")
        << write("claim.bmp", sizeClaim) << QSize(30, 20) << QColor(Qt::blue) << QString();
    QByteArray tooLarge = bmp(30, 20, Qt::blue);
    // Offsets 18 and 22 are the width and height. 70000 × 70000 is 4.9 billion pixels, far beyond
    // the cap exercised in pictureAtThePixelCapIsHeldOnce.
    putLittleEndian(tooLarge, 18, 70000);
    putLittleEndian(tooLarge, 22, 70000);
    QTest::newRow("BMP claiming 70000 x 70000")
        << write("large.bmp", tooLarge) << QSize() << QColor() << "слишком большой";
    QByteArray lowest = bmp(30, 20, Qt::blue);
    // Read as a signed 32-bit value, a height of 0x80000000 is -2^31. The row expects the
    // too-large reason.
    putLittleEndian(lowest, 22, 0x80000000u);
    QTest::newRow("BMP with height -2^31") << write("lowest.bmp", lowest) << QSize() << QColor() << "слишком большой";
    QByteArray cut = bmp(30, 20, Qt::blue);
    // Keeping only 70 bytes leaves far less than the pixel data of 30 × 20.
    QTest::newRow("truncated BMP") << write("cut.bmp", cut.left(70)) << QSize() << QColor() << "файл обрезан";

    // A directory, a FIFO and a symbolic link, each given a picture extension, are all expected to
    // be refused as not a regular file.
    const QString folder = m_dir.filePath("folder.jpg");
    QDir().mkpath(folder);
    QTest::newRow("directory") << folder << QSize() << QColor() << "не обычный файл";
    const QString pipe = m_dir.filePath("pipe.jpg");
    ::mkfifo(QFile::encodeName(pipe).constData(), 0600);
    QTest::newRow("named pipe") << pipe << QSize() << QColor() << "не обычный файл";
    const QString zero = m_dir.filePath("zero.bmp");
    // The link's target yields zero bytes without end.
    QFile::link(QStringLiteral("/dev/zero"), zero);
    QTest::newRow("link to /dev/zero") << zero << QSize() << QColor() << "не обычный файл";
    QTest::newRow("missing file") << m_dir.filePath("missing.jpg") << QSize() << QColor() << "файл не найден";
}

void TestPictures::load()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QFETCH(QColor, colour);
    QFETCH(QString, error);

    QElapsedTimer timer;
    timer.start();
    const pictures::Picture picture = pictures::loadPictureFile(path);
    qDebug("%s: %lld ms", qPrintable(QFileInfo(path).fileName()), qint64(timer.elapsed()));
    // A refusal row is marked by an empty expected size; QSize() is invalid and therefore empty.
    // Its error only needs to contain the row's fragment.
    if (size.isEmpty()) {
        QVERIFY(!picture.ok());
        QVERIFY2(picture.error.contains(error), qPrintable(picture.error));
        return;
    }
    QVERIFY2(picture.ok(), qPrintable(picture.error));
    QCOMPARE(picture.image.size(), size);
    // The middle pixel is (32, 24) for 64 × 48 and (15, 10) for 30 × 20. Each channel must be
    // within 3 of the expected colour, to allow for lossy JPEG rounding.
    const QColor middle = picture.image.pixelColor(size.width() / 2, size.height() / 2);
    QVERIFY2(qAbs(middle.red() - colour.red()) <= 3 && qAbs(middle.green() - colour.green()) <= 3 &&
                 qAbs(middle.blue() - colour.blue()) <= 3,
             qPrintable(middle.name()));
}

// The largest picture allowed is decoded straight into its image: the
// memory it takes at its peak is that of the pixels, once.
void TestPictures::pictureAtThePixelCapIsHeldOnce()
{
    // 5792² = 33,547,264 and 5793² = 33,558,849, so the check below holds only if kMaxPixels is at
    // least the first and below the second.
    const int side = 5792;  // 5792 x 5792 <= kMaxPixels < 5793 x 5793
    QVERIFY(qint64(side) * side <= pictures::kMaxPixels && qint64(side + 1) * (side + 1) > pictures::kMaxPixels);
    const QColor blue(40, 90, 200);
    // The JPEG is encoded and written before the peak is reset, so the encoder's buffers do not
    // count toward the growth measured.
    const QString path = write("cap.jpg", fixtures::encodeJpeg(side, side, blue));
    // From here on the peak of resident memory counts.
    QFile peak(QStringLiteral("/proc/self/clear_refs"));
    // On Linux, writing "5" to clear_refs resets VmHWM to the current resident size. Where that is
    // refused, the test skips instead of measuring an older peak.
    if (!peak.open(QIODevice::WriteOnly) || peak.write("5") != 1 || !peak.flush())
        QSKIP("the peak of resident memory cannot be reset here");
    peak.close();
    const qint64 before = statusKiB("VmHWM");
    QVERIFY(before > 0);
    {
        const pictures::Picture picture = pictures::loadPictureFile(path);
        QVERIFY2(picture.ok(), qPrintable(picture.error));
        QCOMPARE(picture.image.size(), QSize(side, side));
        const QColor corner = picture.image.pixelColor(side - 1, side - 1);
        QVERIFY2(qAbs(corner.red() - blue.red()) <= 3 && qAbs(corner.blue() - blue.blue()) <= 3,
                 qPrintable(corner.name()));
    }
    const qint64 taken = statusKiB("VmHWM") - before;
    // At 4 bytes a pixel, 33,547,264 pixels take 131,044 KiB. The peak must therefore grow by at
    // least 117,939 KiB and by less than 163,805 KiB, and a second full copy would exceed that
    // bound.
    const qint64 pixels = qint64(side) * side * 4 / 1024;
    qInfo("the picture's pixels: %lld KiB; the peak grew by %lld KiB", pixels, taken);
    QVERIFY(taken >= pixels * 9 / 10);  // the measure sees the picture at all
    QVERIFY2(taken < pixels * 5 / 4, "the pixels are held once");
}

void TestPictures::kindChosenByContent_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");     // empty when the file must be refused
    QTest::addColumn<QString>("error");  // part of the reason

    const QByteArray jpeg = fixtures::encodeJpeg(64, 48, QColor(240, 120, 20));
    QTest::newRow("a JPEG named .bmp") << write("jpeg.bmp", jpeg) << QSize(64, 48) << QString();
    QTest::newRow("a bitmap named .jpg") << write("bitmap.jpg", bmp(30, 20, Qt::blue)) << QSize(30, 20) << QString();
    QTest::newRow("a bitmap named .JPEG") << write("bitmap.JPEG", bmp(30, 20, Qt::blue)) << QSize(30, 20) << QString();
    QTest::newRow("neither, named .bmp") << write("text.bmp", "neither JPEG nor BMP") << QSize()
                                         << "неизвестный вид рисунка";
    QTest::newRow("neither, named .jpg") << write("text.jpg", "GIF89a") << QSize() << "неизвестный вид рисунка";
    // The length is given because the literal contains zero bytes, where a plain char-pointer
    // conversion would stop.
    QTest::newRow("FF D8 without a marker after it")
        << write("soi.jpg", QByteArray("\xFF\xD8\x00\x00", 4)) << QSize() << "неизвестный вид рисунка";
}

// The decoder is chosen by the first bytes, whatever the name says.
void TestPictures::kindChosenByContent()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QFETCH(QString, error);
    const pictures::Picture picture = pictures::loadPictureFile(path);
    if (size.isEmpty()) {
        QVERIFY(!picture.ok());
        QVERIFY2(picture.error.contains(error), qPrintable(picture.error));
        return;
    }
    QVERIFY2(picture.ok(), qPrintable(picture.error));
    QCOMPARE(picture.image.size(), size);
}

void TestPictures::progressiveWorkIsBounded_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("loads");

    // The largest picture allowed, in flat grey: its last scan (a
    // refinement of all the coefficients) repeated.
    const int side = 5792;
    // Encoded once at the cap's side and copied into each grey row's file.
    const QByteArray grey = fixtures::encodeGreyJpeg(side, side, 128, true);
    QTest::newRow("2000 repeated refinement scans")
        << write("grey2000.jpg", fixtures::withRepeatedLastScan(grey, 2000)) << false;
    // The counts in the row names add the repeats to the plain grey picture's 6 scans: 6 + 90 =
    // 96. Both repeated rows expect refusal.
    QTest::newRow("96 scans: under the scan limit")
        << write("grey96.jpg", fixtures::withRepeatedLastScan(grey, 90)) << false;
    QTest::newRow("the usual 6 scans in grey") << write("grey6.jpg", grey) << true;
    QTest::newRow("the usual 10 scans in colour")
        << write("colour10.jpg", fixtures::encodeJpeg(side, side, QColor(40, 90, 200), true)) << true;
}

// However many scans a progressive JPEG repeats, it holds the program up
// for about a second at most; a usual progressive photo of the largest size
// allowed still loads.
void TestPictures::progressiveWorkIsBounded()
{
    QFETCH(QString, path);
    QFETCH(bool, loads);
    // The work is timed by the processor time it takes, which other
    // programs running beside the test do not lengthen.
    const qint64 before = threadMilliseconds();
    const pictures::Picture picture = pictures::loadPictureFile(path);
    const qint64 taken = threadMilliseconds() - before;
    qInfo("%s: %lld ms, %s", qPrintable(QFileInfo(path).fileName()), taken,
          picture.ok() ? "loaded" : qPrintable(picture.error));
    QCOMPARE(picture.ok(), loads);
    // A refusal must be the too-many-passes one, not some other quick failure.
    if (!loads)
        QVERIFY2(picture.error.contains(QStringLiteral("слишком много проходов")), qPrintable(picture.error));
    // The bound applies to refusals as much as to loads.
    QVERIFY2(taken < 1200, qPrintable(QStringLiteral("%1 ms").arg(taken)));
    // Removing each file after its row keeps the large fixtures from piling up in m_dir.
    QFile::remove(path);
}

void TestPictures::detailsInRussian_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");  // the whole reason

    const QByteArray jpeg = fixtures::encodeJpeg(64, 48, QColor(240, 120, 20));
    QTest::newRow("not a JPEG") << QByteArray("GIF89a and more") << "это не JPEG";
    QTest::newRow("truncated") << jpeg.left(jpeg.size() / 2) << "файл обрезан";
    QTest::newRow("cut inside its headers") << jpeg.left(300) << "файл обрезан";
    // The row names describe the changes: 12-bit samples and lossless and hierarchical frame
    // markers, all expected to give one unsupported-kind reason.
    QTest::newRow("12 bits a sample") << fixtures::withPrecision(jpeg, 12) << "этот вид JPEG не поддерживается";
    QTest::newRow("lossless") << fixtures::withFrameMarker(jpeg, 0xC3) << "этот вид JPEG не поддерживается";
    QTest::newRow("hierarchical") << fixtures::withFrameMarker(jpeg, 0xC5) << "этот вид JPEG не поддерживается";
    QTest::newRow("65535 pixels wide") << fixtures::withDimensions(jpeg, 65535, 10) << "рисунок слишком большой";
    // A zero width gives the damaged-or-not-JPEG reason, while 65535 wide gives the too-large one.
    QTest::newRow("no width") << fixtures::withDimensions(jpeg, 0, 10) << "файл повреждён или это не JPEG";
    QByteArray tables = jpeg;
    // replace changes every occurrence of the two bytes, not only the first, so no quantization
    // table remains.
    tables.replace(QByteArray("\xFF\xDB", 2), QByteArray("\xFF\xFE", 2));  // the quantization tables made comments
    QTest::newRow("no quantization tables") << tables << "файл повреждён или это не JPEG";
}

// What libjpeg says is given in Russian for the common cases and left out
// otherwise, never in English inside the Russian sentence.
void TestPictures::detailsInRussian()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    // The bytes go straight to decodeJpeg, with no file involved, and the reason is compared whole
    // rather than by fragment.
    const pictures::Picture picture = pictures::decodeJpeg(bytes);
    QVERIFY(!picture.ok());
    QCOMPARE(picture.error, reason);
    // failureMessage quotes the path in «» and appends the reason and a full stop: for "файл
    // обрезан" it gives "Не удалось загрузить рисунок «/home/user/a.jpg»: файл обрезан."
    const QString message = pictures::failureMessage(QStringLiteral("/home/user/a.jpg"), picture.error);
    QCOMPARE(message, QStringLiteral("Не удалось загрузить рисунок «/home/user/a.jpg»: %1.").arg(reason));
}

QTEST_GUILESS_MAIN(TestPictures)
#include "tst_pictures.moc"
