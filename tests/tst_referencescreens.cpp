// The reference screens driven through their controls: the lookups' first
// facts and selections, the constants list loading its data files (missing,
// hostile and well-formed ones, level with their captions), the SI prefix
// tables as drawn, and the SI definitions following the item clicked last.
#include "Unit12.h"
#include "Unit32.h"
#include "Unit33.h"
#include "Unit34.h"
#include "Unit35.h"
#include "Unit36.h"
#include "Unit38.h"
#include "Unit39.h"
#include "Unit53.h"
#include "constants.h"
#include "support.h"

#include <QAbstractTextDocumentLayout>
#include <QListWidget>
#include <QTextBlock>
#include <QTextLayout>
#include <QtTest>

#include <atomic>
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Runs the test's body with another working directory.
class WorkingDirectory
{
public:
    // Remembers the directory that was current before switching. The screens find their files
    // through relative paths such as "DATA/5.sch", so files written under the given folder are the
    // ones they read while this object lives.
    explicit WorkingDirectory(const QString &path) : m_before(QDir::currentPath()) { QDir::setCurrent(path); }
    // Restores the old directory when the scope ends, also when a failed QVERIFY returns early, so
    // later tests start in the directory they expect.
    ~WorkingDirectory() { QDir::setCurrent(m_before); }

private:
    QString m_before;
};

// Creates any missing parent folders first, so "DATA/4.sch" under a fresh temporary folder can be
// written. QFile's WriteOnly truncates an existing file, which lets a test replace a page's text.
// The result is true only if the open succeeded and every byte went out; a short write counts as
// failure.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Keeps the labels' order, so the result compares directly with a list of expected values, one per
// label.
QStringList texts(const std::vector<QLabel *> &labels)
{
    QStringList shown;
    for (const QLabel *label : labels)
        shown << label->text();
    return shown;
}

// Clicks an item of a list box as a user would.
void clickItem(QListWidget *list, int row)
{
    // The item's rectangle is in viewport coordinates, so the click goes to the viewport and not
    // to the list. A row scrolled out of view would put the centre outside it, which is why
    // callers scroll to the top first.
    const QRect rect = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
}

// The baseline of a label's first line, in its window's pixels.
int labelBaseline(const QLabel *label)
{
    // The top of the contents rectangle is mapped to window pixels, and the font ascent is added
    // to reach the first line's baseline. Example: a contents top at window y 40 with ascent 13
    // gives 53. This takes the text as starting at the very top of the contents.
    return label->mapTo(label->window(), label->contentsRect().topLeft()).y() + label->fontMetrics().ascent();
}

// Watches a folder for its files being opened, and keeps a named pipe in it
// from blocking whoever opens it for reading: a writer opens it at once, so
// that the test ends either way.
class OpenWatch
{
public:
    // The pipe's name is encoded once here, so the writer thread calls ::open on bytes only. The
    // inotify descriptor is non-blocking, which lets opened() drain pending events without
    // waiting. IN_OPEN on the folder reports opens of the folder and of any file in it.
    OpenWatch(const QString &folder, const QString &pipe) : m_pipe(QFile::encodeName(pipe))
    {
        m_inotify = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        ::inotify_add_watch(m_inotify, QFile::encodeName(folder).constData(), IN_OPEN);
        // Per POSIX, a non-blocking open of a FIFO for writing fails while no reader has it open
        // and succeeds once one does. Retrying every 5 ms therefore releases any reader stuck in
        // open within a few milliseconds, and closing at once gives that reader end of file.
        m_writer = std::thread([this] {
            // The atomic flag is read on every pass, so the loop ends within one sleep after the
            // destructor sets it.
            while (!m_stop) {
                const int fd = ::open(m_pipe.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0)
                    ::close(fd);  // someone was waiting to read it
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        });
    }
    // The thread reads m_pipe and m_stop through this, so it must be joined before the members go
    // away; only then is the inotify descriptor closed.
    ~OpenWatch()
    {
        m_stop = true;
        m_writer.join();
        ::close(m_inotify);
    }
    // The descriptor and the thread belong to one object: a copy would close the same inotify
    // descriptor twice.
    OpenWatch(const OpenWatch &) = delete;
    OpenWatch &operator=(const OpenWatch &) = delete;

    // The names of the files opened so far ("." for the folder itself).
    QStringList opened()
    {
        // The buffer is aligned for inotify_event so that the cast below reads the event fields at
        // their natural alignment; 8 KB holds many events per read.
        alignas(inotify_event) char buffer[8192];
        // Because of IN_NONBLOCK, read returns -1 once no events are queued, which ends the drain
        // instead of blocking.
        for (;;) {
            const ssize_t got = ::read(m_inotify, buffer, sizeof buffer);
            if (got <= 0)
                break;
            for (ssize_t at = 0; at < got;) {
                // Events vary in length: a fixed header followed by len bytes of null-padded name.
                // The step skips both; for example, a name padded to 16 bytes advances
                // sizeof(inotify_event) + 16.
                const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
                // A zero len means the event concerns the watched folder itself, recorded as ".".
                m_opened << (event->len ? QFile::decodeName(event->name) : u"."_s);
                at += ssize_t(sizeof(inotify_event)) + event->len;
            }
        }
        // Names accumulate across calls, so a later call also returns the earlier ones.
        return m_opened;
    }

private:
    // Path of the FIFO the writer thread keeps from blocking readers.
    QByteArray m_pipe;
    // The inotify descriptor; it stays -1 only until the constructor runs.
    int m_inotify = -1;
    // Set by the destructor to end the writer loop; atomic because two threads touch it.
    std::atomic<bool> m_stop{false};
    std::thread m_writer;
    // Every name seen so far, in the order the events arrived.
    QStringList m_opened;
};

// The picture a shown page holds, as its document has it; null when none.
QImage pagePicture(const QTextEdit *edit)
{
    // Returns only the first image fragment in document order. Its name is looked up as a document
    // resource, which may be stored as a QPixmap or a QImage, so each type is read as itself. A
    // page with no image returns a null image, whose size is 0 x 0.
    const QTextDocument *document = edit->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat()) {
                const QString name = it.fragment().charFormat().toImageFormat().name();
                const QVariant value = document->resource(QTextDocument::ImageResource, QUrl(name));
                return value.metaType() == QMetaType::fromType<QPixmap>() ? value.value<QPixmap>().toImage()
                                                                          : value.value<QImage>();
            }
    return {};
}

}  // namespace

// All screens are built once in initTestCase and shared by every test. Each test therefore puts
// back what it changed, such as index 0, a cleared selection or a hidden screen, for the tests
// after it.
class TestReferenceScreens : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // init runs before each test function and clears the recorded messages, so every test counts
    // only the messages its own steps produced.
    void init();

    void lookupLook_data();
    void lookupLook();
    void lookupSelections_data();
    void lookupSelections();
    void lookupFollowsTheKeyboard();
    void lookupKeepsLabelsForUnknownText();
    void lookupSelectionSurvivesClosing();
    void lakesScreenResizes();
    void planetsLook();

    void constantsStart();
    void constantsLoadByMouseAndKeyboard();
    void constantsMissingFile();
    void constantsHostileFiles_data();
    void constantsHostileFiles();
    void constantsClickReloads();
    void constantsPagesOpenNothingOutsideData();
    void everyDataFileFitsBesideItsCaptions();

    void prefixTables_data();
    void prefixTables();

    void definitionsStart();
    void definitionsFollowTheLastClick();

private:
    // Looks a screen up by its object name, as the data rows give it ("Form12").
    QWidget *screen(const QString &name) const { return m_screens.byName(name); }

    // Shared by every screen built in initTestCase; whatever they report lands in its recorded
    // list.
    support::RecordingContext m_context;
    support::ScreenSet m_screens;
    // An alias of m_context.recorded. It is declared after m_context, so the context is
    // constructed before the reference binds to it.
    QStringList &m_messages = m_context.recorded;
};

void TestReferenceScreens::initTestCase()
{
    // Each screen gets the same recording context, and the global FormNN pointers are set here
    // because the later tests reach the controls through them.
    Form12 = m_screens.add(new TForm12(m_context));
    Form32 = m_screens.add(new TForm32(m_context));
    Form33 = m_screens.add(new TForm33(m_context));
    Form34 = m_screens.add(new TForm34(m_context));
    Form35 = m_screens.add(new TForm35(m_context));
    Form36 = m_screens.add(new TForm36(m_context));
    Form38 = m_screens.add(new TForm38(m_context));
    Form39 = m_screens.add(new TForm39(m_context));
    Form53 = m_screens.add(new TForm53(m_context));
}

// clang-format off
void TestReferenceScreens::init() { m_messages.clear(); }

// Columns: the screen's object name, its window title and fixed size, the combo box's name, the
// value label's name, and the text that label shows for the first item. For Form12 the first item
// is a heading, so the expected first value is empty.
void TestReferenceScreens::lookupLook_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("first");

    QTest::newRow("density: the first heading, empty")
        << "Form12" << "Плотность веществ" << QSize(377, 247) << "RzComboBox1" << "Label3" << "";
    QTest::newRow("speed") << "Form32" << "Скорость различных объектов" << QSize(411, 252) << "RzComboBox3"
                           << "Label5" << "0.009 км/ч";
    QTest::newRow("mountains") << "Form33" << "Самые высокие горы" << QSize(392, 246) << "RzComboBox3" << "Label5"
                               << "8848 м.";
    QTest::newRow("lakes") << "Form34" << "Самые большие озёра" << QSize(392, 246) << "RzComboBox3" << "Label5"
                           << "371000 кв. км.";
    QTest::newRow("rivers") << "Form35" << "Самые длинные реки" << QSize(392, 246) << "RzComboBox4" << "Label5"
                            << "6670 км.";
    QTest::newRow("planets") << "Form36" << "Краткая справка по планетам" << QSize(462, 208) << "RzComboBox4"
                             << "Label5" << "4878 км.";
}
// clang-format on

// From creation on each screen shows its first item's fact: the design-time
// "45" never appears.
void TestReferenceScreens::lookupLook()
{
    QFETCH(QString, screen);
    QFETCH(QString, caption);
    QFETCH(QSize, size);
    QFETCH(QString, list);
    QFETCH(QString, value);
    QFETCH(QString, first);

    // All six screens are used as reference::LookupScreen here. table() holds the facts behind the
    // combo's items, so the item count must equal the number of facts.
    auto *form = static_cast<reference::LookupScreen *>(this->screen(screen));
    QCOMPARE(form->windowTitle(), caption);
    QCOMPARE(form->size(), size);
    auto *box = support::control<QComboBox>(form, list);
    QVERIFY(box);
    QVERIFY(!box->isEditable());
    // Index 0 at creation means the label text checked below is the first item's fact.
    QCOMPARE(box->currentIndex(), 0);
    QCOMPARE(box->count(), qsizetype(form->table().facts.size()));
    QVERIFY(box->font().bold());
    // The combo's text is navy (0, 0, 128), while the value label is pure blue (0, 0, 255).
    QCOMPARE(box->palette().color(QPalette::ButtonText), QColor(0, 0, 128));
    // Every item shows whole in the closed list.
    QVERIFY2(reference::widestItem(box) <= reference::textWidth(box),
             qPrintable(u"%1 > %2"_s.arg(reference::widestItem(box)).arg(reference::textWidth(box))));
    auto *label = support::control<QLabel>(form, value);
    QVERIFY(label);
    QCOMPARE(label->text(), first);
    QVERIFY(label->font().bold());
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    // Form36's labels use other sizes, which planetsLook checks (16 and 13 pixels).
    if (screen != u"Form36")
        QCOMPARE(label->font().pixelSize(), 21);
    for (const QLabel *any : form->findChildren<QLabel *>())
        QVERIFY2(any->text() != u"45", qPrintable(any->objectName()));
    // No polling: the screens have no timers.
    QVERIFY(form->findChildren<QTimer *>().isEmpty());
    // Each lookup also holds a calc::TImage named Image1; lakesScreenResizes relies on it for
    // Form34.
    QVERIFY(form->findChild<calc::TImage *>(u"Image1"_s));
}

// The items are chosen in order; the values are the labels' texts after the last choice, one per
// label that lookupSelections lists for that screen.
void TestReferenceScreens::lookupSelections_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QStringList>("items");  // chosen one after the other
    QTest::addColumn<QStringList>("values");

    const QStringList earth = {u"12756 км."_s, u"24 часа"_s, u"365,26 дня"_s, u"один"_s,
                               u"значительную часть поверхности занимают океаны"_s};
    // A heading does not keep the fact shown before it: here the solids heading leaves a single
    // space and the gases heading leaves empty text, each chosen after something else so that the
    // change is seen.
    QTest::newRow("density: a substance, then a heading sets a blank")
        << "Form12" << QStringList{u"ртуть"_s, u"---Твердые вещества---"_s} << QStringList{u" "_s};
    QTest::newRow("density: a blank heading, then the first empties")
        << "Form12" << QStringList{u"---Жидкости---"_s, u"---Газообразные вещества---"_s} << QStringList{u""_s};
    QTest::newRow("density: water vapour at 1000 °C")
        << "Form12" << QStringList{u"водяной пар при 1000°С и 101,3 кПа"_s} << QStringList{u"0,17 кг/м3"_s};
    QTest::newRow("speed: the merganser is the cheetah's")
        << "Form32" << QStringList{u"Длинноносый крохаль"_s} << QStringList{u"100 км/ч"_s};
    QTest::newRow("speed: quotes inside the item")
        << "Form32" << QStringList{u"Гоночная машина \"Формулы-1\""_s} << QStringList{u"320 км/ч"_s};
    QTest::newRow("mountains: the last") << "Form33" << QStringList{u"Аннапурна"_s} << QStringList{u"8075 м."_s};
    QTest::newRow("lakes: Victoria") << "Form34" << QStringList{u"Виктория (Африка)"_s}
                                     << QStringList{u"68800 кв. км."_s};
    QTest::newRow("rivers: the Ob") << "Form35" << QStringList{u"Обь с Иртышом (Азия)"_s} << QStringList{u"5410 км."_s};
    QTest::newRow("planets: Earth sets all five rows") << "Form36" << QStringList{u"Земля"_s} << earth;
}

// Form12 shows its fact in Label3, and Form36 in five labels in row order: diameter, day, year,
// satellites, features. The other screens use Label5.
void TestReferenceScreens::lookupSelections()
{
    QFETCH(QString, screen);
    QFETCH(QStringList, items);
    QFETCH(QStringList, values);

    auto *form = static_cast<reference::LookupScreen *>(this->screen(screen));
    auto *list = form->findChild<QComboBox *>();
    QStringList names = {u"Label5"_s};
    if (screen == u"Form12")
        names = {u"Label3"_s};
    else if (screen == u"Form36")
        names = {u"Label5"_s, u"Label11"_s, u"Label7"_s, u"Label9"_s, u"Label10"_s};
    std::vector<QLabel *> labels;
    for (const QString &name : names)
        labels.push_back(support::control<QLabel>(form, name));
    // The counts are compared first, so a data row with the wrong number of values fails here with
    // clear sizes instead of in the text comparison.
    QCOMPARE(qsizetype(labels.size()), values.size());
    for (const QString &item : items)
        QVERIFY2(support::choose(list, item), qPrintable(item));
    QCOMPARE(texts(labels), values);
    // Puts the shared screen back on its first item. A failed check above returns before this
    // line.
    list->setCurrentIndex(0);
}

void TestReferenceScreens::lookupFollowsTheKeyboard()
{
    // Key clicks reach only a focused widget. QTRY_VERIFY waits because focus arrives only after
    // the window system activates the screen.
    QVERIFY(support::showActive(Form35));
    Form35->RzComboBox4->setFocus();
    QTRY_VERIFY(Form35->RzComboBox4->hasFocus());
    // From index 0, Down selects item 1; End then jumps to the last item, whose length is 4416.
    QTest::keyClick(Form35->RzComboBox4, Qt::Key_Down);
    QCOMPARE(Form35->RzComboBox4->currentText(), u"Амазонка (Южная Америка)"_s);
    QCOMPARE(Form35->Label5->text(), u"6570 км."_s);
    QTest::keyClick(Form35->RzComboBox4, Qt::Key_End);
    QCOMPARE(Form35->Label5->text(), u"4416 км."_s);
    Form35->RzComboBox4->setCurrentIndex(0);
    support::hideScreen(Form35);
}

void TestReferenceScreens::lookupKeepsLabelsForUnknownText()
{
    QVERIFY(support::choose(Form33->RzComboBox3, u"Макалу"_s));
    QCOMPARE(Form33->Label5->text(), u"8463 м."_s);
    // No item: the list's text matches nothing and the value stays.
    Form33->RzComboBox3->setCurrentIndex(-1);
    QCOMPARE(Form33->RzComboBox3->currentText(), QString());
    QCOMPARE(Form33->Label5->text(), u"8463 м."_s);
    Form33->RzComboBox3->setCurrentIndex(0);
    QCOMPARE(Form33->Label5->text(), u"8848 м."_s);
}

void TestReferenceScreens::lookupSelectionSurvivesClosing()
{
    QVERIFY(support::showActive(Form32));
    QVERIFY(support::choose(Form32->RzComboBox3, u"Пуля"_s));
    // close() only hides the screen here: the same object is shown again with its choice and fact
    // intact.
    Form32->close();
    QVERIFY(!Form32->isVisible());
    QVERIFY(support::showActive(Form32));
    QCOMPARE(Form32->RzComboBox3->currentText(), u"Пуля"_s);
    QCOMPARE(Form32->Label5->text(), u"2500 км/ч"_s);
    Form32->RzComboBox3->setCurrentIndex(0);
    support::hideScreen(Form32);
}

// Form34 is the only resizable lookup. Its background Image1 follows the window's rectangle and
// stretches, while the list and the value keep their design-time geometry.
void TestReferenceScreens::lakesScreenResizes()
{
    QVERIFY(support::showActive(Form34));
    QVERIFY(Form34->minimumSize() != Form34->maximumSize());
    QCOMPARE(Form34->Image1->geometry(), Form34->rect());
    const QRect list = Form34->RzComboBox3->geometry();
    const QRect value = Form34->Label5->geometry();
    Form34->resize(640, 420);
    // QTRY_COMPARE is used because a shown top-level window may apply its new size only after the
    // window system answers.
    QTRY_COMPARE(Form34->size(), QSize(640, 420));
    QCOMPARE(Form34->RzComboBox3->geometry(), list);
    QCOMPARE(Form34->Label5->geometry(), value);
    QCOMPARE(Form34->Image1->geometry(), Form34->rect());
    QVERIFY(Form34->Image1->stretch());
    // The other lookups keep their size.
    QCOMPARE(Form35->minimumSize(), Form35->maximumSize());
    // Back to the design size lookupLook expects for the lakes screen.
    Form34->resize(392, 246);
    support::hideScreen(Form34);
}

void TestReferenceScreens::planetsLook()
{
    QCOMPARE(Form36->Label5->font().pixelSize(), 16);
    QCOMPARE(Form36->Label11->font().pixelSize(), 16);
    QCOMPARE(Form36->Label10->font().pixelSize(), 13);
    const QStringList captions = {u"Диаметр:"_s, u"Сутки:"_s, u"Год:"_s, u"Спутники:"_s, u"Особенности:"_s};
    const std::vector<QLabel *> values = {Form36->Label5, Form36->Label11, Form36->Label7, Form36->Label9,
                                          Form36->Label10};
    // Each row's caption stands on the left of its value, top to bottom.
    int y = 0;
    for (std::size_t k = 0; k < values.size(); ++k) {
        const QLabel *caption = nullptr;
        // Captions are found by their text; if several match, the last one found is kept.
        for (const QLabel *label : Form36->findChildren<QLabel *>())
            if (label->text() == captions[qsizetype(k)])
                caption = label;
        QVERIFY2(caption, qPrintable(captions[qsizetype(k)]));
        QVERIFY(caption->geometry().right() < values[k]->x());
        // Tops within 6 pixels of each other count as the same row.
        QVERIFY(std::abs(caption->y() - values[k]->y()) < 6);
        QVERIFY(values[k]->y() > y);
        y = values[k]->y();
        QVERIFY(values[k]->geometry().bottom() < Form36->height());
    }
    // The longest text of every row fits its label.
    for (const reference::Fact &fact : Form36->table().facts)
        for (std::size_t k = 0; k < values.size(); ++k) {
            const QLabel *label = values[k];
            const QRect needed =
                label->fontMetrics().boundingRect(label->rect(), Qt::TextWordWrap, fact.values[qsizetype(k)]);
            QVERIFY2(needed.width() <= label->width() && needed.height() <= label->height(),
                     qPrintable(fact.values[qsizetype(k)]));
        }
}

// Row n of the list loads DATA/n.sch, as the later tests show with rows 4, 5 and 9. Sorting stays
// off so that the rows keep matching their files.
void TestReferenceScreens::constantsStart()
{
    QCOMPARE(Form38->windowTitle(), u"Основные константы (постоянные) всего:64"_s);
    QCOMPARE(Form38->size(), QSize(392, 246));
    QCOMPARE(Form38->ListBox1->count(), 64);
    QVERIFY(!Form38->ListBox1->isSortingEnabled());
    for (int k = 0; k < 64; ++k)
        QCOMPARE(Form38->ListBox1->item(k)->text(), reference::constantNames()[k]);
    // Compared exactly: this item keeps its two trailing spaces.
    QCOMPARE(Form38->ListBox1->item(16)->text(), u"Магнитный квантовый поток  "_s);
    QCOMPARE(Form38->RichEdit1->size(), QSize(277, 89));
    QCOMPARE(Form38->RichEdit1->frameShape(), QFrame::NoFrame);
    QVERIFY(Form38->RichEdit1->isReadOnly());
    // No focus and no text interaction make the area display-only; the list alone drives it.
    QCOMPARE(Form38->RichEdit1->focusPolicy(), Qt::NoFocus);
    QCOMPARE(Form38->RichEdit1->textInteractionFlags(), Qt::NoTextInteraction);
    // The area stands right of the captions; Label1 (the symbol's caption) is above Label2 (the
    // value's).
    QVERIFY(Form38->RichEdit1->x() > Form38->Label1->geometry().right());
    QVERIFY(Form38->Label1->y() < Form38->Label2->y());

    // Showing the screen and giving the list the focus selects nothing and
    // loads nothing.
    QVERIFY(support::showActive(Form38));
    Form38->ListBox1->setFocus();
    QTRY_VERIFY(Form38->ListBox1->hasFocus());
    QVERIFY(Form38->ListBox1->selectedItems().isEmpty());
    QVERIFY(Form38->RichEdit1->toPlainText().isEmpty());
    QVERIFY(m_messages.isEmpty());
    support::hideScreen(Form38);
}

void TestReferenceScreens::constantsLoadByMouseAndKeyboard()
{
    // Uses the data files as built beside the program; row 0 shows the symbol t0 and the value
    // −273,15 °С.
    const WorkingDirectory beside(QStringLiteral(KALKORT_BUILD_DIR));
    QVERIFY(support::showActive(Form38));
    Form38->ListBox1->scrollToTop();
    clickItem(Form38->ListBox1, 0);
    QCOMPARE(Form38->ListBox1->currentRow(), 0);
    // The plain text joins the page's two paragraphs with a newline; trimmed() drops blank space
    // around them.
    QCOMPARE(Form38->RichEdit1->toPlainText().trimmed(), u"t0\n−273,15 °С (0 К)"_s);

    // "Ядерный магнетон", the last item, by the keyboard.
    QTest::keyClick(Form38->ListBox1, Qt::Key_End);
    QCOMPARE(Form38->ListBox1->currentItem()->text(), u"Ядерный магнетон"_s);
    QCOMPARE(Form38->RichEdit1->toPlainText().trimmed(), u"μN\n5,050 783 746 1·10−27 Дж/Тл"_s);
    QTest::keyClick(Form38->ListBox1, Qt::Key_Up);
    QVERIFY(Form38->RichEdit1->toPlainText().startsWith(u"L⊙"_s));
    QVERIFY(m_messages.isEmpty());
    // Leaves no selection, as constantsStart found it, for the tests after this one.
    Form38->ListBox1->clearSelection();
    support::hideScreen(Form38);
}

void TestReferenceScreens::constantsMissingFile()
{
    // The empty temporary folder holds only DATA/4.sch, so row 5's file is absent.
    QTemporaryDir empty;
    const WorkingDirectory elsewhere(empty.path());
    // The <sup> markup leaves no trace in the plain text, which is "G", a newline, then the
    // digits.
    QVERIFY(writeFile(empty.filePath(u"DATA/4.sch"_s), "<p>G</p><p>6,674 30·10<sup>−11</sup></p>"));
    QVERIFY(support::showActive(Form38));
    clickItem(Form38->ListBox1, 4);
    QCOMPARE(Form38->RichEdit1->toPlainText(), u"G\n6,674 30·10−11"_s);
    QVERIFY(m_messages.isEmpty());

    // One click, one message; the area no longer shows the value of the
    // constant before, beside the name of this one.
    clickItem(Form38->ListBox1, 5);
    // Exactly one message for one click. It quotes the relative path and says the file is not
    // found, and the area is emptied instead of keeping G's value.
    QCOMPARE(m_messages.size(), 1);
    QVERIFY2(m_messages[0].contains(u"\"DATA/5.sch\""_s), qPrintable(m_messages[0]));
    QVERIFY2(m_messages[0].contains(u"не найден"_s), qPrintable(m_messages[0]));
    QCOMPARE(Form38->RichEdit1->toPlainText(), QString());
    QCOMPARE(Form38->ListBox1->currentRow(), 5);
    Form38->ListBox1->clearSelection();
    support::hideScreen(Form38);
}

// Columns: the bytes of DATA/2.sch, a fragment the one expected message must contain (empty when
// the file loads), and the plain text shown when it does.
void TestReferenceScreens::constantsHostileFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");  // empty: loaded
    QTest::addColumn<QString>("shown");

    // Even 20 levels of nested tables are refused with the nesting message; 3000 levels, which
    // close nothing, are too.
    QTest::newRow("20 nested tables") << QByteArray("<table><tr><td>").repeated(20) + "x" << u"вложена"_s << QString();
    QTest::newRow("3000 nested tables") << QByteArray("<table><tr><td>").repeated(3000) << u"вложена"_s << QString();
    QTest::newRow("a cell padded by 10^8 pixels")
        << QByteArray("<table cellpadding=100000000><tr><td>x</td></tr></table>") << u"число больше"_s << QString();
    // 0xFF and 0xFE are never valid in UTF-8, so this page is refused.
    QTest::newRow("not UTF-8") << QByteArray("<p>\xff\xfe</p>") << u"UTF-8"_s << QString();
    // 70000 bytes exceeds 64 KB (65536 bytes), so this file is refused before it is shown.
    QTest::newRow("over 64 KB") << QByteArray(70000, 'x') << u"64 КБ"_s << QString();
    // Pictures and style sheets a file names are not read: /dev/zero never ends.
    QTest::newRow("a picture of /dev/zero")
        << QByteArray("<p>x<img src=\"/dev/zero\"></p>") << QString() << u"x\uFFFC"_s;
    QTest::newRow("a style sheet of /dev/zero")
        << QByteArray("<html><head><link rel=\"stylesheet\" href=\"file:///dev/zero\"></head><body><p>y</p></body>"
                      "</html>")
        << QString() << u"y"_s;
}

// Row 1 is loaded first, so a refused row 2 must clear "before" instead of leaving it in the area.
void TestReferenceScreens::constantsHostileFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    QFETCH(QString, shown);

    QTemporaryDir folder;
    const WorkingDirectory elsewhere(folder.path());
    QVERIFY(writeFile(folder.filePath(u"DATA/1.sch"_s), "<p>before</p>"));
    QVERIFY(writeFile(folder.filePath(u"DATA/2.sch"_s), bytes));
    QVERIFY(support::showActive(Form38));
    clickItem(Form38->ListBox1, 1);
    QCOMPARE(Form38->RichEdit1->toPlainText(), u"before"_s);

    QElapsedTimer timer;
    timer.start();
    clickItem(Form38->ListBox1, 2);
    QCoreApplication::processEvents();
    // The click and the pending events together must finish within 2 seconds, whether the file is
    // refused or loaded.
    QVERIFY(timer.elapsed() < 2000);
    if (message.isEmpty()) {
        QVERIFY(m_messages.isEmpty());
        QCOMPARE(Form38->RichEdit1->toPlainText(), shown);
    } else {
        QCOMPARE(m_messages.size(), 1);
        // The message names the file by the full path inside the temporary folder.
        QVERIFY2(m_messages[0].contains(folder.filePath(u"DATA/2.sch"_s)), qPrintable(m_messages[0]));
        QVERIFY2(m_messages[0].contains(message), qPrintable(m_messages[0]));
        QCOMPARE(Form38->RichEdit1->toPlainText(), QString());  // not the value of the constant before
    }
    Form38->ListBox1->clearSelection();
    support::hideScreen(Form38);
}

// Nothing is cached: clicking the selected item reads its file again.
void TestReferenceScreens::constantsClickReloads()
{
    QTemporaryDir folder;
    const WorkingDirectory elsewhere(folder.path());
    const QString path = folder.filePath(u"DATA/9.sch"_s);
    QVERIFY(writeFile(path, "<p>first</p>"));
    QVERIFY(support::showActive(Form38));
    Form38->ListBox1->scrollToTop();
    clickItem(Form38->ListBox1, 9);
    QCOMPARE(Form38->RichEdit1->toPlainText(), u"first"_s);
    QVERIFY(writeFile(path, "<p>second</p>"));
    clickItem(Form38->ListBox1, 9);
    QCOMPARE(Form38->RichEdit1->toPlainText(), u"second"_s);
    QVERIFY(QFile::remove(path));
    clickItem(Form38->ListBox1, 9);
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(Form38->RichEdit1->toPlainText(), u"second"_s);
    Form38->ListBox1->clearSelection();
    support::hideScreen(Form38);
}

// A page names a named pipe, a 100 MB picture, a small picture and a style
// sheet outside its DATA folder: each is shown at once, with nothing outside
// DATA opened; a picture inside DATA is shown.
void TestReferenceScreens::constantsPagesOpenNothingOutsideData()
{
    // The root folder holds DATA and a sibling folder "outside". The pages point into "outside",
    // which the watch below observes.
    QTemporaryDir root;
    const WorkingDirectory elsewhere(root.path());
    const QString outside = QFileInfo(root.filePath(u"outside"_s)).absoluteFilePath();
    QVERIFY(QDir().mkpath(outside));
    // A FIFO named like a picture: a reader opening it would block until a writer appears, which
    // OpenWatch supplies.
    QCOMPARE(::mkfifo(QFile::encodeName(outside + u"/x.jpg"_s).constData(), 0600), 0);
    {
        // A bitmap of 6000 x 6000 pixels, 108 MB of them (a sparse file).
        QImage small(4, 4, QImage::Format_RGB888);
        small.fill(Qt::green);
        QByteArray header;
        QBuffer buffer(&header);
        buffer.open(QIODevice::WriteOnly);
        // Qt saves this 4 x 4 image as a BMP; only its 54-byte header is kept, the 14-byte file
        // header plus the 40-byte info header.
        small.save(&buffer, "BMP");
        header.truncate(54);
        for (int k = 0; k < 4; ++k) {
            // Bytes 18 to 21 and 22 to 25 of the BMP header hold the width and the height,
            // little-endian, and both are set to 6000.
            header[18 + k] = char((6000 >> (8 * k)) & 0xFF);
            header[22 + k] = char((6000 >> (8 * k)) & 0xFF);
        }
        QVERIFY(writeFile(outside + u"/big.bmp"_s, header));
        // 6000 rows of 6000 three-byte pixels are 18000 bytes a row, so 54 + 6000 × 18000 =
        // 108,000,054 bytes. Resizing extends the file without writing those bytes.
        QVERIFY(QFile::resize(outside + u"/big.bmp"_s, 54 + 6000LL * 18000));
    }
    // A small red picture outside DATA and a blue 30 x 20 picture inside it; only the inside one
    // may be shown.
    QImage small(40, 40, QImage::Format_RGB32);
    small.fill(Qt::red);
    QVERIFY(small.save(outside + u"/small.bmp"_s, "BMP"));
    QImage inside(30, 20, QImage::Format_RGB32);
    inside.fill(Qt::blue);
    QVERIFY(QDir().mkpath(root.filePath(u"DATA"_s)));
    QVERIFY(inside.save(root.filePath(u"DATA/pic.bmp"_s), "BMP"));

    // Each page pairs its bytes with the expected plain text: its word followed by U+FFFC wherever
    // an image stands. The style-sheet page has no image. Page k is written to DATA/(k+1).sch and
    // opened through row k+1.
    const QList<QPair<QByteArray, QString>> pages = {
        {"<p>pipe<img src=\"" + outside.toUtf8() + "/x.jpg\"></p>", u"pipe\uFFFC"_s},
        {"<p>big<img src=\"" + outside.toUtf8() + "/big.bmp\"></p>", u"big\uFFFC"_s},
        {"<p>small<img src=\"" + outside.toUtf8() + "/small.bmp\"></p>", u"small\uFFFC"_s},
        {"<p>address<img src=\"file://" + outside.toUtf8() + "/small.bmp\"></p>", u"address\uFFFC"_s},
        {"<html><head><link rel=\"stylesheet\" href=\"" + outside.toUtf8() +
             "/x.jpg\"></head><body><p>sheet</p>"
             "</body></html>",
         u"sheet"_s},
        {"<p>inside<img src=\"pic.bmp\"></p>", u"inside\uFFFC"_s},
    };
    for (int k = 0; k < pages.size(); ++k)
        QVERIFY(writeFile(root.filePath(u"DATA/%1.sch"_s.arg(k + 1)), pages[k].first));

    // The watch starts after every file is written, so the writes themselves are not counted as
    // opens.
    OpenWatch watch(outside, outside + u"/x.jpg"_s);
    QVERIFY(support::showActive(Form38));
    Form38->ListBox1->scrollToTop();
    QStringList shown;
    QList<QSize> pictures;  // as the pages hold them: a transparent point for what was left out
    for (int k = 0; k < pages.size(); ++k) {
        QElapsedTimer timer;
        timer.start();
        clickItem(Form38->ListBox1, k + 1);
        // grab() forces layout and painting, so any image loading that happens only at draw time
        // also falls within the timed span.
        Form38->RichEdit1->grab();  // laid out and drawn
        QCoreApplication::processEvents();
        qInfo("page %d shown in %lld ms", k + 1, qint64(timer.elapsed()));
        QVERIFY(timer.elapsed() < 2000);
        shown << Form38->RichEdit1->toPlainText();
        pictures << pagePicture(Form38->RichEdit1).size();
    }
    const QStringList opened = watch.opened();
    qInfo("opened outside DATA: %s", qPrintable(opened.join(u' ')));
    // No name may appear at all; even "." would mean the outside folder itself was opened.
    QCOMPARE(opened, QStringList());
    QVERIFY(m_messages.isEmpty());
    QStringList texts;
    for (const auto &page : pages)
        texts << page.second;
    QCOMPARE(shown, texts);
    // Each picture outside DATA stands as a 1 x 1 image. The style-sheet page has no image and
    // gives a null one, 0 x 0, and the inside picture keeps its real 30 x 20.
    QCOMPARE(pictures, (QList<QSize>{{1, 1}, {1, 1}, {1, 1}, {1, 1}, {0, 0}, {30, 20}}));
    Form38->ListBox1->clearSelection();
    support::hideScreen(Form38);
}

// Each of the 64 files, loaded as the program finds them beside itself,
// fits the area with its symbol level with "Обозначение:" and its value
// level with "Значение:".
void TestReferenceScreens::everyDataFileFitsBesideItsCaptions()
{
    // Uses the real data files beside the program. setCurrentRow loads a page as a click does, and
    // every load must leave no message.
    const WorkingDirectory beside(QStringLiteral(KALKORT_BUILD_DIR));
    QVERIFY(support::showActive(Form38));
    reference::TRichEdit *area = Form38->RichEdit1;
    const int symbolBaseline = labelBaseline(Form38->Label1);
    const int valueBaseline = labelBaseline(Form38->Label2);
    for (int position = 0; position < 64; ++position) {
        Form38->ListBox1->setCurrentRow(position);
        QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join(u'\n')));
        QTextDocument *document = area->document();
        // Each page must be exactly two paragraphs, the symbol and then the value, each on a
        // single line.
        QCOMPARE(document->blockCount(), 2);
        const QSizeF size = document->documentLayout()->documentSize();
        QVERIFY2(document->idealWidth() <= area->viewport()->width(),
                 qPrintable(u"%1: %2 wide"_s.arg(position).arg(document->idealWidth())));
        QVERIFY2(size.height() <= area->viewport()->height(), qPrintable(QString::number(position)));
        int k = 0;
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next(), ++k) {
            const QTextLine line = block.layout()->lineAt(0);
            QCOMPARE(block.layout()->lineCount(), 1);
            const qreal top = document->documentLayout()->blockBoundingRect(block).top();
            // The baseline is the viewport's origin in Form38 plus the block's top, the line's y
            // and its ascent. Example: viewport top 60, block top 4, line y 0 and ascent 13 give
            // 77, which passes against a caption baseline of 76.
            const int baseline =
                area->viewport()->mapTo(Form38, QPoint(0, 0)).y() + qRound(top + line.y() + line.ascent());
            const int expected = k == 0 ? symbolBaseline : valueBaseline;
            QVERIFY2(
                std::abs(baseline - expected) <= 2,
                qPrintable(u"%1, line %2: baseline %3, caption %4"_s.arg(position).arg(k).arg(baseline).arg(expected)));
        }
    }
    Form38->ListBox1->clearSelection();
    support::hideScreen(Form38);
}

void TestReferenceScreens::prefixTables_data()
{
    // Device pixel ratios; 1.5 checks that the grid lines still fall on whole pixels when the
    // ratio is fractional.
    QTest::addColumn<qreal>("scale");
    QTest::newRow("at 1") << 1.0;
    QTest::newRow("at 2") << 2.0;
    QTest::newRow("at 1,5") << 1.5;
}

// Both tables drawn at the screen's resolution: white cells, black grid
// lines whole pixels wide, eight rows of text.
void TestReferenceScreens::prefixTables()
{
    QFETCH(qreal, scale);
    QCOMPARE(Form39->windowTitle(), u"Десятичные приставки в СИ"_s);
    QCOMPARE(Form39->size(), QSize(337, 414));
    QCOMPARE(Form39->Image2->size(), QSize(296, 166));
    QCOMPARE(Form39->Image3->size(), QSize(296, 165));
    QCOMPARE(Form39->Label1->text(), u"Больше единицы"_s);
    QCOMPARE(Form39->Label2->text(), u"Меньше единицы"_s);
    QVERIFY(Form39->Label1->geometry().bottom() < Form39->Image2->y());
    QVERIFY(Form39->Label2->geometry().bottom() < Form39->Image3->y());
    QVERIFY(Form39->Image3->geometry().bottom() < Form39->height());

    for (reference::PrefixTable *table : {Form39->Image2, Form39->Image3}) {
        // The image is sized in device pixels, and the ratio lets render() draw in logical
        // coordinates. The red fill makes any pixel the table leaves unpainted show up.
        QImage picture(table->size() * scale, QImage::Format_RGB32);
        picture.setDevicePixelRatio(scale);
        picture.fill(Qt::red);
        table->render(&picture);
        const int width = picture.width();
        const int height = picture.height();
        // Black opposite corners show that the grid encloses the whole picture.
        QCOMPARE(picture.pixelColor(width - 1, height - 1), QColor(Qt::black));
        QCOMPARE(picture.pixelColor(0, 0), QColor(Qt::black));
        // The top grid line and the first column's line are black through,
        // with no grey of a line smeared over two pixel rows.
        int blackRows = 0;
        for (int y = 0; y < height; ++y) {
            int black = 0;
            for (int x = 0; x < width; ++x)
                black += picture.pixelColor(x, y) == QColor(Qt::black);
            if (black == width)
                ++blackRows;
        }
        // Eight rows need 9 horizontal lines, each floor(scale) pixels thick but at least 1: 9
        // black rows at scale 1, 18 at scale 2, and 9 at 1.5.
        QCOMPARE(blackRows, 9 * qMax(1, qFloor(scale)));
        // Inside a cell: white, and some dark text in each row.
        const int rowHeight = height / 8;
        for (int row = 0; row < 8; ++row) {
            int dark = 0;
            for (int y = row * rowHeight + 3 * int(scale); y < (row + 1) * rowHeight - 2 * int(scale); ++y)
                for (int x = 3 * int(scale); x < int(110 * scale); ++x)
                    dark += qGray(picture.pixel(x, y)) < 96;
            QVERIFY2(dark > 10, qPrintable(u"row %1"_s.arg(row)));
        }
        // The point just below the top grid line, inside the first cell, must be pure white; at
        // scale 2 that is (120, 5), below line rows 0 and 1.
        QCOMPARE(picture.pixelColor(int(60 * scale), 2 * int(scale) + 1).lightness(), 255);
    }
}

// The seven definitions share Label1's rectangle, and only Label1 shows while neither list has a
// selection. Each text, wrapped from the top, must fit that shared height.
void TestReferenceScreens::definitionsStart()
{
    QCOMPARE(Form53->windowTitle(), u"Эталоны системы единиц СИ"_s);
    QCOMPARE(Form53->size(), QSize(368, 246));
    QCOMPARE(Form53->Label3->text(), u"Выберите эталон:"_s);
    QCOMPARE(Form53->ListBox1->count(), 4);
    QCOMPARE(Form53->ListBox2->count(), 3);
    QCOMPARE(Form53->ListBox1->item(3)->text(), u"Сила электрического тока (I)"_s);
    QCOMPARE(Form53->ListBox2->item(0)->text(), u"Температура (Q)"_s);
    QVERIFY(Form53->ListBox1->selectedItems().isEmpty());
    QVERIFY(Form53->ListBox2->selectedItems().isEmpty());
    QVERIFY(Form53->Label5->text().endsWith(u"равную 2*10 -7H"_s));
    const std::vector<QLabel *> definitions = {Form53->Label1, Form53->Label2, Form53->Label4, Form53->Label5,
                                               Form53->Label6, Form53->Label7, Form53->Label8};
    QVERIFY(support::showActive(Form53));
    for (const QLabel *label : definitions) {
        QCOMPARE(label->isVisible(), label == Form53->Label1);
        QCOMPARE(label->geometry(), Form53->Label1->geometry());
        QVERIFY(label->wordWrap());
        QCOMPARE(label->font().pixelSize(), 13);
        const QRect needed =
            label->fontMetrics().boundingRect(label->rect(), Qt::TextWordWrap | Qt::AlignTop, label->text());
        QVERIFY2(needed.height() <= label->height(), qPrintable(label->objectName()));
    }
    support::hideScreen(Form53);
}

void TestReferenceScreens::definitionsFollowTheLastClick()
{
    QVERIFY(support::showActive(Form53));
    // Lists which of the seven definition labels are visible, in a fixed order, so one name means
    // exactly one definition is shown.
    const auto shown = [] {
        QStringList visible;
        for (const char *name : {"Label1", "Label2", "Label4", "Label5", "Label6", "Label7", "Label8"})
            if (Form53->findChild<QLabel *>(QLatin1String(name))->isVisible())
                visible << QLatin1String(name);
        return visible;
    };
    // The two lists lead to separate labels: row 1 of ListBox1 to Label2, row 2 of ListBox2 to
    // Label8.
    clickItem(Form53->ListBox1, 1);  // "Масса (M)"
    QCOMPARE(shown(), QStringList{u"Label2"_s});
    clickItem(Form53->ListBox2, 2);  // "Сила света (J)"
    QCOMPARE(shown(), QStringList{u"Label8"_s});
    // The kilogram again: its item was still selected in the other list.
    clickItem(Form53->ListBox1, 1);
    QCOMPARE(shown(), QStringList{u"Label2"_s});
    QCOMPARE(Form53->ListBox2->selectedItems().value(0)->text(), u"Сила света (J)"_s);
    // A click below the items changes nothing.
    QTest::mouseClick(Form53->ListBox2->viewport(), Qt::LeftButton, {},
                      QPoint(10, Form53->ListBox2->viewport()->height() - 3));
    QCOMPARE(shown(), QStringList{u"Label2"_s});
    // The keyboard moves the selection and the definition with it.
    Form53->ListBox1->setFocus();
    QTRY_VERIFY(Form53->ListBox1->hasFocus());
    // From row 1, Down reaches row 2 (Label4), then row 3 (Label5), and row 0 of ListBox2 shows
    // Label6.
    QTest::keyClick(Form53->ListBox1, Qt::Key_Down);
    QCOMPARE(shown(), QStringList{u"Label4"_s});
    QTest::keyClick(Form53->ListBox1, Qt::Key_Down);
    QCOMPARE(shown(), QStringList{u"Label5"_s});
    clickItem(Form53->ListBox2, 0);
    QCOMPARE(shown(), QStringList{u"Label6"_s});
    support::hideScreen(Form53);
}

// QTEST_MAIN makes the application object that the screens and the simulated input need, then runs
// every private slot in declaration order.
QTEST_MAIN(TestReferenceScreens)
#include "tst_referencescreens.moc"
