// Opening a link with the desktop's opener, xdg-open, and hearing whether
// it could: it names no program for a link nothing handles, and says so in
// its exit status. The opener runs in a session of its own and is never
// waited for by the user; no widgets.
#pragma once

#include <QString>
#include <QUrl>

#include <functional>

class QObject;

namespace links {

// How long an opener still running counts as having opened the link: a
// browser it started in its place may run for hours.
inline constexpr int kPatienceMs = 10000;

// Starts `opener` on `url`, without waiting. `done` hears once whether it
// opened the link: false when it could not be started or ended with a
// failure. The watch is a child of `owner` and goes with it; the opener
// does not. False when `opener` is empty or could not be started (`done`
// is then not called).
bool openWith(const QString &opener, const QUrl &url, QObject *owner, std::function<void(bool opened)> done);

// The desktop's opener on the PATH; empty when there is none.
QString desktopOpener();

// What the user is told when the link `name` to `url` could not be opened.
QString cannotOpenMessage(const QString &name, const QUrl &url);
// ... when the file it leads to is not there.
QString missingFileMessage(const QString &name, const QUrl &url);

}  // namespace links
