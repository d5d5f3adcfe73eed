// The six fact tables, item for item as the lists show them: mixed decimal
// marks, quotes inside items and units with or without a final point are
// part of the texts.
#include "facts.h"

namespace reference {

namespace {

// The three headings of the density list blank the value: the first empties
// it, the two others set a single blank. Water vapour at 1000 °C and
// 101,3 kPa weighs 0,17 kg/m3 (an ideal gas: ρ = pM/(RT)).
std::vector<Fact> densityFacts()
{
    // Every density fact has exactly one value, so the screen's single label shows it. The three
    // heading rows are ordinary list items, selectable like any other. Choosing one sets the label
    // to "" or " ". LookupScreen::answer skips values that trim to empty, so a heading gives an
    // empty answer. All 36 rows count toward the total the help reports, the three headings
    // included.
    return {
        {QStringLiteral("---Газообразные вещества---"), {QStringLiteral("")}},
        {QStringLiteral("воздух"), {QStringLiteral("1,29 кг/м3")}},
        {QStringLiteral("водород при 0°С и 101,3 кПа"), {QStringLiteral("0,09 кг/м3")}},
        {QStringLiteral("водяной пар при 1000°С и 101,3 кПа"), {QStringLiteral("0,17 кг/м3")}},
        {QStringLiteral("гелий  при 0°С и 101,3 кПа"), {QStringLiteral("0,179 кг/м3")}},
        {QStringLiteral("кислород"), {QStringLiteral("1,43 кг/м3")}},
        {QStringLiteral("сероуглерод"), {QStringLiteral("1260 кг/м3")}},
        {QStringLiteral("хлор при 0°С и 101,3 кПа"), {QStringLiteral("3,22 кг/м3")}},
        {QStringLiteral("---Жидкости---"), {QStringLiteral(" ")}},
        {QStringLiteral("бензин (легкий) при 20°С"), {QStringLiteral("700 кг/м3")}},
        {QStringLiteral("вода (при 40С)"), {QStringLiteral("1000 кг/м3")}},
        {QStringLiteral("глицерин при 20°С"), {QStringLiteral("1260 кг/м3")}},
        {QStringLiteral("морская вода при 20°С"), {QStringLiteral("1020 кг/м3")}},
        {QStringLiteral("серная кислота (конц.) при 20°С"), {QStringLiteral("1830 кг/м3")}},
        {QStringLiteral("ртуть"), {QStringLiteral("13500 кг/м3")}},
        {QStringLiteral("спирт"), {QStringLiteral("800 кг/м3")}},
        {QStringLiteral("---Твердые вещества---"), {QStringLiteral(" ")}},
        {QStringLiteral("алюминий"), {QStringLiteral("2700 кг/м3")}},
        {QStringLiteral("барий"), {QStringLiteral("3500 кг/м3")}},
        {QStringLiteral("бетон"), {QStringLiteral("2200 кг/м3")}},
        {QStringLiteral("ванадий"), {QStringLiteral("6000 кг/м3")}},
        {QStringLiteral("висмут"), {QStringLiteral("9800 кг/м3")}},
        {QStringLiteral("железо"), {QStringLiteral("7800 кг/м3")}},
        {QStringLiteral("золото"), {QStringLiteral("19300 кг/м3")}},
        {QStringLiteral("иридий"), {QStringLiteral("22400 кг/м3")}},
        {QStringLiteral("каменный уголь"), {QStringLiteral("1400 кг/м3")}},
        {QStringLiteral("лед"), {QStringLiteral("900 кг/м3")}},
        {QStringLiteral("литий"), {QStringLiteral("530 кг/м3")}},
        {QStringLiteral("медь"), {QStringLiteral("8900 кг/м3")}},
        {QStringLiteral("никель"), {QStringLiteral("8900 кг/м3")}},
        {QStringLiteral("пробковая кора"), {QStringLiteral("150 кг/м3")}},
        {QStringLiteral("сосна"), {QStringLiteral("500 кг/м3")}},
        {QStringLiteral("свинец"), {QStringLiteral("11300 кг/м3")}},
        {QStringLiteral("серебро"), {QStringLiteral("10500 кг/м3")}},
        {QStringLiteral("цезий"), {QStringLiteral("1900 кг/м3")}},
        {QStringLiteral("цинк"), {QStringLiteral("7100 кг/м3")}},
    };
}

// The rows stand in the order written, not in order of their values. For example, the 1227,723
// km/h row comes before the 1200 km/h row, and nothing sorts or parses these strings.
std::vector<Fact> speedFacts()
{
    // An escaped quote mark belongs to the item text itself. Because lookUp compares texts
    // exactly, the list item and the table item must carry the same quotes. This holds because the
    // list is filled from this same table.
    return {
        {QStringLiteral("Улитка"), {QStringLiteral("0.009 км/ч")}},
        {QStringLiteral("Ленивец"), {QStringLiteral("0.3 км/ч")}},
        {QStringLiteral("Гигантская галапагосская черепаха"), {QStringLiteral("0.37 км/ч")}},
        {QStringLiteral("Таракан"), {QStringLiteral("4,6 км/ч")}},
        {QStringLiteral("Сольпуга (самое быстрое паукообразное)"), {QStringLiteral("16 км/ч")}},
        {QStringLiteral("Чёрная мамба (самая быстрая змея)"), {QStringLiteral("19 км/ч")}},
        {QStringLiteral("Заяц-русак"), {QStringLiteral("25 км/ч")}},
        {QStringLiteral("\"Фермопилы\" (один из самых быстрых клиперов)"), {QStringLiteral("39 км/ч")}},
        {QStringLiteral("Спринтер"), {QStringLiteral("43 км/ч")}},
        {QStringLiteral("Косатка"), {QStringLiteral("55 км/ч")}},
        {QStringLiteral("Гоночная яхта класса \"J\""), {QStringLiteral("56 км/ч")}},
        {QStringLiteral("Стрекоза"), {QStringLiteral("58 км/ч")}},
        {QStringLiteral("Страус"), {QStringLiteral("65 км/ч")}},
        {QStringLiteral("Вилорогая антилопа"), {QStringLiteral("67 км/ч")}},
        {QStringLiteral("Скаковая лошадь"), {QStringLiteral("69 км/ч")}},
        {QStringLiteral("Гоночный велосипед"), {QStringLiteral("72 км/ч")}},
        {QStringLiteral("Подлодка класса \"Альфа\" (самая быстрая подлодка)"), {QStringLiteral("82 км/ч")}},
        {QStringLiteral("\"Террибль\" (самый быстрый эсминец)"), {QStringLiteral("82 км/ч")}},
        {QStringLiteral("Гепард"), {QStringLiteral("100 км/ч")}},
        {QStringLiteral("Длинноносый крохаль"), {QStringLiteral("100 км/ч")}},
        {QStringLiteral("Марлин"), {QStringLiteral("109 км/ч")}},
        {QStringLiteral("Сапсан (самая быстрая птица)"), {QStringLiteral("200 км/ч")}},
        {QStringLiteral("Гоночная машина \"Формулы-1\""), {QStringLiteral("320 км/ч")}},
        {QStringLiteral("Гоночная машина \"Инди\""), {QStringLiteral("360 км/ч")}},
        {QStringLiteral("Воздушный шар \"Вирджин оцука пасифик\""), {QStringLiteral("385 км/ч")}},
        {QStringLiteral("\"Рысь\" (самый быстрый вертолёт)"), {QStringLiteral("400 км/ч")}},
        {QStringLiteral("\"Дух Австралии\" (самая большая скорость в воде)"), {QStringLiteral("514 км/ч")}},
        {QStringLiteral("TVG (самый быстрый поезд)"), {QStringLiteral("515 км/ч")}},
        {QStringLiteral("\"Фёлинг текнолоджис\" (самый быстрый мотоцикл)"), {QStringLiteral("534 км/ч")}},
        {QStringLiteral("Аэробус A300B"), {QStringLiteral("911 км/ч")}},
        {QStringLiteral("\"Траст SSC\" (самая большая скорость на суше)"), {QStringLiteral("1227,723 км/ч")}},
        {QStringLiteral("Звук в воздухе"), {QStringLiteral("1200 км/ч")}},
        {QStringLiteral("Молекула в атмосфере"), {QStringLiteral("1800 км/ч")}},
        {QStringLiteral("Пуля"), {QStringLiteral("2500 км/ч")}},
        {QStringLiteral("Конкорд (самый быстрый авиалайнер)"), {QStringLiteral("2333 км/ч")}},
        {QStringLiteral("Луна вокруг Земли"), {QStringLiteral("3600 км/ч")}},
        {QStringLiteral("\"Локхид\" SR-71 (самый быстрый реактивный самолёт)"), {QStringLiteral("3911 км/ч")}},
        {QStringLiteral("X-15 (самый быстрый самолёт с ракетным двигателем)"), {QStringLiteral("7274 км/ч")}},
        {QStringLiteral("Искусственный спутник Земли"), {QStringLiteral("28500 км/ч")}},
        {QStringLiteral("Земля вокруг Солнца"), {QStringLiteral("106500 км/ч")}},
        {QStringLiteral("Солнечная система в Галактике"), {QStringLiteral("756000 км/ч")}},
        {QStringLiteral("Электрон в атоме водорода"), {QStringLiteral("7200000 км/ч")}},
        {QStringLiteral("Радиоволны, свет, рентгеновское излучение"), {QStringLiteral("1080000000 км/ч")}},
    };
}

// Ten peaks, each value in metres with a final point. The label shows the text as written, for
// example "8848 м.".
std::vector<Fact> mountainFacts()
{
    // Every value is a plain string: no code reads the number back out of "8611 м." and the like.
    return {
        {QStringLiteral("Эверест"), {QStringLiteral("8848 м.")}},
        {QStringLiteral("Чогори"), {QStringLiteral("8611 м.")}},
        {QStringLiteral("Канченджанга"), {QStringLiteral("8586 м.")}},
        {QStringLiteral("Лхоцзе"), {QStringLiteral("8511 м.")}},
        {QStringLiteral("Макалу"), {QStringLiteral("8463 м.")}},
        {QStringLiteral("Чо-Ойю"), {QStringLiteral("8201 м.")}},
        {QStringLiteral("Дхаулагири"), {QStringLiteral("8167 м.")}},
        {QStringLiteral("Манаслу"), {QStringLiteral("8163 м.")}},
        {QStringLiteral("Нанга Парбат"), {QStringLiteral("8126 м.")}},
        {QStringLiteral("Аннапурна"), {QStringLiteral("8075 м.")}},
    };
}

// Seven lakes; the same table fills the lakes screen, which is the one screen whose window may be
// resized.
std::vector<Fact> lakeFacts()
{
    // Item texts keep their spelling as written. They are matched only against the list built from
    // them, so any edit changes what is displayed but cannot break a lookup.
    return {
        {QStringLiteral("Каспийскре море (Европа/Азия)"), {QStringLiteral("371000 кв. км.")}},
        {QStringLiteral("Верхнее (Северная Америка)"), {QStringLiteral("83270 кв. км.")}},
        {QStringLiteral("Виктория (Африка)"), {QStringLiteral("68800 кв. км.")}},
        {QStringLiteral("Аральское море (Азия)"), {QStringLiteral("65500 кв. км.")}},
        {QStringLiteral("Гурон (Северная Америка)"), {QStringLiteral("60700 кв. км.")}},
        {QStringLiteral("Мичиган (Северная Америка)"), {QStringLiteral("58020 кв. км.")}},
        {QStringLiteral("Танганьика (Африка)"), {QStringLiteral("32900 кв. км.")}},
    };
}

// Ten rivers in the order written, each with a single length value in kilometres.
std::vector<Fact> riverFacts()
{
    // Combined river systems such as "Миссисипи с Миссури" are single items, with one value each.
    return {
        {QStringLiteral("Нил (Африка)"), {QStringLiteral("6670 км.")}},
        {QStringLiteral("Амазонка (Южная Америка)"), {QStringLiteral("6570 км.")}},
        {QStringLiteral("Янцзы (Азия)"), {QStringLiteral("6380 км.")}},
        {QStringLiteral("Миссисипи с Миссури (Северная Америка)"), {QStringLiteral("6020 км.")}},
        {QStringLiteral("Обь с Иртышом (Азия)"), {QStringLiteral("5410 км.")}},
        {QStringLiteral("Енисей (Азия)"), {QStringLiteral("5310 км.")}},
        {QStringLiteral("Хуанхэ (Азия)"), {QStringLiteral("4840 км.")}},
        {QStringLiteral("Конго (Африка)"), {QStringLiteral("4630 км.")}},
        {QStringLiteral("Парана (Южная Америка)"), {QStringLiteral("4500 км.")}},
        {QStringLiteral("Амур (Азия)"), {QStringLiteral("4416 км.")}},
    };
}

// Each planet carries five values, in the order of the five row captions registered with the
// planets table: diameter, day, year, moons, features. Timer1Timer fills label k from
// values->value(k). A planet with fewer values would therefore blank the labels past its last
// value rather than fail.
std::vector<Fact> planetFacts()
{
    // Nine planets. Values mix counts written as words ("один", "два") and as numbers ("16
    // спутников"), because all are display text.
    return {
        {QStringLiteral("Меркурий"),
         {QStringLiteral("4878 км."), QStringLiteral("58,7 земного дня"), QStringLiteral("88 дней"),
          QStringLiteral("нет"), QStringLiteral("твёрдая поверхность")}},
        {QStringLiteral("Венера"),
         {QStringLiteral("12104 км."), QStringLiteral("243 земных дня"), QStringLiteral("224 дня"),
          QStringLiteral("нет"), QStringLiteral("раскалённая поверхность, окутана облаками")}},
        {QStringLiteral("Земля"),
         {QStringLiteral("12756 км."), QStringLiteral("24 часа"), QStringLiteral("365,26 дня"), QStringLiteral("один"),
          QStringLiteral("значительную часть поверхности занимают океаны")}},
        {QStringLiteral("Марс"),
         {QStringLiteral("6794 км."), QStringLiteral("24,6 часа"), QStringLiteral("687 земных дней"),
          QStringLiteral("два"), QStringLiteral("безводен, покрыт пылью, атмосфера разряженная")}},
        {QStringLiteral("Юпитер"),
         {QStringLiteral("142800 км."), QStringLiteral("9,8 часа"), QStringLiteral("11,8 земного года"),
          QStringLiteral("16 спутников"), QStringLiteral("небольшое кольцо")}},
        {QStringLiteral("Сатурн"),
         {QStringLiteral("120000 км."), QStringLiteral("10,2 часа"), QStringLiteral("29,4 земного года"),
          QStringLiteral("18 спутников"), QStringLiteral("гигантские кольца")}},
        {QStringLiteral("Уран"),
         {QStringLiteral("52000 км."), QStringLiteral("17,4 часа"), QStringLiteral("84 земного года"),
          QStringLiteral("15 спутников"), QStringLiteral("10 тонких колец")}},
        {QStringLiteral("Нептун"),
         {QStringLiteral("48400 км."), QStringLiteral("16,1 часа"), QStringLiteral("164,8 земного года"),
          QStringLiteral("15 спутников"), QStringLiteral("2 тонких кольца")}},
        {QStringLiteral("Плутон"),
         {QStringLiteral("2300 км."), QStringLiteral("6,4 земного дня"), QStringLiteral("247,7 земного года"),
          QStringLiteral("один"), QStringLiteral("состоит в основном из льда")}},
    };
}
// clang-format off
const calc::Registration<FactTable> kDensities("densities", [] {
    // The field order follows FactTable: caption, listCaption, valueCaption, rowCaptions, facts,
    // meaning. An empty rowCaptions makes LookupScreen build one value label with no row captions.
    // The name "densities" must match the name its LookupLayout is registered under, since the
    // screen fetches both with it.
    return FactTable{QStringLiteral("Плотность веществ"), QStringLiteral("Выберите тело:"), QStringLiteral("Плотность:"), {}, densityFacts(), QStringLiteral("Плотность — масса одного кубического метра вещества, в килограммах (кг/м3).")};
});
// Each lambda builds its table by calling the matching fact function, so the returned vector
// becomes the table's facts.
const calc::Registration<FactTable> kSpeeds("speeds", [] {
    // Unlike the other list captions, "Объект" has no colon. LookupScreen::helpLines removes
    // colons before quoting the caption, so the help sentence reads the same either way.
    return FactTable{QStringLiteral("Скорость различных объектов"), QStringLiteral("Объект"), QStringLiteral("Скорость:"), {}, speedFacts(), QStringLiteral("Скорость — расстояние, которое объект проходит за час, в километрах (км/ч).")};
});
// The mountains table pairs with the layout registered as "mountains", which puts the list and the
// single value across the window.
const calc::Registration<FactTable> kMountains("mountains", [] {
    return FactTable{QStringLiteral("Самые высокие горы"), QStringLiteral("Выберите гору:"), QStringLiteral("Высота:"), {}, mountainFacts(), QStringLiteral("Высота вершины над уровнем моря, в метрах.")};
});
// Registered as "lakes"; its layout is the resizable one, fitted to an outer size after the window
// frame is known.
const calc::Registration<FactTable> kLakes("lakes", [] {
    return FactTable{QStringLiteral("Самые большие озёра"), QStringLiteral("Выберите озеро:"), QStringLiteral("Площадь:"), {}, lakeFacts(), QStringLiteral("Площадь водной поверхности озера, в квадратных километрах.")};
});
// Registered as "rivers", with its list widget named after the rivers layout's listName.
const calc::Registration<FactTable> kRivers("rivers", [] {
    return FactTable{QStringLiteral("Самые длинные реки"), QStringLiteral("Выберите реку:"), QStringLiteral("Длина:"), {}, riverFacts(), QStringLiteral("Длина реки от истока до устья, в километрах.")};
});
// The planets table is the only one with row captions. Five captions give five caption labels
// beside the five value labels.
const calc::Registration<FactTable> kPlanets("planets", [] {
    // For example, with "Меркурий" chosen, LookupScreen::answer yields lines such as "Диаметр:
    // 4878 км." and "Сутки: 58,7 земного дня", each caption joined to its value by a single space.
    return FactTable{QStringLiteral("Краткая справка по планетам"), QStringLiteral("Выберите планету:"), QStringLiteral("Характеристика:"),
                     {QStringLiteral("Диаметр:"), QStringLiteral("Сутки:"), QStringLiteral("Год:"), QStringLiteral("Спутники:"), QStringLiteral("Особенности:")}, planetFacts(), QStringLiteral("Для каждой планеты: диаметр, продолжительность суток и года, число спутников и особенности.")};
});
// clang-format on

}  // namespace

// Collects the item text of every fact in vector order. Duplicate texts are kept and empty texts
// are not dropped, so the list has exactly as many entries as facts.
QStringList items(const FactTable &table)
{
    // Reserving the full size up front avoids regrowth while appending, for example 43 entries for
    // the speeds table.
    QStringList texts;
    texts.reserve(qsizetype(table.facts.size()));
    // The order of the facts vector is the order the list shows; this loop does not sort.
    for (const Fact &fact : table.facts)
        texts.append(fact.item);
    // The result is the list LookupScreen passes to addModeList, so list position k is fact k.
    return texts;
}

// Scans the facts linearly and returns the values of the first item equal to text. With duplicate
// item texts, the later ones are never reached. The pointer refers into table.facts and stays
// usable only while that vector is unchanged.
const QStringList *lookUp(const FactTable &table, const QString &text)
{
    // QString equality here is exact: case, spacing (such as the double space in "гелий  при") and
    // quote marks all count.
    for (const Fact &fact : table.facts)
        if (fact.item == text)
            return &fact.values;
    // No item matched, for example an empty current text. Timer1Timer then returns and leaves the
    // labels as they were.
    return nullptr;
}

}  // namespace reference
