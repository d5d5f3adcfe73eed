/*
 * Builds a lookup screen from the FactTable and LookupLayout registered under one name. The
 * constructor fills the list from the table's items and shrinks the list font until the longest
 * item fits. It then creates one value label per layout value, adding row captions when the table
 * has them. The list's currentTextChanged drives Timer1Timer, which copies the matching values
 * into the labels; answer() later reads those labels back. For the resizable screen, event() fits
 * the client area once the window frame is known.
 */
#include "lookupscreen.h"

#include <QAbstractItemView>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QWindow>

namespace reference {

namespace {

const QColor kNavy(0, 0, 128);
const QColor kBlue(0, 0, 255);
const QSize kResizableOuterSize(400, 280);

// Sets all three text roles so the colour applies whether the widget draws its text as window,
// button or editable text.
void paint(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(role, color);
    widget->setPalette(palette);
}

}  // namespace

// Measures every item in the list's current font, so the result changes with each font tried; an
// empty list gives 0.
int widestItem(const QComboBox *list)
{
    int widest = 0;
    for (int k = 0; k < list->count(); ++k)
        widest = std::max(widest, list->fontMetrics().horizontalAdvance(list->itemText(k)));
    return widest;
}

// Asks the style for the edit field of the box at its current size, which leaves out the frame and
// the arrow button.
int textWidth(const QComboBox *list)
{
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.rect = QRect(QPoint(0, 0), list->size());
    return list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list).width();
}

LookupScreen::LookupScreen(const char *name, const calc::Context &context)
    : Screen({factTable(name).caption, lookupLayout(name).clientSize, lookupLayout(name).position,
              QStringLiteral("Image1"), lookupLayout(name).resizable},
             context),
      m_table(factTable(name)), m_fitOuterSize(lookupLayout(name).resizable)
{
    const FactTable &table = m_table;
    const LookupLayout &layout = lookupLayout(name);
    const bool rows = !table.rowCaptions.isEmpty();
    QLabel *listCaption = addLabel("Label1", table.listCaption, layout.listCaption);
    QLabel *valueCaption = addLabel("Label2", table.valueCaption, layout.valueCaption);
    for (QLabel *caption : {listCaption, valueCaption})
        caption->setFont(calc::arial(13, true));

    m_list = addModeList(layout.listName, items(table), layout.list);
    paint(m_list, kNavy);
    // Arial of 10 points, smaller where the longest item would be cut.
    for (int pixels = 13; pixels >= 10; --pixels) {
        m_list->setFont(calc::arial(pixels, true));
        // Tries 13, 12, 11 and 10 pixels and keeps the first size that fits. If nothing fits, the
        // list stays at 10.
        if (widestItem(m_list) <= textWidth(m_list))
            break;
    }
    // The popup is as wide as the longest item, even where the list is not.
    m_list->view()->setMinimumWidth(m_list->view()->sizeHintForColumn(0) + 24);

    static const char *const rowCaptionNames[] = {"Label3", "Label4", "Label6", "Label8", "Label12"};
    for (std::size_t k = 0; k < layout.values.size(); ++k) {
        const LookupLayout::Value &value = layout.values[k];
        // Row captions exist only for tables with rowCaptions, up to five. A missing caption text
        // becomes empty through value().
        if (rows && k < std::size(rowCaptionNames)) {
            QLabel *caption = addLabel(rowCaptionNames[k], table.rowCaptions.value(qsizetype(k)), value.caption);
            caption->setFont(calc::arial(13, true));
            m_rowCaptions.push_back(caption);
        }
        QLabel *label = addLabel(value.name, QString(), value.geometry);
        label->setFont(calc::arial(value.pixelHeight, true));
        paint(label, kBlue);
        m_values.push_back(label);
    }

    setResultLines(m_values);

    connect(m_list, &QComboBox::currentTextChanged, this, &LookupScreen::Timer1Timer);
    // Fills the labels from the list's initial current text before any change signal arrives.
    Timer1Timer();
}

QString LookupScreen::answer() const
{
    QStringList lines;
    for (std::size_t k = 0; k < m_values.size(); ++k) {
        // Blank values, such as the density headings' "" and " ", are left out of the answer.
        if (m_values[k]->text().trimmed().isEmpty())
            continue;
        // Only the planets screen has row captions, giving lines like "Год: 88 дней".
        const QString caption = k < m_rowCaptions.size() ? m_rowCaptions[k]->text() + u' ' : QString();
        lines << caption + m_values[k]->text();
    }
    return lines.join(u'\n');
}

QStringList LookupScreen::helpLines() const
{
    QString choose = m_table.listCaption;
    choose.remove(u':');
    return {QStringLiteral("Справочная таблица: ") + QString::number(m_table.facts.size()) +
                QStringLiteral(" значений в списке «") + choose + QStringLiteral("»."),
            QStringLiteral("Выберите значение в списке: рядом, под «") + m_table.valueCaption +
                QStringLiteral("», появится то, что таблица о нём знает."),
            m_table.meaning, QStringLiteral("Ctrl+C копирует показанное значение.")};
}

void LookupScreen::Timer1Timer()
{
    const QStringList *values = lookUp(m_table, m_list->currentText());
    if (!values)
        return;
    for (std::size_t k = 0; k < m_values.size(); ++k)
        m_values[k]->setText(values->value(qsizetype(k)));
}

bool LookupScreen::event(QEvent *event)
{
    // The frame is known once the window manager has framed the window,
    // which moves it; then the client area is made what a 400 x 280 window
    // leaves of it. Without a window manager there is no frame to fit.
    if (m_fitOuterSize && (event->type() == QEvent::Move || event->type() == QEvent::Paint) && isVisible() &&
        windowHandle()) {
        // With frame margins of 8, 30, 8 and 8, the client area becomes 384 x 242. Clearing the
        // flag first makes this happen only once.
        const QMargins frame = windowHandle()->frameMargins();
        if (!frame.isNull()) {
            m_fitOuterSize = false;
            resize(kResizableOuterSize.width() - frame.left() - frame.right(),
                   kResizableOuterSize.height() - frame.top() - frame.bottom());
        }
    }
    return Screen::event(event);
}

}  // namespace reference
