#include "richedit.h"

namespace reference {

TRichEdit::TRichEdit(QWidget *parent) : QTextEdit(parent)
{
    setReadOnly(true);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setUndoRedoEnabled(false);
}

void TRichEdit::showPage(const RichText &page)
{
    m_folder = page.folder;
    setHtml(page.text);
}

void TRichEdit::clearPage()
{
    m_folder.clear();
    clear();
}

QVariant TRichEdit::loadResource(int type, const QUrl &name)
{
    // Never a null value: a null one lets the document read the file itself.
    return pageResource(type, name, m_folder);
}

}  // namespace reference
