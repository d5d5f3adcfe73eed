// The platform the program asks Qt for, from the session's environment, and
// what a platform allows a window.
#include "platform.h"

#include <QtTest>

class TestPlatform : public QObject
{
    Q_OBJECT
private slots:
    void chosenPlatform_data();
    void chosenPlatform();
    void placesWindows_data();
    void placesWindows();
};

void TestPlatform::chosenPlatform_data()
{
    // Each row gives four values from the session's environment and the platform the program
    // should ask Qt for.
    QTest::addColumn<QByteArray>("qtPlatform");
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("waylandDisplay");  // null: unset
    QTest::addColumn<QByteArray>("sessionType");
    QTest::addColumn<QByteArray>("chosen");

    // A null QByteArray means a variable that is not set, and QByteArray("") one set to nothing.
    // The rows treat these differently: an empty compositor name still counts, an empty DISPLAY
    // counts as none, and an empty platform choice counts as no choice.
    const QByteArray unset;
    const QByteArray empty("");
    // A semicolon list makes Qt try X11 first and Wayland next. An expected null means the program
    // asks for nothing and Qt keeps its own default.
    const QByteArray x11First("xcb;wayland");
    QTest::newRow("X11 session") << unset << QByteArray(":0") << unset << QByteArray("x11") << unset;
    QTest::newRow("Wayland with XWayland")
        << unset << QByteArray(":0") << QByteArray("wayland-0") << QByteArray("wayland") << x11First;
    QTest::newRow("compositor named, no session type")
        << unset << QByteArray(":1") << QByteArray("wayland-1") << unset << x11First;
    QTest::newRow("Wayland session type, no compositor named")
        << unset << QByteArray(":0") << unset << QByteArray("wayland") << x11First;
    QTest::newRow("compositor named by an empty variable") << unset << QByteArray(":0") << empty << unset << x11First;
    QTest::newRow("Wayland alone") << unset << unset << QByteArray("wayland-0") << QByteArray("wayland") << unset;
    QTest::newRow("empty DISPLAY") << unset << empty << QByteArray("wayland-0") << QByteArray("wayland") << unset;
    QTest::newRow("the user chose Wayland")
        << QByteArray("wayland") << QByteArray(":0") << QByteArray("wayland-0") << QByteArray("wayland") << unset;
    QTest::newRow("the user chose X11") << QByteArray("xcb") << QByteArray(":0") << QByteArray("wayland-0")
                                        << QByteArray("wayland") << unset;
    QTest::newRow("an empty choice is none")
        << empty << QByteArray(":0") << QByteArray("wayland-0") << QByteArray("wayland") << x11First;
    QTest::newRow("no window system") << unset << unset << unset << QByteArray("tty") << unset;
}

void TestPlatform::chosenPlatform()
{
    QFETCH(QByteArray, qtPlatform);
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, waylandDisplay);
    QFETCH(QByteArray, sessionType);
    QFETCH(QByteArray, chosen);
    // The braces build the environment argument in the columns' order.
    QCOMPARE(platform::chosenPlatform({qtPlatform, display, waylandDisplay, sessionType}), chosen);
}

void TestPlatform::placesWindows_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("places");
    // Only the Wayland platforms are expected to deny the program the placing of its own windows.
    QTest::newRow("X11") << "xcb" << true;
    QTest::newRow("Wayland") << "wayland" << false;
    QTest::newRow("Wayland through EGL") << "wayland-egl" << false;
    QTest::newRow("off the screen") << "offscreen" << true;
}

void TestPlatform::placesWindows()
{
    QFETCH(QString, name);
    QFETCH(bool, places);
    QCOMPARE(platform::placesWindows(name), places);
}

QTEST_GUILESS_MAIN(TestPlatform)
#include "tst_platform.moc"
