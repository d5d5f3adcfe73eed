/*
 * Builds the common frame of every calculator screen and the helpers a screen class uses to place
 * its named controls, then keeps what each computation leaves for the worked-solution window. A
 * screen adds its controls through the add helpers, shows a computed Outcome with showOutcome or
 * records its own result with setSolution, and resetSolution forgets it; each of these emits
 * solutionChanged. answer and solutionLines read that state back, comparing the answer line with
 * the text the last number was shown with, and each result line with its start text, so a line
 * changed since then no longer counts as a result.
 */
#include "screen.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

namespace calc {

QFont arial(int pixelHeight, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

// CustomizeWindowHint with only the title and close hints leaves a title bar with a close button
// and no minimize or maximize buttons.
Screen::Screen(const ScreenFrame &frame, const Context &context)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_context(context)
{
    setWindowTitle(frame.caption);
    setFont(arial(11));
    // A fixed size keeps the user from resizing the screen; a resizable screen only starts at
    // clientSize.
    if (frame.resizable)
        resize(frame.clientSize);
    else
        setFixedSize(frame.clientSize);
    move(frame.position);
    m_background = addBackground(this, frame.background);
}

void Screen::FormShow() { copyBackground(m_background); }

void Screen::showEvent(QShowEvent *event)
{
    // Only a show the program asks for copies the background again; a spontaneous show, one the
    // window system sends, such as on restoring a minimized window, leaves it as it was.
    if (!event->spontaneous())
        FormShow();
    QWidget::showEvent(event);
}

void Screen::jkujk1Click()
{
    // With no Enter item added there is no target, and Enter does nothing.
    if (m_enterTarget)
        m_enterTarget->click();
}

QAction *Screen::addEnterItem(QAbstractButton *target, const char *itemName)
{
    m_enterTarget = target;
    // Each call makes a new holder pair under the screen and points MainMenu1 and grgrt1 at the
    // new objects.
    MainMenu1 = new QObject(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    grgrt1 = new QObject(MainMenu1);
    grgrt1->setObjectName(QStringLiteral("grgrt1"));
    grgrt1->setProperty("text", QStringLiteral("grgrt"));
    // The item's text is its name without its last character: "jkujk1" gives "jkujk".
    auto *item = new QAction(QString::fromLatin1(itemName).chopped(1), grgrt1);
    item->setObjectName(QLatin1String(itemName));
    // Both the main Return key and the keypad Enter key trigger the item.
    item->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    item->setShortcutContext(Qt::WindowShortcut);
    // Added to the screen too, so the shortcut is live whatever has the focus.
    addAction(item);
    // Only the default name is connected here; an item with another name is left for the screen to
    // connect.
    if (qstrcmp(itemName, "jkujk1") == 0) {
        jkujk1 = item;
        connect(item, &QAction::triggered, this, &Screen::jkujk1Click);
    }
    return item;
}

QLabel *Screen::addLabel(const char *name, const QString &text, const QRect &geometry)
{
    auto *label = new QLabel(text, this);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setWordWrap(true);
    return label;
}

QLineEdit *Screen::addEdit(const char *name, const QRect &geometry)
{
    auto *edit = new QLineEdit(this);
    edit->setObjectName(QLatin1String(name));
    edit->setGeometry(geometry);
    return edit;
}

QComboBox *Screen::addModeList(const char *name, const QStringList &items, const QRect &geometry)
{
    auto *list = new QComboBox(this);
    list->setObjectName(QLatin1String(name));
    list->addItems(items);
    list->setCurrentIndex(0);
    list->setGeometry(geometry);
    return list;
}

QPushButton *Screen::addButton(const char *name, const QString &text, const QRect &geometry)
{
    auto *button = new QPushButton(text, this);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    return button;
}

QComboBox *Screen::addRoundingRow(const char *listName, int x, int y)
{
    // Word wrap is turned off before adjustSize so the label takes its one-line width, and the
    // list starts 8 px after it: a label 85 px wide at x = 10 puts the list at 103 and the second
    // label at 163.
    QLabel *before = addLabel("Label6", QStringLiteral("Округлить до:"), QRect(x, y + 3, 80, 16));
    before->setWordWrap(false);
    before->adjustSize();
    const int listX = x + before->width() + 8;
    QComboBox *list = makeRoundingList(this, QLatin1String(listName));
    list->setGeometry(listX, y, 52, 21);
    QLabel *after = addLabel("Label7", QStringLiteral("нулей после запятой"), QRect(listX + 60, y + 3, 140, 16));
    after->setWordWrap(false);
    after->adjustSize();
    return list;
}

TAnswerLabel *Screen::addAnswerLabel(const QString &text, const QRect &geometry, int pixelHeight)
{
    // The object name "Label4" lets control<TAnswerLabel>("Label4") find the line; a second call
    // replaces the kept pointer.
    m_answerLine = new TAnswerLabel(text, this);
    m_answerLine->setObjectName(QStringLiteral("Label4"));
    m_answerLine->setFont(arial(pixelHeight));
    m_answerLine->setGeometry(geometry);
    return m_answerLine;
}

// The watch gets the answer line as it is at this call, so addAnswerLabel must come first; without
// one it gets null.
TNanWatch *Screen::watchForNan(const QString &message) { return new TNanWatch(m_answerLine, message, m_context, this); }

void Screen::showOutcome(const Outcome &outcome)
{
    // Order: messages, then the answer, then the solution, then messagesAfter. With no answer the
    // line keeps its text, but the solution is still replaced.
    for (const QString &text : outcome.messages)
        message(text);
    if (outcome.answer && m_answerLine) {
        // The number and its text are kept together so answer can later tell whether the line
        // still shows this outcome.
        m_number = outcome.number;
        m_numberLine = *outcome.answer;
        m_answerLine->setCaption(*outcome.answer);
    }
    setSolution(outcome.steps, outcome.faults);
    for (const QString &text : outcome.messagesAfter)
        message(text);
}

void Screen::setSolution(const QStringList &steps, const std::vector<FieldFault> &faults, const QStringList &notes)
{
    // Counts as computed even with no steps, so the prompt no longer shows and only the fault
    // lines follow the formula.
    m_computed = true;
    m_steps = steps;
    m_notes = notes;
    m_faults = faults;
    emit solutionChanged();
}

void Screen::resetSolution()
{
    m_computed = false;
    m_steps.clear();
    m_notes.clear();
    m_faults.clear();
    emit solutionChanged();
}

QStringList Screen::resultLines() const
{
    // With result lines, the shown and changed ones as answer gathers them; otherwise the answer
    // line's text, whatever it shows.
    if (!m_resultLines.empty())
        return answer().split(u'\n', Qt::SkipEmptyParts);
    return m_answerLine ? QStringList{m_answerLine->text()} : QStringList();
}

QStringList Screen::solutionLines() const
{
    QStringList lines{solutionTitle()};
    // A screen that computes nothing gives its title and help only, with no formula.
    if (!computes())
        return lines + helpLines();
    lines += solutionFormula();
    if (!m_computed)
        return lines << kEnterValues;
    // Result lines and notes appear only when there are steps; the fault lines always follow.
    if (!m_steps.isEmpty())
        lines += m_steps + resultLines() + m_notes;
    for (const FieldFault &fault : m_faults) {
        // Named by its caption on the screen, or by its letter in the formula.
        QString name = fault.letter;
        // When the field is not found, or has no caption, the fault keeps its letter.
        if (auto *field = fault.field.isEmpty() ? nullptr : control<QWidget>(qPrintable(fault.field))) {
            const QString caption = captionBeside(field);
            // The caption wins when the fault has no letter or isSpokenNamed is false for the
            // field.
            if (!caption.isEmpty() && (fault.letter.isEmpty() || !isSpokenNamed(field)))
                name = caption;
        }
        lines << faultLine(name, fault.text, fault.reason);
    }
    return lines;
}

QString Screen::answer() const
{
    // Without result lines, the number counts only while the line shows exactly the text it was
    // given with it; any other text gives an empty answer.
    if (m_resultLines.empty())
        return m_answerLine && m_answerLine->text() == m_numberLine ? m_number : QString();
    QStringList lines;
    for (const ResultLine &line : m_resultLines)
        if (!line.label->isHidden() && !line.label->text().trimmed().isEmpty() && line.label->text() != line.startText)
            lines << line.label->text();
    return lines.join(u'\n');
}

void Screen::setResultLines(const std::vector<QLabel *> &lines)
{
    m_resultLines.clear();
    for (QLabel *label : lines) {
        // The start text is taken now, so the labels must already show their starting text.
        m_resultLines.push_back({label, label->text()});
        label->setProperty(kResultLine, true);
        offerAnswerCopy(label);
    }
}

}  // namespace calc
