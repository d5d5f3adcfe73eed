/*
 * Builds one progression window from two registered tables that share a name: the screen record
 * gives the caption, the mode items and the formulas, and the layout gives sizes, the legend and
 * the screen's own captions and fields. The constructor places the fixed rows, then every layout
 * control in order, then connects the mode list and the button and applies the current mode once.
 * A mode change shows and hides the widgets its record names and may fill the q field. A click
 * collects only the current mode's input texts and passes them, with the rounding text and the
 * separator, to progressions::click, whose outcome the base screen shows.
 */
#include "progressionscreen.h"

#include <QLineEdit>
#include <QPushButton>

namespace progressions {

namespace {
constexpr int kFieldHeight = 21;
constexpr int kRoundingListWidth = 145;
}  // namespace

ProgressionScreen::ProgressionScreen(const char *name, const calc::Context &context)
    : Screen({progressions::record(name).caption, progressions::layout(name).clientSize,
              progressions::layout(name).position},
             context),
      m_record(progressions::record(name))
{
    const Layout &layout = progressions::layout(name);
    setObjectName(layout.objectName);
    // Each label starts as a 1×1 rectangle and adjustSize then grows it to fit its text at the
    // given Arial pixel height; wrapping is off, so the text stays on one line.
    auto label = [this](const char *name, const QString &text, QPoint at, int pixelHeight) {
        QLabel *label = addLabel(name, text, QRect(at, QSize(1, 1)));
        label->setWordWrap(false);
        label->setFont(calc::arial(pixelHeight));
        label->adjustSize();
        return label;
    };

    Label1 = label("Label1", QStringLiteral("Вычислить:"), QPoint(16, 24), 12);
    QStringList items;
    for (const Mode &mode : m_record.modes)
        items << mode.item;
    RzComboBox1 = addModeList("RzComboBox1", items, QRect(88, 16, layout.modeListWidth, kFieldHeight));
    Label11 = label("Label11", layout.legendText, layout.legend, 13);
    Label12 = label("Label12", QStringLiteral("1"), layout.legendIndex, 11);

    QLineEdit *first = nullptr;
    // Controls are created in the layout's order, and the first edit placed is kept for the
    // initial focus.
    for (const Control &placed : layout.controls) {
        if (placed.kind == Control::Edit) {
            // An edit keeps the layout's position and width but always gets the shared height of
            // 21 pixels.
            const QRect geometry(placed.geometry.topLeft(), QSize(placed.geometry.width(), kFieldHeight));
            QLineEdit *edit = addEdit(placed.name, geometry);
            edit->setFont(calc::arial(placed.pixelHeight));
            if (!first)
                first = edit;
        } else if (placed.geometry.isEmpty()) {
            label(placed.name, placed.text, placed.geometry.topLeft(), placed.pixelHeight);
        } else {
            addLabel(placed.name, placed.text, placed.geometry)->setFont(calc::arial(placed.pixelHeight));
        }
    }

    Label6 = label("Label6", QStringLiteral("Округлить до:"), QPoint(16, 160), 12);
    RzComboBox3 = calc::makeRoundingList(this, QStringLiteral("RzComboBox3"));
    RzComboBox3->setGeometry(QRect(104, 152, kRoundingListWidth, kFieldHeight));
    Label7 = label("Label7", QStringLiteral("нулей после запятой"), QPoint(layout.roundingTailX, 160), 12);
    Button1 = addButton("Button1", QStringLiteral("Решить"), QRect(layout.buttonX, 184, 75, 25));
    Label4 = addAnswerLabel(QStringLiteral("Ответ"), QRect(16, 211, layout.clientSize.width() - 16, 24), 16);
    Label4->setHint(false);

    connect(RzComboBox1, &QComboBox::currentTextChanged, this, &ProgressionScreen::RzComboBox1Change);
    connect(Button1, &QPushButton::clicked, this, &ProgressionScreen::Button1Click);
    // This runs once, after the connect, so the shown fields, the captions and any q text match
    // the mode already selected before the window is first used.
    RzComboBox1Change();
    if (first)
        first->setFocus();  // typing starts in the first field
}

QStringList ProgressionScreen::solutionFormula() const
{
    // The result is one line, the selected mode's notation, or an empty list when the list's text
    // matches no mode.
    const Mode *mode = modeFor(m_record, RzComboBox1->currentText());
    return mode ? QStringList{mode->notation} : QStringList();
}

void ProgressionScreen::RzComboBox1Change()
{
    const Mode *mode = modeFor(m_record, RzComboBox1->currentText());
    // Text that matches no mode changes nothing, not even the solution.
    if (!mode)
        return;
    // Another mode, another formula: the last computation's solution goes.
    resetSolution();
    // Shown names are applied before hidden ones, so a name in both lists ends up hidden; a name
    // with no direct child is skipped.
    for (const QString &name : mode->shown)
        if (auto *widget = findChild<QWidget *>(name, Qt::FindDirectChildrenOnly))
            widget->setVisible(true);
    for (const QString &name : mode->hidden)
        if (auto *widget = findChild<QWidget *>(name, Qt::FindDirectChildrenOnly))
            widget->setVisible(false);
    if (mode->qText) {
        // "0," under the comma of a Russian locale: zero and the separator,
        // ready for the digits of the ratio.
        QString text = *mode->qText;
        text.replace(u',', separator());
        // Unlike the loops above, this lookup is not checked, so the record's qField has to name a
        // direct child line edit whenever a mode has qText.
        findChild<QLineEdit *>(m_record.qField, Qt::FindDirectChildrenOnly)->setText(text);
    }
}

void ProgressionScreen::Button1Click()
{
    QHash<QString, QString> fields;
    // Only the current mode's inputs are read, and other visible fields are not passed on; with no
    // matching mode the hash stays empty, and click still receives the item text.
    if (const Mode *mode = modeFor(m_record, RzComboBox1->currentText()))
        for (const QString &name : mode->inputs)
            fields.insert(name, findChild<QLineEdit *>(name, Qt::FindDirectChildrenOnly)->text());
    // The rounding list's text is passed unparsed, and click reads it before the inputs.
    showOutcome(click(m_record, RzComboBox1->currentText(), fields, RzComboBox3->currentText(), separator()));
}

}  // namespace progressions
