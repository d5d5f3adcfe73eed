#include "pageresources.h"

#include "constants.h"
#include "pictures.h"
#include "regularfile.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTextDocument>

namespace reference {

QString pageResourcePath(const QUrl &name, const QString &folder)
{
    // A bare path: no scheme ("file:", "http:", "data:", "qrc:"), no host,
    // no query or fragment.
    if (folder.isEmpty() || !name.isValid() || !name.scheme().isEmpty() || !name.authority().isEmpty() ||
        name.hasQuery() || name.hasFragment())
        return {};
    const QString path = name.path(QUrl::FullyDecoded);
    if (path.isEmpty() || path.startsWith(u':') || path.contains(QChar(u'\0')))
        return {};
    const QString home = QFileInfo(folder).canonicalFilePath();
    if (home.isEmpty())
        return {};
    // Where the name leads once "..", "." and links are resolved; found by
    // looking at names only, without opening anything.
    const QString target = QFileInfo(QDir(home).filePath(path)).canonicalFilePath();
    if (target.isEmpty() || !target.startsWith(home + u'/'))
        return {};
    return target;
}

QVariant pageResource(int type, const QUrl &name, const QString &folder)
{
    const QString path = pageResourcePath(name, folder);
    switch (type) {
    case QTextDocument::ImageResource: {
        if (!path.isEmpty()) {
            const files::Contents contents = files::readRegularFile(path, pictures::kMaxFileBytes);
            if (contents.ok()) {
                const pictures::Picture picture = pictures::decodePicture(contents.bytes);
                if (picture.ok())
                    return picture.image;
            }
        }
        // A null picture would make the document load the name itself.
        QImage nothing(1, 1, QImage::Format_ARGB32_Premultiplied);
        nothing.fill(Qt::transparent);
        return nothing;
    }
    case QTextDocument::StyleSheetResource: {
        if (!path.isEmpty()) {
            const files::Contents contents = files::readRegularFile(path, kMaxDataFileBytes);
            if (contents.ok()) {
                const RichText sheet = checkRichText(contents.bytes, path);
                if (sheet.ok())
                    return sheet.text;
            }
        }
        return QString();
    }
    default:
        return QByteArray();
    }
}

}  // namespace reference
