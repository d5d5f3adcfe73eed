// The frame every screen of the program is built on: a fixed-size top-level
// window with a close button, at its designed position, whose background
// holder copies the current background picture each time the screen is
// shown. Everything else is opt-in: the hidden Enter item, the rounding
// list, the answer line with its hint, and the "NAN" watch.
#pragma once

#include "access.h"
#include "context.h"
#include "controls.h"
#include "outcome.h"
#include "texts.h"

#include <QWidget>

#include <vector>

class QAbstractButton;
class QAction;
class QLineEdit;
class QPushButton;

namespace calc {

// Arial at a character height in pixels (8 points: 11, 10 points: 13, 12 points: 16).
QFont arial(int pixelHeight, bool bold = false);

struct ScreenFrame {
    QString caption;
    QSize clientSize;
    QPoint position;
    // The name of the background holder; the system of equations keeps its
    // background in "Image2".
    QString background = QStringLiteral("Image1");
    // A screen the user may resize (its background follows).
    bool resizable = false;
};

class Screen : public QWidget, public AnswerSource
{
    Q_OBJECT
public:
    Screen(const ScreenFrame &frame, const Context &context);

    const Context &context() const { return m_context; }
    TImage *background() const { return m_background; }
    // The hidden Enter item and the invisible menu that holds it; null on a
    // screen without one. The menu is never shown, so it is kept as plain
    // named objects rather than menu widgets, which would cost every screen
    // memory for nothing.
    QObject *MainMenu1 = nullptr;
    QObject *grgrt1 = nullptr;
    QAction *jkujk1 = nullptr;
    // The answer line; null on a screen without one. A family's screens
    // also know it by the name they give it.
    TAnswerLabel *answerLine() const { return m_answerLine; }

    // What the copy key and "Копировать ответ" copy: the result lines that
    // show a result, as shown, one per line, on a screen that has them;
    // otherwise the number of the outcome the answer line shows. Empty while
    // the screen shows no result.
    QString answer() const override;

    // The worked solution of the last computation, line by line: the title,
    // the formula of the chosen mode, then the formula with the values put
    // in, each value on the way and the result lines as the screen shows
    // them, or a line for each field that was wrong; before any computation,
    // the formula and a prompt. On a screen that computes nothing, its help.
    QStringList solutionLines() const;
    // Whether the screen computes anything (else F1 gives its help).
    virtual bool computes() const { return true; }

signals:
    // A computation, or a change of mode, changed the worked solution.
    void solutionChanged();

public slots:
    // Copies the current background picture and stretch flag.
    void FormShow();
    // Enter: a click of the compute button.
    void jkujk1Click();

protected:
    void message(const QString &text) const { m_context.showMessage(text); }
    QChar separator() const { return m_context.decimalSeparator; }

    QLabel *addLabel(const char *name, const QString &text, const QRect &geometry);
    QLineEdit *addEdit(const char *name, const QRect &geometry);
    // A selection-only list with its first item selected.
    QComboBox *addModeList(const char *name, const QStringList &items, const QRect &geometry);
    QPushButton *addButton(const char *name, const QString &text, const QRect &geometry);

    // A control of the screen by its name; a screen class binds its named
    // members with it (`QLabel *Label2 = control<QLabel>("Label2");`).
    template <typename Control>
    Control *control(const char *name) const
    {
        return findChild<Control *>(QLatin1String(name), Qt::FindDirectChildrenOnly);
    }

    // The hidden Enter item: an item of the invisible menu "grgrt" of the
    // screen's main menu, whose shortcut is Enter, live whichever control
    // has the focus; it clicks `target`. `itemName` is "jkujk1" unless the screen names it
    // otherwise; then `jkujk1` stays null and the screen connects the
    // returned item to its own handler, which calls jkujk1Click.
    QAction *addEnterItem(QAbstractButton *target, const char *itemName = "jkujk1");
    // "Округлить до:" (Label6), the rounding list, "нулей после запятой" (Label7), from (x, y).
    QComboBox *addRoundingRow(const char *listName, int x, int y);
    TAnswerLabel *addAnswerLabel(const QString &text, const QRect &geometry, int pixelHeight);
    // Watches the answer line for "Ответ: NAN" and then shows `message`.
    TNanWatch *watchForNan(const QString &message);

    // Shows the outcome of a click on the answer line, and keeps its worked
    // solution.
    void showOutcome(const Outcome &outcome);
    // Keeps the worked solution of a computation the screen showed itself.
    void setSolution(const QStringList &steps, const std::vector<FieldFault> &faults, const QStringList &notes = {});
    // Forgets the last computation (a new mode): the formula and the prompt again.
    void resetSolution();

    // What the solution says around the steps: the screen's title (its
    // caption unless the screen has a heading), the formula of the chosen
    // mode, and the lines that show the result now (the answer line, or the
    // result lines).
    virtual QString solutionTitle() const { return windowTitle(); }
    virtual QStringList solutionFormula() const { return {}; }
    virtual QStringList resultLines() const;
    // The help of a screen that computes nothing, after its title.
    virtual QStringList helpLines() const { return {}; }

    // The labels a screen without an answer line shows its results on, top
    // to bottom. A line counts once it shows a text other than the one it
    // had here and is not hidden. Each offers "Копировать ответ".
    void setResultLines(const std::vector<QLabel *> &lines);

    void showEvent(QShowEvent *event) override;

private:
    const Context &m_context;
    TImage *m_background;
    QAbstractButton *m_enterTarget = nullptr;
    TAnswerLabel *m_answerLine = nullptr;
    // The number of the last outcome shown, and the line it was shown on:
    // once the line shows anything else, it shows no number.
    QString m_number;
    QString m_numberLine;
    // The worked solution of the last computation.
    bool m_computed = false;
    QStringList m_steps;
    QStringList m_notes;  // after the result lines
    std::vector<FieldFault> m_faults;
    struct ResultLine {
        QLabel *label;
        QString startText;
    };
    std::vector<ResultLine> m_resultLines;
};

}  // namespace calc
