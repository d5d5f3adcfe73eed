// The lookup screen: a fact table's list with its caption, the value
// caption and the value label(s), laid out from a record. The labels follow
// the list's current text as soon as it changes; nothing polls.
#pragma once

#include "facts.h"
#include "lookuplayouts.h"
#include "screen.h"

#include <vector>

namespace reference {

// The width of a list's longest item, and the width its box shows text in.
int widestItem(const QComboBox *list);
int textWidth(const QComboBox *list);

class LookupScreen : public calc::Screen
{
    Q_OBJECT
public:
    calc::TImage *Image1 = background();

    const FactTable &table() const { return m_table; }
    // The facts shown, one per line, each after its row caption where the
    // screen has them.
    QString answer() const override;
    bool computes() const override { return false; }

public slots:
    // Shows the facts of the list's current text; a text that matches no
    // item leaves the labels as they are.
    void Timer1Timer();

protected:
    // The screen of the fact table and layout registered under `name`.
    LookupScreen(const char *name, const calc::Context &context);

    bool event(QEvent *event) override;
    QStringList helpLines() const override;

private:
    const FactTable &m_table;
    QComboBox *m_list;
    std::vector<QLabel *> m_values;
    std::vector<QLabel *> m_rowCaptions;
    bool m_fitOuterSize;
};

}  // namespace reference
