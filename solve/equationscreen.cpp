/*
 * Builds the window of an equation in one unknown from a design and a layout, both looked up by
 * name. The window holds three coefficient fields, captions, a rounding list, a calculate button,
 * a discriminant line and one line per root. Button2Click passes the three field texts and the
 * list's text, with the decimal separator, to the design's solver. It writes the outcome back into
 * those lines and the worked solution. m_roots keeps the root labels in layout order, so the
 * solver's roots land on them by index.
 */
#include "equationscreen.h"

#include "access.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>

namespace solve {

namespace {

constexpr int kFieldHeight = 21;
constexpr int kRoundingListWidth = 145;

}  // namespace

EquationScreen::EquationScreen(const char *name, const calc::Context &context)
    : Screen({equationDesign(name).caption, equationLayout(name).clientSize, equationLayout(name).position}, context),
      m_design(equationDesign(name))
{
    const EquationDesign &design = m_design;
    const EquationLayout &layout = equationLayout(name);
    setObjectName(QLatin1String(design.objectName));
    const int width = layout.clientSize.width();
    // A line as wide as its text, or reaching the right edge for the lines
    // whose text changes.
    const auto addLine = [&](const Caption &caption, bool toEdge) {
        // Each label starts at 1×1 so that adjustSize below takes its size from the text alone. A
        // line that reaches the edge keeps that height but stretches to 4 pixels short of the
        // client width.
        QLabel *label = addLabel(caption.name, caption.text, QRect(caption.position, QSize(1, 1)));
        label->setWordWrap(false);
        label->setFont(calc::arial(caption.pixelHeight));
        label->adjustSize();
        if (toEdge)
            label->resize(width - caption.position.x() - 4, label->height());
        return label;
    };

    const char *fieldNames[] = {"Edit1", "Edit2", "Edit3"};
    QLineEdit **fields[] = {&Edit1, &Edit2, &Edit3};
    for (int i = 0; i < 3; ++i) {
        *fields[i] = addEdit(fieldNames[i], layout.fields[i]);
        calc::setSpokenName(*fields[i], design.fieldNames[std::size_t(i)]);
    }
    for (const Caption &caption : layout.captions) {
        QLabel *label = addLine(caption, false);
        // A caption tied to another label moves to where the text `before` ends in that label's
        // font, as for an index set under a letter. The label named by `over` is looked up among
        // the controls already added: the fields and the earlier captions.
        if (const QLabel *text = caption.over ? control<QLabel>(caption.over) : nullptr)
            label->move(text->x() + QFontMetrics(text->font()).horizontalAdvance(caption.before), label->y());
    }
    RzComboBox2 = calc::makeRoundingList(this, QStringLiteral("RzComboBox2"));
    RzComboBox2->setGeometry(QRect(layout.roundingList, QSize(kRoundingListWidth, kFieldHeight)));
    Button2 = addButton("Button2", QStringLiteral("Рассчитать"), QRect(layout.button, QSize(75, 25)));
    Label8 = addLine(layout.discriminant, true);
    for (const Caption &root : layout.roots) {
        QLabel *label = addLine(root, true);
        // Root lines can start hidden; a click makes visible each line that receives a root.
        label->setVisible(!design.rootsHidden);
        m_roots.push_back(label);
    }
    std::vector<QLabel *> results{Label8};
    results.insert(results.end(), m_roots.begin(), m_roots.end());
    setResultLines(results);
    // The fields first in the typing order, then the list and the button.
    setTabOrder(Edit1, Edit2);
    setTabOrder(Edit2, Edit3);
    setTabOrder(Edit3, RzComboBox2);
    setTabOrder(RzComboBox2, Button2);
    Edit1->setFocus();

    if (design.enter)
        addEnterItem(Button2);
    connect(Button2, &QPushButton::clicked, this, &EquationScreen::Button2Click);
}

QString EquationScreen::solutionTitle() const { return control<QLabel>("Label1")->text(); }

void EquationScreen::Button2Click()
{
    const EquationOutcome outcome =
        m_design.solve({Edit1->text(), Edit2->text(), Edit3->text(), RzComboBox2->currentText()}, separator());
    if (outcome.discriminant)
        Label8->setText(*outcome.discriminant);
    // Only as many lines as both sides have are written. With two root lines and one root, the
    // second line keeps its earlier text and visibility.
    for (std::size_t i = 0; i < m_roots.size() && i < std::size_t(outcome.roots.size()); ++i) {
        m_roots[i]->setText(outcome.roots[i]);
        m_roots[i]->setVisible(true);
    }
    setSolution(outcome.steps, outcome.faults);
    for (const QString &text : outcome.messages)
        message(text);
}

}  // namespace solve
