// Finding main-window items by a part of their text, without windows: case
// and "е"/"ё" ignored, the group bar's order kept, and items of groups the
// bar does not show left out.
#include "itemsearch.h"

#include <QtTest>

class TestItemSearch : public QObject
{
    Q_OBJECT
private slots:
    void find_data();
    void find();
};

void TestItemSearch::find_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("found");

    QTest::newRow("case ignored, the bar's order") << "КВА" << QStringList{"G1Items0", "G2Items0", "G2Items1"};
    QTest::newRow("е typed finds ё") << "озера" << QStringList{"G3Items0"};
    QTest::newRow("ё typed finds е and ё") << "ОБЪЁМ" << QStringList{"G3Items1", "G1Items1"};
    QTest::newRow("capital Ё") << "елк" << QStringList{"G1Items2"};
    QTest::newRow("across a blank") << "ое ур" << QStringList{"G2Items0", "G2Items1"};
    QTest::newRow("nothing matches") << "zzz" << QStringList{};
    QTest::newRow("empty text") << "" << QStringList{};
}

void TestItemSearch::find()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, found);

    // Listed out of order; G4 is not on the bar.
    const std::vector<itemsearch::Item> items = {
        {"G2Items1", "G2", 1, "Квадратное уравнение"},
        {"G1Items0", "G1", 0, "Квадрат"},
        {"G4Items0", "G4", 0, "Квас"},
        {"G2Items0", "G2", 0, "Биквадратное уравнение"},
        {"G1Items2", "G1", 2, "Ёлка"},
        {"G3Items0", "G3", 0, "Самые большие озёра"},
        {"G1Items1", "G1", 1, "Меры объёма тел"},
        {"G3Items1", "G3", 1, "Объем памяти"},
    };
    QStringList names;
    for (const itemsearch::Item &item : itemsearch::find(items, {"G3", "G1", "G2"}, typed))
        names << item.name;
    QCOMPARE(names, found);
}

QTEST_APPLESS_MAIN(TestItemSearch)
#include "tst_itemsearch.moc"
