// The appearance settings, the About and welcome screens, and the settings
// store applied to the real windows across simulated restarts.
#include "Unit1.h"
#include "Unit10.h"
#include "Unit24.h"
#include "Unit25.h"
#include "Unit3.h"
#include "Unit5.h"
#include "appearance.h"
#include "asnobody.h"
#include "artwork.h"
#include "jpegfixtures.h"
#include "screens.h"
#include "support.h"
#include "windowframe.h"

#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <cerrno>
#include <functional>
#include <map>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <ftw.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

class TestAppearance : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void firstRunGreetsAndSaves();
    void applyChangesTheBackgroundOfScreensShownLater();
    void trackBarWithoutApplyIsRestored();
    void ownPictureIsRestored();
    void trackBarAfterOwnPictureForgetsIt();
    void badPictureKeepsPreviewAndFlag();
    void unstretchedPictureIsDrawnOnceTopLeft();
    void missingStoredPictureFallsBack_data();
    void missingStoredPictureFallsBack();
    void unreachablePlaceIsMended_data();
    void unreachablePlaceIsMended();
    void restartsKeepTheOuterPlace();
    void mainWindowPlacement_data();
    void mainWindowPlacement();
    void failedSaveIsShown_data();
    void failedSaveIsShown();
    void pictureDialogFilter();
    void pictureDialogReportsWhatItCannotUse_data();
    void pictureDialogReportsWhatItCannotUse();
    void aboutScreen();
    void aboutScreenKeys_data();
    void aboutScreenKeys();
    void aboutLinkShowsItsFocus();
    void aboutLinkThatCannotBeOpened_data();
    void aboutLinkThatCannotBeOpened();
    void unreadableStoreIsToldAndKept();
    void oldMacStoreIsRestored();
    void nameThatIsNotUtf8_data();
    void nameThatIsNotUtf8();
    void nameTooLongToStoreIsRefused();
    void storedLineTooLongIsTold();

private:
    void restart();
    void withAboutScreen(const std::function<void()> &inside);
    void writeStore(const QByteArray &text);
    QString writeJpeg(const QString &name, const QColor &colour, QSize size = QSize(40, 30));

    QTemporaryDir m_dir;
    QString m_store;
    support::RecordingContext m_context;
    QStringList &m_messages = m_context.recorded;
    int m_welcomes = 0;
    QList<QUrl> m_opened;
};

namespace {

QByteArray fullStore(int track, int custom, const QString &picture, int stretch, const QString &groups = "010100",
                     int height = 637, int top = 29, int left = 399)
{
    static const char *names[] = {"FormGlMen", "FormPlo", "FormPer", "FormReZad", "FormRaz", "FormOb"};
    QByteArray text = QStringLiteral("FormTop1.6.1Pro=%1\nFormLeft1.6.1Pro=%2\nTrackPosition1.6.1Pro=%3\n"
                                     "PhonSvoi1.6.1Pro=%4\n")
                          .arg(top)
                          .arg(left)
                          .arg(track)
                          .arg(custom)
                          .toUtf8();
    if (!picture.isEmpty())
        text += "PhonSvoiName1.6.1Pro=" + picture.toUtf8() + "\n";
    // groups: "Главное меню", "Площадь", "Переводы", "Решение задач", "Разное", "Объём"
    for (int k = 0; k < 6; ++k)
        text += QByteArray(names[k]) + "1.6.1Pro=" + groups[k].toLatin1() + "\n";
    text +=
        "Form1.Heigh1.6.1Pro=" + QByteArray::number(height) + "\nStrech1.6.1Pro=" + QByteArray::number(stretch) + "\n";
    return text;
}

// Removes a tree whose names need not be UTF-8 (Qt does not see those).
void removeTree(const QByteArray &path)
{
    ::nftw(
        path.constData(), [](const char *name, const struct stat *, int, FTW *) { return ::remove(name); }, 16,
        FTW_DEPTH | FTW_PHYS);
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList openedGroups()
{
    QStringList names;
    for (const TRzGroup *group : Form1->RzGroupBar1->groups())
        if (group->opened())
            names << group->objectName();
    return names;
}

// The id the program's AppStream metainfo declares.
QString metainfoId()
{
    QFile file(QStringLiteral(KALKORT_METAINFO));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&file);
    if (xml.readNextStartElement() && xml.name() == u"component")
        while (xml.readNextStartElement()) {
            if (xml.name() == u"id")
                return xml.readElementText();
            xml.skipCurrentElement();
        }
    return {};
}

// Sets an environment variable, or unsets it (a null value), for the life
// of the object.
class ScopedEnv
{
public:
    ScopedEnv(const char *name, const QByteArray &value) : m_name(name), m_old(qgetenv(name))
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~ScopedEnv()
    {
        if (m_old.isNull())
            qunsetenv(m_name);
        else
            qputenv(m_name, m_old);
    }

private:
    const char *m_name;
    QByteArray m_old;
};

}  // namespace

void TestAppearance::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_store = m_dir.filePath(QStringLiteral("config/kalkort.conf"));
    QDir().mkpath(m_dir.filePath(QStringLiteral("config")));
    m_context.settingsFile = m_store;
    m_context.presentWelcome = [this] { ++m_welcomes; };
    m_context.openLink = [this](const QUrl &url) { m_opened << url; };
}

void TestAppearance::init()
{
    if (QFileInfo(m_store).isDir())
        QDir(m_store).removeRecursively();
    QFile::remove(m_store);
    m_messages.clear();
    m_welcomes = 0;
}

void TestAppearance::cleanup()
{
    if (Form1) {
        Form1->close();
        destroyScreens();
    }
}

void TestAppearance::cleanupTestCase() {}

// Closes the program as the user does (the store is saved) and starts it
// again: fresh screens, fresh appearance state, the main window shown.
void TestAppearance::restart()
{
    if (Form1) {
        Form1->close();
        destroyScreens();
    }
    calc::Appearance::instance().setBackground(calc::defaultBackground());
    calc::Appearance::instance().setStretch(true);
    createScreens(m_context);
    Form1->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
    QCoreApplication::processEvents();
}

void TestAppearance::writeStore(const QByteArray &text)
{
    QFile file(m_store);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

QString TestAppearance::writeJpeg(const QString &name, const QColor &colour, QSize size)
{
    const QString path = m_dir.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(fixtures::encodeJpeg(size.width(), size.height(), colour));
    return path;
}

void TestAppearance::firstRunGreetsAndSaves()
{
    restart();
    QTRY_COMPARE(m_welcomes, 1);
    QCOMPARE(Form1->pos(), QPoint(399, 29));
    QCOMPARE(Form1->size(), QSize(215, 637));
    QCOMPARE(openedGroups(), (QStringList{"RzGroup1", "RzGroup2"}));
    QCOMPARE(calc::Appearance::instance().background(), artwork::builtInBackground(1));
    QVERIFY(calc::Appearance::instance().stretch());

    Form1->move(420, 60);
    QTRY_COMPARE(WindowFrame::of(*Form1).outerRect().topLeft(), QPoint(420, 60));  // where the desktop shows it
    Form1->RzGroup4->setOpened(true);
    restart();
    QTest::qWait(20);
    QCOMPARE(m_welcomes, 1);  // not greeted again
    QTRY_COMPARE(Form1->pos(), QPoint(420, 60));
    QCOMPARE(openedGroups(), QStringList{"RzGroup4"});
    QCOMPARE(Form1->height(), 309);
    QFile file(m_store);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll().count('\n'), 12);  // no picture file name
    QVERIFY(screens::lastSaveSucceeded());
}

void TestAppearance::applyChangesTheBackgroundOfScreensShownLater()
{
    restart();
    screens::openItem(QStringLiteral("RzGroup1Items1"));  // "Прямоугольник"
    QVERIFY(QTest::qWaitForWindowExposed(Form3));
    showScreen(Form24);
    Form24->TrackBar1->setValue(5);
    QCOMPARE(Form24->Image2->picture(), artwork::builtInBackground(5));
    QCOMPARE(calc::Appearance::instance().background(), artwork::builtInBackground(1));
    Form24->Button2->click();
    QCOMPARE(calc::Appearance::instance().background(), artwork::builtInBackground(5));
    QCOMPARE(Form1->Image1->picture(), artwork::builtInBackground(5));
    QCOMPARE(Form24->Image1->picture(), artwork::builtInBackground(5));

    screens::openItem(QStringLiteral("RzGroup1Items0"));  // "Треугольник", made now
    QCOMPARE(Form5->Image1->picture(), artwork::builtInBackground(5));
    QCOMPARE(Form3->Image1->picture(), artwork::builtInBackground(1));  // open before Apply
    Form3->hide();
    showScreen(Form3);
    QCOMPARE(Form3->Image1->picture(), artwork::builtInBackground(5));
}

void TestAppearance::trackBarWithoutApplyIsRestored()
{
    restart();
    showScreen(Form24);
    Form24->TrackBar1->setValue(5);
    Form24->close();
    QCOMPARE(calc::Appearance::instance().background(), artwork::builtInBackground(1));
    restart();
    QCOMPARE(Form24->TrackBar1->value(), 5);
    QCOMPARE(calc::Appearance::instance().background(), artwork::builtInBackground(5));
    QCOMPARE(m_welcomes, 1);  // only the first start
}

void TestAppearance::ownPictureIsRestored()
{
    const QString picture = writeJpeg(QStringLiteral("своё фото.jpg"), QColor(30, 160, 60), QSize(50, 20));
    restart();
    bool canClose = false;
    Form24->OpenPictureDialog1CanClose(picture, canClose);
    QVERIFY(canClose);
    QCOMPARE(Form24->customBackground(), 1);
    QCOMPARE(Form24->Image2->picture().size(), QSize(50, 20));
    Form24->Button2Click();
    restart();
    QCOMPARE(Form24->customBackground(), 1);
    QCOMPARE(Form24->pictureFileName(), picture);
    const QImage background = calc::Appearance::instance().background();
    QCOMPARE(background.size(), QSize(50, 20));
    QVERIFY(qAbs(background.pixelColor(25, 10).green() - 160) <= 3);
    QVERIFY(m_messages.isEmpty());
}

void TestAppearance::trackBarAfterOwnPictureForgetsIt()
{
    const QString picture = writeJpeg(QStringLiteral("a.jpg"), Qt::red);
    restart();
    bool canClose = false;
    Form24->OpenPictureDialog1CanClose(picture, canClose);
    QCOMPARE(Form24->customBackground(), 1);
    Form24->TrackBar1->setValue(3);
    QCOMPARE(Form24->customBackground(), 0);
    restart();
    QCOMPARE(Form24->customBackground(), 0);
    QCOMPARE(calc::Appearance::instance().background(), artwork::builtInBackground(3));
    QFile file(m_store);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QVERIFY(text.contains("PhonSvoi1.6.1Pro=0\n"));
    QVERIFY(!text.contains("PhonSvoiName"));
}

void TestAppearance::badPictureKeepsPreviewAndFlag()
{
    restart();
    Form24->TrackBar1->setValue(4);
    const QString broken = m_dir.filePath(QStringLiteral("broken.jpg"));
    QFile file(broken);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();
    bool canClose = true;
    Form24->OpenPictureDialog1CanClose(broken, canClose);
    QVERIFY(!canClose);
    QCOMPARE(m_messages.size(), 1);
    QVERIFY(m_messages[0].contains(broken));
    QCOMPARE(Form24->customBackground(), 0);
    QCOMPARE(Form24->Image2->picture(), artwork::builtInBackground(4));
}

void TestAppearance::unstretchedPictureIsDrawnOnceTopLeft()
{
    restart();
    Form24->RadioButton2->click();
    QVERIFY(!calc::Appearance::instance().stretch());
    QVERIFY(!Form24->Image2->stretch());
    screens::openItem(QStringLiteral("RzGroup1Items0"));
    QVERIFY(QTest::qWaitForWindowExposed(Form5));
    const QImage shot = Form5->grab().toImage();
    const QImage picture = artwork::builtInBackground(1);
    // The 4-pixel strip at the top, the window colour below it.
    QCOMPARE(shot.pixelColor(1, 1), picture.pixelColor(1, 1));
    QCOMPARE(shot.pixelColor(1, 8), Form5->palette().color(QPalette::Window));
    QCOMPARE(shot.pixelColor(Form5->width() - 3, 300 / 2), Form5->palette().color(QPalette::Window));
    restart();
    QVERIFY(Form24->RadioButton2->isChecked());
    QVERIFY(!calc::Appearance::instance().stretch());
}

void TestAppearance::missingStoredPictureFallsBack_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("moved away") << "missing";
    QTest::newRow("now a directory") << "directory";
    QTest::newRow("now a named pipe") << "pipe";
    QTest::newRow("now not a picture") << "garbage";
}

// A picture that can no longer be loaded is reported; the built-in picture of
// the stored track position is the background and the rest is restored.
void TestAppearance::missingStoredPictureFallsBack()
{
    QFETCH(QString, kind);
    const QString picture = m_dir.filePath(kind + QStringLiteral(".jpg"));
    if (kind == "directory")
        QDir().mkpath(picture);
    if (kind == "pipe")
        QCOMPARE(::mkfifo(QFile::encodeName(picture).constData(), 0600), 0);
    if (kind == "garbage") {
        QFile file(picture);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(1000, '\x7f'));
    }
    writeStore(fullStore(7, 1, picture, 2, "000100", 309));
    restart();
    QCOMPARE(m_messages.size(), 1);
    QVERIFY2(m_messages[0].contains(picture), qPrintable(m_messages[0]));
    QCOMPARE(calc::Appearance::instance().background(), artwork::builtInBackground(7));
    QCOMPARE(Form24->customBackground(), 0);
    QCOMPARE(openedGroups(), QStringList{"RzGroup4"});
    QTRY_COMPARE(Form1->frameGeometry().height(), 309);  // the stored height is the outer one
    QVERIFY(!calc::Appearance::instance().stretch());
    QTest::qWait(20);
    QCOMPARE(m_welcomes, 0);
}

void TestAppearance::unreachablePlaceIsMended_data()
{
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("height");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<int>("shownHeight");  // -1: the screen's work area height

    QTest::newRow("on screen") << 100 << 500 << 637 << QPoint(500, 100) << 637;
    QTest::newRow("far right of every screen") << 29 << 90000 << 637 << QPoint(399, 29) << 637;
    QTest::newRow("above every screen") << -5000 << 399 << 637 << QPoint(399, 29) << 637;
    QTest::newRow("partly off the right edge") << 100 << 1200 << 637 << QPoint(399, 29) << 637;
    QTest::newRow("title bar partly above the top") << -1 << 399 << 637 << QPoint(399, 29) << 637;
    QTest::newRow("largest left, smallest top") << INT_MIN << INT_MAX << 637 << QPoint(399, 29) << 637;
    QTest::newRow("smallest left, largest top") << INT_MAX << INT_MIN << 637 << QPoint(399, 29) << 637;
    QTest::newRow("taller than the screen") << 0 << 399 << 90000 << QPoint(399, 0) << -1;
    QTest::newRow("largest height") << 0 << 399 << INT_MAX << QPoint(399, 0) << -1;
    QTest::newRow("negative height") << 29 << 399 << -300 << QPoint(399, 29) << 176;
}

void TestAppearance::unreachablePlaceIsMended()
{
    QFETCH(int, top);
    QFETCH(int, left);
    QFETCH(int, height);
    QFETCH(QPoint, position);
    QFETCH(int, shownHeight);
    writeStore(fullStore(1, 0, QString(), 1, "010100", height, top, left));
    restart();
    if (shownHeight < 0)
        shownHeight = Form1->screen()->availableGeometry().height();
    QTRY_COMPARE(WindowFrame::of(*Form1).outerRect().topLeft(), position);
    QTRY_COMPARE(WindowFrame::of(*Form1).outerRect().height(), shownHeight);
    QTRY_COMPARE(Form1->frameGeometry().topLeft(), position);
    QTRY_COMPARE(Form1->frameGeometry().height(), shownHeight);
}

// What is saved is what the next start shows, frame included, however often.
void TestAppearance::restartsKeepTheOuterPlace()
{
    restart();
    WindowFrame *frame = &WindowFrame::of(*Form1);
    QTRY_VERIFY(frame->settled());
    frame->moveOuter(QPoint(300, 200));
    QTRY_COMPARE(frame->outerRect().topLeft(), QPoint(300, 200));
    Form1->RzGroup4->setOpened(true);
    const QRect left = frame->outerRect();
    for (int run = 0; run < 3; ++run) {
        restart();
        frame = &WindowFrame::of(*Form1);
        QTRY_VERIFY(frame->settled());
        QTRY_COMPARE(frame->outerRect(), left);
        QCOMPARE(Form1->frameGeometry(), left);
    }
}

// clang-format off
void TestAppearance::mainWindowPlacement_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("where");
    QTest::newRow("top right") << "В правом верхнем углу" << "right";
    QTest::newRow("centre") << "В центре" << "centre";
    QTest::newRow("top left") << "В левом верхнем углу" << "left";
}
// clang-format on

void TestAppearance::mainWindowPlacement()
{
    QFETCH(QString, choice);
    QFETCH(QString, where);
    restart();
    QTRY_VERIFY(WindowFrame::of(*Form1).settled());
    const int height = Form1->height();
    const QRect area = Form1->screen()->availableGeometry();
    const int width = Form1->frameGeometry().width();
    Form24->RzComboBox1->setCurrentText(choice);
    QCOMPARE(Form24->RzComboBox1->currentText(), choice);
    const int right = area.x() + area.width();
    const int expectedLeft = where == "right" ? right - width : where == "centre" ? (right - width + 1) / 2 : 0;
    // The frame, title bar included, is placed, and stays there after a restart.
    QTRY_COMPARE(WindowFrame::of(*Form1).outerRect().topLeft(), QPoint(expectedLeft, 0));
    QCOMPARE(Form1->height(), height);
    restart();
    QTRY_VERIFY(WindowFrame::of(*Form1).settled());
    QCOMPARE(WindowFrame::of(*Form1).outerRect().topLeft(), QPoint(expectedLeft, 0));
    QVERIFY(Form1->geometry().top() >= area.top());
}

// clang-format off
void TestAppearance::failedSaveIsShown_data()
{
    QTest::addColumn<QString>("cause");
    QTest::addColumn<QString>("reason");
    QTest::newRow("the store is a folder") << "folder" << "это не обычный файл";
    QTest::newRow("full disk") << "full" << QStringLiteral("превышен допустимый размер файла");
}
// clang-format on

// A save that fails is told to the user, naming the file and the reason,
// and the old file stays as it was.
void TestAppearance::failedSaveIsShown()
{
    QFETCH(QString, cause);
    QFETCH(QString, reason);
    restart();  // a first run, whose close writes the store
    Form1->close();
    destroyScreens();
    QFile stored(m_store);
    QVERIFY(stored.open(QIODevice::ReadOnly));
    const QByteArray old = stored.readAll();
    stored.close();
    if (cause == "folder") {
        QVERIFY(QFile::remove(m_store));
        QVERIFY(QDir().mkpath(m_store));
    }
    restart();
    Form1->RzGroup4->setOpened(true);  // something to save
    m_messages.clear();

    rlimit saved{};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    if (cause == "full") {
        const rlimit small{16, saved.rlim_max};  // the file no longer fits
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
    }
    Form1->close();
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &saved), 0);
    destroyScreens();

    QVERIFY(!m_messages.isEmpty());
    QCOMPARE(m_messages.last(), QStringLiteral("Не удалось сохранить настройки в файл «%1»: %2.").arg(m_store, reason));
    if (cause == "folder") {
        QVERIFY(QFileInfo(m_store).isDir());
        QDir(m_store).removeRecursively();
    } else {
        QVERIFY(stored.open(QIODevice::ReadOnly));
        QCOMPARE(stored.readAll(), old);
    }
    // Nothing was left beside the store.
    QCOMPARE(QDir(QFileInfo(m_store).absolutePath()).entryList(QDir::Files | QDir::Hidden),
             cause == "folder" ? QStringList() : QStringList{"kalkort.conf"});
}

void TestAppearance::pictureDialogFilter()
{
    restart();
    TOpenPictureDialog *dialog = Form24->openPictureDialog();
    QCOMPARE(dialog->objectName(), QStringLiteral("OpenPictureDialog1"));
    QCOMPARE(dialog->nameFilters(), (QStringList{"All (*.jpg *.jpeg *.bmp)", "JPEG Image File (*.jpg)",
                                                 "JPEG Image File (*.jpeg)", "Bitmaps (*.bmp)"}));
    QCOMPARE(dialog->selectedNameFilter(), QStringLiteral("All (*.jpg *.jpeg *.bmp)"));
    // It opens in the user's pictures or home folder, not in the working
    // directory a desktop launcher happened to give.
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    QVERIFY2(dialog->directory() == QDir(pictures) || dialog->directory() == QDir::home(),
             qPrintable(dialog->directory().absolutePath()));

    // Confirming a file in the dialog loads it before the dialog closes.
    const QString picture = writeJpeg(QStringLiteral("dialog.jpg"), Qt::blue, QSize(33, 22));
    Form24->Button1->click();
    QTRY_VERIFY(dialog->isVisible());
    dialog->selectFile(picture);
    dialog->accept();
    QTRY_VERIFY(!dialog->isVisible());
    QCOMPARE(Form24->customBackground(), 1);
    QCOMPARE(Form24->pictureFileName(), picture);
    QCOMPARE(Form24->Image2->picture().size(), QSize(33, 22));
}

void TestAppearance::pictureDialogReportsWhatItCannotUse_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("named pipe") << "pipe";
    QTest::newRow("link to a device") << "device";
}

// A FIFO or a device chosen in the dialog is reported like any bad picture,
// naming the file, and the dialog stays open with nothing changed.
void TestAppearance::pictureDialogReportsWhatItCannotUse()
{
    QFETCH(QString, kind);
    restart();
    Form24->TrackBar1->setValue(6);
    const QString path = m_dir.filePath(kind + QStringLiteral(".jpg"));
    QFile::remove(path);
    if (kind == "pipe")
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));

    TOpenPictureDialog *dialog = Form24->openPictureDialog();
    Form24->Button1->click();
    QTRY_VERIFY(dialog->isVisible());
    dialog->selectFile(path);
    dialog->accept();
    QCOMPARE(m_messages.size(), 1);
    QVERIFY2(m_messages[0].contains(path) && m_messages[0].contains(QStringLiteral("не обычный файл")),
             qPrintable(m_messages[0]));
    QVERIFY(dialog->isVisible());
    QCOMPARE(Form24->customBackground(), 0);
    QCOMPARE(Form24->Image2->picture(), artwork::builtInBackground(6));
    dialog->reject();
    QTRY_VERIFY(!dialog->isVisible());
    QFile::remove(path);
}

void TestAppearance::aboutScreen()
{
    const QString picture = writeJpeg(QStringLiteral("about.jpg"), Qt::darkCyan);
    restart();
    bool canClose = false;
    Form24->OpenPictureDialog1CanClose(picture, canClose);
    Form24->Button2Click();

    QList<QUrl> &opened = m_opened;
    opened.clear();
    bool checked = false;
    QTimer::singleShot(0, this, [&] {
        QCOMPARE(QApplication::activeModalWidget(), Form10);
        QCOMPARE(Form10->Image1->picture().size(), QSize(40, 30));
        QCOMPARE(Form10->Label3->text(), QStringLiteral("Калькорт 1.6.1 Pro"));
        QVERIFY(Form10->Label1->text().startsWith(QStringLiteral("Программист:")));
        QVERIFY(Form10->Label2->text().startsWith(QStringLiteral("Бета-тестер:")));
        QVERIFY(Form10->RzURLLabel1->text().startsWith(QStringLiteral("E-mail: ")));
        QCOMPARE(Form10->RzURLLabel2->text(), QStringLiteral("Сайт программы"));
        for (TRzURLLabel *link : {Form10->RzURLLabel1, Form10->RzURLLabel2, Form10->RzURLLabel3, Form10->RzURLLabel4})
            QTest::mouseClick(link, Qt::LeftButton);
        checked = true;
        Form10->Button1->click();
    });
    Form1->RzGroup3->setOpened(true);
    Form1->item(Form1->RzGroup3, 1)->click();  // returns when the modal screen closes
    QVERIFY(checked);
    QVERIFY(!Form10->isVisible());
    QCOMPARE(Form10->result(), int(QDialog::Accepted));
    QCOMPARE(opened.size(), 4);
    QCOMPARE(opened[0].scheme(), QStringLiteral("mailto"));
    // "Сайт программы": the README as installed beside the program (bin/ and
    // share/doc/kalkort/ under one prefix).
    QCOMPARE(opened[1], QUrl::fromLocalFile(QDir::cleanPath(QCoreApplication::applicationDirPath() +
                                                            QStringLiteral("/../share/doc/kalkort/README.md"))));
    // The shop links: the program's page in the software centre, by the id
    // its metainfo gives.
    const QUrl page(QStringLiteral("appstream:") + metainfoId());
    QCOMPARE(opened[2], page);
    QCOMPARE(opened[3], page);
}

// Opens the About screen from its item, as the user does, and runs `inside`
// while it is open; returns when it has closed.
void TestAppearance::withAboutScreen(const std::function<void()> &inside)
{
    bool ran = false;
    QTimer::singleShot(0, this, [&] {
        if (QTest::qWaitForWindowActive(Form10))
            inside();
        ran = true;
        if (Form10->isVisible())
            Form10->reject();
    });
    Form1->RzGroup3->setOpened(true);
    Form1->item(Form1->RzGroup3, 1)->click();  // returns when the modal screen closes
    QVERIFY(ran);
}

void TestAppearance::aboutScreenKeys_data()
{
    QTest::addColumn<bool>("clickedBefore");  // a link was clicked on an earlier opening
    QTest::addColumn<QList<int>>("keys");     // pressed where the focus is
    QTest::addColumn<QString>("focus");       // where it ends; empty: the screen closed
    QTest::addColumn<int>("opened");          // links the keys opened

    QTest::newRow("Enter closes") << false << QList<int>{Qt::Key_Return} << "" << 0;
    QTest::newRow("Space closes") << false << QList<int>{Qt::Key_Space} << "" << 0;
    QTest::newRow("Enter closes after a link was clicked") << true << QList<int>{Qt::Key_Return} << "" << 0;
    QTest::newRow("Tab to the first link, Enter opens it")
        << false << QList<int>{Qt::Key_Tab, Qt::Key_Return} << "RzURLLabel3" << 1;
    QTest::newRow("Space does not open a link")
        << false << QList<int>{Qt::Key_Tab, Qt::Key_Space} << "RzURLLabel3" << 0;
}

// The About screen opens with "Ok" focused, so Enter and Space close it
// whatever was clicked before; a link opens from the keyboard only when Tab
// has given it the focus.
void TestAppearance::aboutScreenKeys()
{
    QFETCH(bool, clickedBefore);
    QFETCH(QList<int>, keys);
    QFETCH(QString, focus);
    QFETCH(int, opened);
    restart();
    if (clickedBefore)
        withAboutScreen([] {
            QTest::mouseClick(Form10->RzURLLabel2, Qt::LeftButton);
            Form10->Button1->click();
        });
    m_opened.clear();
    QString focusedFirst;
    withAboutScreen([&] {
        QTRY_VERIFY(QApplication::focusWidget());
        focusedFirst = QApplication::focusWidget()->objectName();
        for (int key : keys)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        if (focus.isEmpty()) {
            QVERIFY(!Form10->isVisible());
        } else {
            QVERIFY(Form10->isVisible());
            QCOMPARE(QApplication::focusWidget()->objectName(), focus);
        }
    });
    QCOMPARE(focusedFirst, QStringLiteral("Button1"));
    QCOMPARE(Form10->result(), int(focus.isEmpty() ? QDialog::Accepted : QDialog::Rejected));
    QCOMPARE(m_opened.size(), opened);
    if (opened)
        QCOMPARE(m_opened[0], Form10->RzURLLabel3->target());
}

// A link with the focus has a frame around it: its four edges change, and
// nothing inside them.
void TestAppearance::aboutLinkShowsItsFocus()
{
    TForm10 about(m_context);
    about.show();
    QVERIFY(QTest::qWaitForWindowActive(&about));
    TRzURLLabel *link = about.RzURLLabel3;
    QVERIFY(!link->hasFocus());
    const QImage plain = link->grab().toImage();
    link->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(link->hasFocus());
    const QImage focused = link->grab().toImage();
    QCOMPARE(focused.size(), plain.size());
    const int right = plain.width() - 1;
    const int bottom = plain.height() - 1;
    std::map<QString, int> changed;  // side or "inside": pixels
    for (int y = 0; y <= bottom; ++y)
        for (int x = 0; x <= right; ++x)
            if (plain.pixel(x, y) != focused.pixel(x, y))
                ++changed[y == 0 ? "top" : y == bottom ? "bottom" : x == 0 ? "left" : x == right ? "right" : "inside"];
    for (const char *side : {"top", "bottom", "left", "right"})
        QVERIFY2(changed[side] >= 3, side);
    QCOMPARE(changed["inside"], 0);
}

void TestAppearance::aboutLinkThatCannotBeOpened_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QByteArray>("opener");  // the script of a fake xdg-open; empty: none
    QTest::addColumn<QString>("message");    // "%1": the link's target; empty: none

    QTest::newRow("no opener, no browser")
        << "RzURLLabel3" << QByteArray()
        << "Не удалось открыть ссылку «Купить» (%1): нет программы, которая её открывает.";
    QTest::newRow("nothing handles it")
        << "RzURLLabel1" << QByteArray("#!/bin/sh\nexit 3\n")
        << "Не удалось открыть ссылку «E-mail: kalkort@example.org» (%1): нет программы, которая её открывает.";
    QTest::newRow("the file is not there") << "RzURLLabel2" << QByteArray("#!/bin/sh\nexit 0\n")
                                           << "Не удалось открыть ссылку «Сайт программы»: файла «%1» нет.";
    QTest::newRow("opened") << "RzURLLabel4" << QByteArray("#!/bin/sh\nprintf %s \"$1\" > \"$0.ran\"\n") << "";
}

// With no program for it, a link says so, naming itself, in the program's
// message; opened, it says nothing.
void TestAppearance::aboutLinkThatCannotBeOpened()
{
    QFETCH(QString, link);
    QFETCH(QByteArray, opener);
    QFETCH(QString, message);
    QTemporaryDir bin;
    const QString fake = bin.filePath(QStringLiteral("xdg-open"));
    if (!opener.isEmpty()) {
        QFile script(fake);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write(opener);
        script.close();
        QVERIFY(script.setPermissions(script.permissions() | QFileDevice::ExeOwner));
    }
    const ScopedEnv path("PATH", QFile::encodeName(bin.path()));
    const ScopedEnv browser("BROWSER", QByteArray());
    const ScopedEnv defaultBrowser("DEFAULT_BROWSER", QByteArray());
    const auto recording = std::exchange(m_context.openLink, nullptr);  // the desktop's opener
    restart();
    QUrl target;
    withAboutScreen([&] {
        auto *label = Form10->findChild<TRzURLLabel *>(link);
        QVERIFY(label);
        target = label->target();
        if (target.isLocalFile())
            QVERIFY(!QFileInfo::exists(target.toLocalFile()));
        QTest::mouseClick(label, Qt::LeftButton);
        if (message.isEmpty()) {
            QTRY_VERIFY(QFileInfo::exists(fake + QStringLiteral(".ran")));
            QTest::qWait(100);
        } else {
            QTRY_COMPARE(m_messages.size(), 1);
        }
        Form10->Button1->click();
    });
    m_context.openLink = recording;
    if (message.isEmpty()) {
        QCOMPARE(m_messages, QStringList());
        QFile ran(fake + QStringLiteral(".ran"));
        QVERIFY(ran.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(ran.readAll()), target.toString());
    } else {
        QCOMPARE(m_messages, QStringList{message.arg(target.toDisplayString(QUrl::PreferLocalFile))});
    }
}

// A store file the program cannot read is told once at start, naming the
// file and the reason; the program runs on its defaults, greets no one, and
// leaves the file as it was at exit.
void TestAppearance::unreadableStoreIsToldAndKept()
{
    const QByteArray stored = fullStore(7, 0, QString(), 2, "000100", 309, 100, 500);
    writeStore(stored);
    const QByteArray path = QFile::encodeName(m_store);
    ::chmod(QFile::encodeName(m_dir.path()).constData(), 0755);
    ::chmod(QFile::encodeName(QFileInfo(m_store).absolutePath()).constData(), 0755);
    QCOMPARE(::chmod(path.constData(), 0), 0);
    struct stat before {
    };
    QCOMPARE(::stat(path.constData(), &before), 0);
    {
        const support::AsNobody other;  // the start only
        restart();
    }
    QCOMPARE(m_messages, QStringList{QStringLiteral("Не удалось прочитать настройки из файла «%1»: нет прав на чтение. "
                                                    "Программа работает с настройками по умолчанию и не будет "
                                                    "перезаписывать этот файл.")
                                         .arg(m_store)});
    QTest::qWait(20);
    QCOMPARE(m_welcomes, 0);
    QCOMPARE(Form1->pos(), QPoint(399, 29));
    QCOMPARE(openedGroups(), (QStringList{"RzGroup1", "RzGroup2"}));
    QCOMPARE(calc::Appearance::instance().background(), artwork::builtInBackground(1));

    Form1->RzGroup4->setOpened(true);  // something to save
    Form1->close();
    destroyScreens();
    QCOMPARE(m_messages.size(), 1);  // no save, so no failed save
    struct stat after {
    };
    QCOMPARE(::stat(path.constData(), &after), 0);
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_mode & 07777, mode_t(0));
    QCOMPARE(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    QCOMPARE(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    QCOMPARE(::chmod(path.constData(), 0644), 0);
    QCOMPARE(fileBytes(m_store), stored);
    QCOMPARE(QDir(QFileInfo(m_store).absolutePath()).entryList(QDir::Files | QDir::Hidden),
             QStringList{"kalkort.conf"});

    // Readable again: restored as stored, not as a first run.
    restart();
    QCOMPARE(m_messages.size(), 1);
    QTest::qWait(20);
    QCOMPARE(m_welcomes, 0);
    QCOMPARE(openedGroups(), QStringList{"RzGroup4"});
    QCOMPARE(calc::Appearance::instance().background(), artwork::builtInBackground(7));
}

// A store whose lines end in carriage returns alone is read as lines: not a
// first run, and not replaced by the defaults.
void TestAppearance::oldMacStoreIsRestored()
{
    writeStore(fullStore(5, 0, QString(), 2, "000100", 309, 100, 500).replace('\n', '\r'));
    restart();
    QTest::qWait(20);
    QCOMPARE(m_welcomes, 0);
    QVERIFY(m_messages.isEmpty());
    QCOMPARE(openedGroups(), QStringList{"RzGroup4"});
    QCOMPARE(calc::Appearance::instance().background(), artwork::builtInBackground(5));
    QVERIFY(!calc::Appearance::instance().stretch());
    QTRY_COMPARE(WindowFrame::of(*Form1).outerRect().topLeft(), QPoint(500, 100));
}

void TestAppearance::nameThatIsNotUtf8_data()
{
    QTest::addColumn<QByteArray>("name");    // in the test's folder
    QTest::addColumn<QByteArray>("stored");  // as the store writes it
    QTest::newRow("a file named \\xff\\xfe.jpg") << QByteArray("\xff\xfe.jpg") << QByteArray("\\xFF\\xFE.jpg");
    QTest::newRow("in a folder named in Latin-1")
        << QByteArray("caf\xe9/\xd0\x9f\xd1.jpg") << QByteArray("caf\\xE9/\xd0\x9f\\xD1.jpg");
    QTest::newRow("a backslash and a line feed") << QByteArray("a\\b\nc\x80.bmp") << QByteArray("a\\\\b\\nc\\x80.bmp");
}

// A file whose name is not UTF-8, as a file dialog gives it (each such byte
// as U+FFFD), is chosen, shown, stored and restored byte for byte.
void TestAppearance::nameThatIsNotUtf8()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, stored);
    const QByteArray raw = QFile::encodeName(m_dir.path()) + '/' + name;
    if (name.contains('/'))
        QCOMPARE(::mkdir(raw.left(raw.lastIndexOf('/')).constData(), 0755), 0);
    const QByteArray jpeg = fixtures::encodeJpeg(50, 20, QColor(30, 160, 60));
    {
        const int fd = ::open(raw.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        QVERIFY(fd >= 0);
        QCOMPARE(::write(fd, jpeg.constData(), size_t(jpeg.size())), ssize_t(jpeg.size()));
        ::close(fd);
    }
    const QString shown = QFile::decodeName(raw);  // what a dialog gives
    QVERIFY(shown.contains(QChar(QChar::ReplacementCharacter)));
    restart();
    bool canClose = false;
    Form24->OpenPictureDialog1CanClose(shown, canClose);
    QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join(u'\n')));
    QVERIFY(canClose);
    QCOMPARE(Form24->customBackground(), 1);
    QCOMPARE(Form24->Image2->picture().size(), QSize(50, 20));
    Form24->Button2Click();

    restart();  // saved, and loaded again
    QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join(u'\n')));
    QCOMPARE(Form24->customBackground(), 1);
    QCOMPARE(calc::Appearance::instance().background().size(), QSize(50, 20));
    const QByteArray text = fileBytes(m_store);
    const QByteArray line = "PhonSvoiName1.6.1Pro=" + QFile::encodeName(m_dir.path()) + '/' + stored + '\n';
    QVERIFY2(text.contains(line), text.constData());

    restart();  // and once more: the same bytes
    QVERIFY(m_messages.isEmpty());
    QCOMPARE(fileBytes(m_store), text);
    QCOMPARE(calc::Appearance::instance().background().size(), QSize(50, 20));
    removeTree(QFile::encodeName(m_dir.path()) + '/' +
               name.left(name.indexOf('/') < 0 ? name.size() : name.indexOf('/')));
}

// A name that would not fit on a line of the store is refused when it is
// chosen, with a message, rather than stored and lost.
void TestAppearance::nameTooLongToStoreIsRefused()
{
    // Folders named by 200 bytes that are not UTF-8, each taking four bytes
    // in the store: a path Linux opens, too long for a line of the store.
    QByteArray raw = QFile::encodeName(m_dir.path()) + "/long";
    QCOMPARE(::mkdir(raw.constData(), 0755), 0);
    for (int level = 0; level < 11; ++level) {
        raw += '/' + QByteArray(200, char(0xF0 + level % 4));
        QCOMPARE(::mkdir(raw.constData(), 0755), 0);
    }
    raw += "/p.jpg";
    QVERIFY(raw.size() < 4096);
    const QByteArray jpeg = fixtures::encodeJpeg(20, 10, Qt::red);
    {
        const int fd = ::open(raw.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        QVERIFY(fd >= 0);
        QCOMPARE(::write(fd, jpeg.constData(), size_t(jpeg.size())), ssize_t(jpeg.size()));
        ::close(fd);
    }
    restart();
    Form24->TrackBar1->setValue(6);
    bool canClose = true;
    Form24->OpenPictureDialog1CanClose(QFile::decodeName(raw), canClose);
    QVERIFY(!canClose);
    QCOMPARE(m_messages.size(), 1);
    QVERIFY2(m_messages[0].startsWith(QStringLiteral("Рисунок «")) &&
                 m_messages[0].contains(QStringLiteral("слишком длинный")),
             qPrintable(m_messages[0]));
    QCOMPARE(Form24->customBackground(), 0);
    QCOMPARE(Form24->Image2->picture(), artwork::builtInBackground(6));
    removeTree(QFile::encodeName(m_dir.path()) + "/long");
}

// A line of the store too long to be read is not skipped without a word,
// and the picture it named is not saved as an empty name.
void TestAppearance::storedLineTooLongIsTold()
{
    const QString picture = m_dir.filePath(QStringLiteral("long/") + QString(8300, u'x') + QStringLiteral(".jpg"));
    writeStore(fullStore(7, 1, picture, 1, "000100", 309));
    restart();
    QCOMPARE(m_messages.size(), 1);
    QVERIFY2(m_messages[0].contains(m_store) && m_messages[0].contains(QStringLiteral("8192")),
             qPrintable(m_messages[0]));
    QCOMPARE(Form24->customBackground(), 0);
    restart();
    QCOMPARE(m_messages.size(), 1);  // nothing about a picture named «»
    QCOMPARE(calc::Appearance::instance().background(), artwork::builtInBackground(7));
    const QByteArray text = fileBytes(m_store);
    QVERIFY2(text.contains("PhonSvoi1.6.1Pro=0\n"), text.constData());
    QVERIFY2(!text.contains("PhonSvoiName1.6.1Pro=\n"), text.constData());
}

QTEST_MAIN(TestAppearance)
#include "tst_appearance.moc"
