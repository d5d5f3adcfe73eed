// A borderless, read-only rich-text area that takes no input and loads only
// what the page shown may load: pictures and style sheets from regular files
// in the page's own DATA folder, read within the picture limits
// (reference::pageResource). Anything else a page names (/dev/zero, a named
// pipe, a picture elsewhere, an address) is left out unopened: Qt's own
// loader, which would read any file, is never reached.
#pragma once

#include "constants.h"
#include "pageresources.h"

#include <QTextEdit>

namespace reference {

class TRichEdit : public QTextEdit
{
    Q_OBJECT
public:
    explicit TRichEdit(QWidget *parent = nullptr);

    // Shows a page read from its data file, with the resources of its folder.
    void showPage(const RichText &page);
    // Shows nothing.
    void clearPage();

    QVariant loadResource(int type, const QUrl &name) override;

private:
    QString m_folder;  // the shown page's DATA folder; empty: nothing may be loaded
};

}  // namespace reference
