#include "screens.h"

#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "Unit6.h"
#include "Unit7.h"
#include "Unit8.h"
#include "Unit9.h"
#include "Unit10.h"
#include "Unit11.h"
#include "Unit12.h"
#include "Unit13.h"
#include "Unit14.h"
#include "Unit16.h"
#include "Unit17.h"
#include "Unit18.h"
#include "Unit19.h"
#include "Unit20.h"
#include "Unit21.h"
#include "Unit22.h"
#include "Unit23.h"
#include "Unit24.h"
#include "Unit25.h"
#include "Unit28.h"
#include "Unit29.h"
#include "Unit30.h"
#include "Unit32.h"
#include "Unit33.h"
#include "Unit34.h"
#include "Unit35.h"
#include "Unit36.h"
#include "Unit38.h"
#include "Unit39.h"
#include "Unit40.h"
#include "Unit41.h"
#include "Unit42.h"
#include "Unit43.h"
#include "Unit44.h"
#include "Unit45.h"
#include "Unit46.h"
#include "Unit47.h"
#include "Unit48.h"
#include "Unit49.h"
#include "Unit50.h"
#include "Unit51.h"
#include "Unit52.h"
#include "Unit53.h"
#include "access.h"
#include "calculator.h"
#include "controls.h"

#include <QDialog>

namespace screens {

namespace {

// Made at start-up: the main window, and the settings screen, which the
// settings load fills.
constexpr bool AtStart = true;

constexpr Opening Show = Opening::Show;
constexpr Opening Modal = Opening::Modal;
constexpr Opening Solid = Opening::Solid;

const calc::Context *g_context = &calc::Context::standard();

// An item of the main window that opens no screen.
Row actionRow(Item item, Opening opening, std::function<void(const calc::Context &)> action = {})
{
    Row row{};
    row.item = item.name;
    row.place = item.place;
    row.caption = item.caption;
    row.opening = opening;
    row.action = std::move(action);
    row.instance = [] { return static_cast<QWidget *>(nullptr); };
    row.destroy = [] {};
    return row;
}

// Makes a row's screen with what every window has for the keyboard and
// screen readers; Escape closes every screen but the main window.
QWidget *make(const Row &row, const calc::Context &context)
{
    QWidget *window = row.create(context);
    calc::keepFramesWhole(window);
    calc::equipWindow(window, &row == &table().front() ? calc::EscapeKey::Ignored : calc::EscapeKey::Closes);
    return window;
}

}  // namespace

QString Row::group() const
{
    const QString name = QLatin1String(item);
    return name.left(name.indexOf(QLatin1String("Items")));
}

// clang-format off
const std::vector<Row> &table()
{
    static const std::vector<Row> rows = {
        mainWindowRow(),
        row(Form2, {"RzGroup1Items4", 4, "Квадрат"}, Show),
        row(Form3, {"RzGroup1Items1", 1, "Прямоугольник"}, Show),
        row(Form4, {"RzGroup1Items2", 2, "Параллелограмм"}, Show),
        row(Form5, {"RzGroup1Items0", 0, "Треугольник"}, Show),
        row(Form6, {"RzGroup1Items3", 3, "Круг"}, Show),
        row(Form7, {"RzGroup2Items0", 0, "Меры массы"}, Show),
        row(Form8, {"RzGroup2Items1", 1, "Меры длины"}, Show),
        row(Form9, {"RzGroup2Items2", 2, "Температура"}, Show),
        row(Form10, {"RzGroup3Items1", 1, "О программе..."}, Modal),
        row(Form11, {"RzGroup4Items0", 0, "Квадратное уравнение"}, Show),
        row(Form12, {"RzGroup5Items0", 0, "Плотность веществ"}, Show),
        row(Form13, {"RzGroup4Items1", 2, "Система линейных уравнений"}, Show),
        row(Form14, {"RzGroup1Items5", 5, "Трапеция"}, Show),
        row(Form16, {"RzGroup1Items7", 6, "Правильный многоугольник"}, Show),
        row(Form17, {"RzGroup1Items8", 7, "Эллипс"}, Show),
        row(Form18, {"RzGroup2Items3", 3, "Единицы информации"}, Show),
        row(Form19, {"RzGroup1Items9", 8, "Полукруг"}, Show),
        row(Form20, {"RzGroup2Items4", 4, "Скорость"}, Show),
        row(Form21, {"RzGroup2Items5", 5, "Давление"}, Show),
        row(Form22, {"RzGroup2Items6", 6, "Единицы сил"}, Show),
        row(Form23, {"RzGroup2Items7", 7, "Единицы мощности"}, Show),
        row(Form24, {"RzGroup3Items0", 0, "Настройки"}, Show, AtStart),
        row(Form25),
        row(Form28, {"RzGroup2Items8", 8, "Меры площадей"}, Show),
        row(Form29, {"RzGroup2Items9", 9, "Меры объёма тел"}, Show),
        row(Form30, {"RzGroup2Items10", 10, "Меры объёма жидкостей"}, Show),
        row(Form32, {"RzGroup5Items1", 1, "Скорость различных объектов"}, Show),
        row(Form33, {"RzGroup5Items2", 2, "Самые высокие горы"}, Show),
        row(Form34, {"RzGroup5Items3", 3, "Самые большие озёра"}, Show),
        row(Form35, {"RzGroup5Items4", 4, "Самые длинные реки"}, Show),
        row(Form36, {"RzGroup5Items5", 5, "Краткая справка по планетам"}, Show),
        row(Form38, {"RzGroup5Items6", 6, "Основные константы"}, Show),
        row(Form39, {"RzGroup5Items7", 7, "Десятичные приставки в СИ"}, Show),
        row(Form40, {"RzGroup4Items2", 3, "Операции с дробями"}, Show),
        row(Form41, {"RzGroup2Items11", 11, "Угловая мера"}, Show),
        row(Form42, {"RzGroup2Items12", 12, "Единицы энергии"}, Show),
        row(Form43, {"RzGroup4Items3", 4, "Арифметическая прогрессия"}, Show),
        row(Form44, {"RzGroup4Items4", 5, "Геометрическая прогрессия"}, Show),
        row(Form45, {"RzGroup6Items1", 2, "Цилиндр"}, Solid),
        row(Form46, {"RzGroup6Items0", 0, "Конус"}, Solid),
        row(Form47, {"RzGroup6Items2", 3, "Сфера"}, Solid),
        row(Form48, {"RzGroup6Items3", 1, "Усечённый конус"}, Solid),
        row(Form49, {"RzGroup6Items4", 4, "Пирамида"}, Solid),
        row(Form50, {"RzGroup6Items5", 5, "Усечённая пирамида"}, Solid),
        row(Form51, {"RzGroup6Items6", 6, "Призма"}, Solid),
        row(Form52, {"RzGroup4Items5", 1, "Биквадратное уравнение"}, Show),
        row(Form53, {"RzGroup5Items9", 9, "Эталоны системы единиц СИ"}, Show),
        actionRow({"RzGroup3Items2", 2, "Выход"}, Opening::Exit),
        // The desktop's calculator, or a message that there is none.
        actionRow({"RzGroup5Items8", 8, "Калькулятор Windows"}, Opening::Action,
                  [](const calc::Context &context) { reference::startCalculator(context); }),
    };
    return rows;
}
// clang-format on

const Row *rowOf(const QMetaObject &type)
{
    for (const Row &row : table())
        if (row.type == &type)
            return &row;
    return nullptr;
}

QWidget *screen(const Row &row)
{
    if (!row.instance())
        make(row, *g_context);
    return row.instance();
}

void createAll()
{
    for (const Row &row : table())
        if (row.isScreen())
            screen(row);
}

void setContext(const calc::Context &context) { g_context = &context; }

void openItem(const QString &item)
{
    for (const Row &row : table()) {
        if (!row.item || item != QLatin1String(row.item))
            continue;
        switch (row.opening) {
        case Opening::None:
            break;
        case Opening::Show:
            showScreen(screen(row));
            break;
        case Opening::Modal:
            static_cast<QDialog *>(screen(row))->exec();
            break;
        case Opening::Solid:
            // One 3D model at most is on the screen.
            for (const Row &other : table())
                if (other.opening == Opening::Solid && other.instance() && other.instance() != screen(row))
                    other.instance()->close();
            showScreen(screen(row));
            break;
        case Opening::Action:
            row.action(*g_context);
            break;
        case Opening::Exit:
            table().front().instance()->close();
            break;
        }
    }
}

}  // namespace screens

void showScreen(QWidget *screen)
{
    screen->show();
    screen->raise();
    screen->activateWindow();
}
