/*
 * Builds the main window from two tables: the group table below gives the six groups of the group
 * bar, top to bottom, and the screen table supplies each group's items, sorted by place. A click
 * on an item either closes the window (the exit item) or is passed on as itemClicked with the
 * item's name, and closing the window quits the application. Opening a group closes the others and
 * changes the window's fixed height so the bar fits it. Setting or restoring the outer height goes
 * through the frame helper, which re-fits the bar the same way. The search widget gets the same
 * items and opens a found item by clicking it.
 */
#include "Unit1.h"

#include "appearance.h"
#include "solutionform.h"
#include "screen.h"
#include "screens.h"
#include "screensearch.h"
#include "windowframe.h"

#include <QApplication>
#include <QCloseEvent>
#include <QScreen>

#include <algorithm>

TForm1 *Form1 = nullptr;

namespace {

// The member pointer lets the constructor's loop store each created group in its own field,
// RzGroup1 to RzGroup6.
struct GroupEntry {
    TRzGroup *TForm1::*member;
    const char *name;
    const char *caption;
    QColor colour;
    bool openedAtStart;
};

const QColor kSkyBlue(166, 202, 240);

// Top to bottom; their items are the screen table's.
const std::vector<GroupEntry> &groupTable()
{
    // The order here is the order of addGroup calls, so it is the order on screen. Each name must
    // equal the row.group() of its items, or the group stays empty.
    static const std::vector<GroupEntry> table = {
        {&TForm1::RzGroup3, "RzGroup3", "Главное меню", kSkyBlue, false},
        {&TForm1::RzGroup1, "RzGroup1", "Площадь", kSkyBlue, true},
        {&TForm1::RzGroup6, "RzGroup6", "Объём", QColor(240, 251, 255), false},
        {&TForm1::RzGroup2, "RzGroup2", "Переводы", kSkyBlue, true},
        {&TForm1::RzGroup4, "RzGroup4", "Решение задач", kSkyBlue, false},
        {&TForm1::RzGroup5, "RzGroup5", "Разное", kSkyBlue, false},
    };
    return table;
}

// For example, itemName("RzGroup1", 7) gives "RzGroup1Items7". item(group, index) finds only items
// whose table name follows this pattern.
QString itemName(const QString &groupName, int index)
{
    return groupName + QStringLiteral("Items") + QString::number(index);
}

}  // namespace

screens::Row screens::mainWindowRow() { return row(Form1, {}, Opening::None, true); }

TForm1::TForm1(const calc::Context &)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(calc::applicationTitle());
    setFont(calc::arial(11));
    // The size is fixed; later only setFixedHeight changes it, when groups open and close or the
    // frame sets the height.
    setFixedSize(kClientSize);
    move(kDesignedPosition);

    calc::setHelp(
        this, {
                  QStringLiteral(
                      "Откройте группу и выберите в ней экран, или найдите его: Ctrl+F (или просто начните печатать)."),
                  QStringLiteral("Клавиши экранов:"),
                  QStringLiteral("F1 — ход решения последнего расчёта, на справочных экранах — справка;"),
                  QStringLiteral("Ctrl+F — поиск экрана по названию в главном окне;"),
                  QStringLiteral("Ctrl+R — поменять единицы местами на экранах переводов;"),
                  QStringLiteral("Ctrl+C — скопировать ответ (или выделенный текст);"),
                  QStringLiteral("Enter — рассчитать, в главном окне — открыть выбранный пункт;"),
                  QStringLiteral("Escape — закрыть экран, окно хода решения или поиск."),
              });
    Image1 = new calc::TImage(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, -16, 161, 469);
    Image1->setPicture(calc::Appearance::instance().background());
    // The connection keeps the background in step with every later change to the shared
    // appearance.
    connect(&calc::Appearance::instance(), &calc::Appearance::changed, this,
            [this] { Image1->setPicture(calc::Appearance::instance().background()); });

    RzGroupBar1 = new TRzGroupBar(this);
    RzGroupBar1->setObjectName(QStringLiteral("RzGroupBar1"));
    // The bar covers the whole client area. Every height change below sets its geometry to rect()
    // again.
    RzGroupBar1->setGeometry(rect());

    for (const GroupEntry &entry : groupTable()) {
        TRzGroup *group =
            RzGroupBar1->addGroup(entry.name, QString::fromUtf8(entry.caption), entry.colour, entry.openedAtStart);
        // Stores the new group in the field named by the entry.
        this->*entry.member = group;
        // The group's rows of the screen table, in their places.
        std::vector<const screens::Row *> rows;
        // The whole screen table is scanned once per group. Rows without an item name are skipped.
        for (const screens::Row &row : screens::table())
            if (row.item && row.group() == QLatin1String(entry.name))
                rows.push_back(&row);
        // std::sort is not stable, so two rows with the same place come in no fixed order.
        std::sort(rows.begin(), rows.end(), [](const auto *a, const auto *b) { return a->place < b->place; });
        for (const screens::Row *row : rows) {
            // The table's item name becomes the button's object name, which item(name) searches
            // for.
            TRzGroupItem *item = group->addItem(QString::fromUtf8(row->caption), QLatin1String(row->item));
            // An item works once something answers it; "Выход" is the window's own.
            const bool exit = row->opening == screens::Opening::Exit;
            item->setEnabled(exit);
            if (exit)
                connect(item, &QAbstractButton::clicked, this, &QWidget::close);
            else
                connect(item, &QAbstractButton::clicked, this,
                        [this, name = QLatin1String(row->item)] { emit itemClicked(name); });
        }
        connect(group, &TRzGroup::groupOpened, this, [this, group] { openGroup(group); });
        connect(group, &TRzGroup::groupClosed, this, [this, group] { closeGroup(group); });
    }

    // The search finds the items of the screen table; a found item opens as
    // clicking it does.
    std::vector<itemsearch::Item> items;
    for (const screens::Row &row : screens::table())
        if (row.item)
            items.push_back({QLatin1String(row.item), row.group(), row.place, QString::fromUtf8(row.caption)});
    // click() does nothing on a disabled button, so a found item acts exactly as it would under
    // the mouse: the exit item closes the window, and the others emit itemClicked only once they
    // are enabled.
    m_search =
        new ScreenSearch(this, RzGroupBar1, std::move(items), [this](const QString &name) { item(name)->click(); });
    SearchEdit1 = m_search->field();
    SearchList1 = m_search->list();
}

TRzGroupItem *TForm1::item(const TRzGroup *group, int index) const
{
    // Only direct children are searched, so an item of another group with the same name is never
    // returned.
    return group->findChild<TRzGroupItem *>(itemName(group->objectName(), index), Qt::FindDirectChildrenOnly);
}

// The search is recursive over the whole bar, so it finds an item in any group.
TRzGroupItem *TForm1::item(const QString &name) const { return RzGroupBar1->findChild<TRzGroupItem *>(name); }

void TForm1::openGroup(TRzGroup *group)
{
    for (TRzGroup *other : RzGroupBar1->groups())
        if (other != group)
            other->setOpened(false);
    // The group is still laid out closed here: it grows by its items.
    setFixedHeight(height() + group->openedHeight() - TRzGroup::kCaptionHeight);
    // The bar is re-fitted after every height change so it fills the new client area.
    RzGroupBar1->setGeometry(rect());
}

void TForm1::closeGroup(TRzGroup *group)
{
    // The group still has its opened height here; its caption bar stays.
    setFixedHeight(height() - group->height() + TRzGroup::kCaptionHeight);
    RzGroupBar1->setGeometry(rect());
}

namespace {

// The main window's frame, whose client height changes with the group bar.
WindowFrame &frameOf(TForm1 &window)
{
    WindowFrame &frame = WindowFrame::of(window);
    // The resizer is installed on every call, before the frame is used. The frame's height changes
    // then go through setFixedHeight and re-fit the bar.
    frame.setClientResizer([&window](int clientHeight) {
        window.setFixedHeight(clientHeight);
        window.RzGroupBar1->setGeometry(window.rect());
    });
    return frame;
}

}  // namespace

void TForm1::setOuterHeight(int outerHeight) { frameOf(*this).setOuterHeight(outerHeight); }

void TForm1::showEvent(QShowEvent *event)
{
    // A non-spontaneous show comes from the program, not from the window system re-exposing the
    // window. With m_shown, firstShown is emitted only once.
    if (!event->spontaneous() && !m_shown) {
        m_shown = true;
        FormShow();
    }
    QWidget::showEvent(event);
}

void TForm1::FormShow() { emit firstShown(); }

void TForm1::keepReachable()
{
    // At least every caption bar fits.
    const int captions = 6 * TRzGroup::kCaptionHeight + 7 * TRzGroupBar::kBorder;
    frameOf(*this).restore(kDesignedPosition, captions);
}

void TForm1::place(placement::Choice choice)
{
    const QRect workArea = workAreaOf(*this);
    WindowFrame &frame = frameOf(*this);
    // The new place is worked out from the frame's outer width, so the frame and title bar land
    // inside the work area.
    frame.moveOuter(placement::place(choice, workArea, frame.outerRect().width()));
}

void TForm1::FormClose() { emit closing(); }

void TForm1::closeEvent(QCloseEvent *event)
{
    // closing is emitted before the event is accepted, while the window and its state still exist,
    // so its listeners can save the settings.
    FormClose();
    event->accept();
    // Closing the main window ends the program, whatever else is open.
    QCoreApplication::quit();
}
