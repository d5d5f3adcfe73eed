#include "conversionscreen.h"

#include "access.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>

namespace convert {

namespace {
constexpr int kFieldHeight = 21;
constexpr int kValueWidth = 121;
constexpr int kRoundingListWidth = 145;
const QString kSwapUnits = QStringLiteral("Поменять единицы местами (Ctrl+R)");
}  // namespace

ConversionScreen::ConversionScreen(const char *name, const calc::Context &context)
    : Screen({convert::quantity(name).caption, convert::layout(name).clientSize, convert::layout(name).position},
             context),
      m_quantity(convert::quantity(name))
{
    const Layout &layout = convert::layout(name);
    const Quantity &quantity = m_quantity;
    auto line = [this](const char *name, const QString &text, QPoint at) {
        QLabel *label = addLabel(name, text, QRect(at, QSize(1, 1)));
        label->setWordWrap(false);
        label->adjustSize();
        return label;
    };
    auto unitList = [this](const char *name, QPoint at, int width) {
        return addModeList(name, m_quantity.units, QRect(at, QSize(width, kFieldHeight)));
    };

    Label2 = line("Label2", quantity.heading, layout.heading);
    Label1 = line("Label1", QStringLiteral("Перевести"), layout.valueCaption);
    Edit1 = addEdit("Edit1", QRect(layout.value, QSize(kValueWidth, kFieldHeight)));
    RzComboBox1 = unitList("RzComboBox1", layout.fromList, layout.fromListWidth);
    // The value's unit: "Перевести" names the value field, and the list has
    // no caption of its own.
    calc::setSpokenName(RzComboBox1, QStringLiteral("Перевести из"));
    Label3 = line("Label3", QStringLiteral("в"), layout.toCaption);
    RzComboBox2 = unitList("RzComboBox2", layout.toList, layout.toListWidth);
    if (quantity.format == NumberFormat::General) {
        Label5 = line("Label5", QStringLiteral("1"), QPoint(0, 0));
        Label5->hide();
    } else {
        Label6 = line("Label6", QStringLiteral("Округлить до:"), layout.roundingCaption);
        RzComboBox3 = calc::makeRoundingList(this, QStringLiteral("RzComboBox3"));
        RzComboBox3->setGeometry(QRect(layout.roundingList, QSize(kRoundingListWidth, kFieldHeight)));
        Label7 = line("Label7", layout.roundingTailText, layout.roundingTail);
    }
    Button1 = addButton("Button1", QStringLiteral("Перевести"), QRect(layout.button, QSize(75, 25)));
    m_enterItem = addEnterItem(Button1, layout.enterItem);
    Label4 = addAnswerLabel(QStringLiteral("Ответ"),
                            QRect(layout.answer, QSize(layout.clientSize.width() - layout.answer.x(), 20)), 16);
    QWidget *previous = nullptr;
    for (Control next : layout.tabOrder) {
        if (previous)
            setTabOrder(previous, control(next));
        previous = control(next);
    }
    // Typing starts in the first control of the Tab order.
    (layout.tabOrder.empty() ? Edit1 : control(layout.tabOrder.front()))->setFocus();

    connect(Button1, &QPushButton::clicked, this, &ConversionScreen::Button1Click);
    // Another pair, another formula: the last conversion's solution goes.
    for (QComboBox *list : {RzComboBox1, RzComboBox2})
        connect(list, &QComboBox::currentIndexChanged, this, &ConversionScreen::resetSolution);

    SwapUnits1 = new QAction(kSwapUnits, this);
    SwapUnits1->setObjectName(QStringLiteral("SwapUnits1"));
    SwapUnits1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    SwapUnits1->setShortcutContext(Qt::WindowShortcut);
    // The item's text already names its key.
    SwapUnits1->setShortcutVisibleInContextMenu(false);
    addAction(SwapUnits1);
    for (QWidget *control :
         {static_cast<QWidget *>(Edit1), static_cast<QWidget *>(RzComboBox1), static_cast<QWidget *>(RzComboBox2)})
        calc::offerInMenuOf(control, SwapUnits1);
    connect(SwapUnits1, &QAction::triggered, this, &ConversionScreen::SwapUnits1Click);
}

QWidget *ConversionScreen::control(Control control) const
{
    switch (control) {
    case Control::Value:
        return Edit1;
    case Control::FromList:
        return RzComboBox1;
    case Control::ToList:
        return RzComboBox2;
    case Control::Rounding:
        return RzComboBox3;
    case Control::Button:
        return Button1;
    }
    return nullptr;
}

QStringList ConversionScreen::solutionFormula() const
{
    return notation(m_quantity, RzComboBox1->currentText(), RzComboBox2->currentText(), separator());
}

void ConversionScreen::SwapUnits1Click()
{
    // Both lists hold the same units in the same order.
    const int from = RzComboBox1->currentIndex();
    RzComboBox1->setCurrentIndex(RzComboBox2->currentIndex());
    RzComboBox2->setCurrentIndex(from);
    Button1->click();
}

void ConversionScreen::Button1Click()
{
    const Request request{Edit1->text(), RzComboBox1->currentText(), RzComboBox2->currentText(),
                          RzComboBox3 ? RzComboBox3->currentText() : Label5->text()};
    showOutcome(click(m_quantity, request, separator()));
}

}  // namespace convert
