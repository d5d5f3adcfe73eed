// What a page of the constants screen may load: pictures and style sheets
// only from regular files in the DATA folder the page came from, pictures
// read as the background picture is (regular file first, within the same
// limits), style sheets checked as a page is. Anything else a page names (a
// file elsewhere, a named pipe, a device, an address) is left out unopened.
#pragma once

#include <QString>
#include <QUrl>
#include <QVariant>

namespace reference {

// The file a page's resource name stands for: a file inside the page's DATA
// folder `folder`, named relative to it (or by an absolute path into it);
// empty for anything else (another folder, a "file:" or "http:" address,
// "data:", a Qt resource). Only names are looked at: a link is followed to
// see where it leads, and nothing is opened.
QString pageResourcePath(const QUrl &name, const QString &folder);

// A resource of a page (QTextDocument::ImageResource, StyleSheetResource...)
// for a document's loadResource. What cannot be loaded gives an empty but
// valid value (a transparent point for a picture), never a null one, so
// that the document never falls back on reading the file itself.
QVariant pageResource(int type, const QUrl &name, const QString &folder);

}  // namespace reference
