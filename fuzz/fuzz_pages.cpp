// Any bytes as a page of the constants screen: the checks a data file goes
// through, then, for a page they let through, a QTextDocument laid out and
// drawn at the size of the screen's value area, loading its resources by
// the program's rules (reference::pageResource) from a DATA folder that
// holds one small picture and one style sheet.
#include "constants.h"
#include "pageresources.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextDocument>

#include <cstdlib>

namespace {

QString g_folder;

// The document of the screen's value area, with its resource rules.
class Page : public QTextDocument
{
public:
    QVariant loadResource(int type, const QUrl &name) override
    {
        const QVariant resource = reference::pageResource(type, name, g_folder);
        // Never null, so that Qt never reads the file itself.
        if (resource.isNull())
            std::abort();
        if (type == QTextDocument::ImageResource && resource.value<QImage>().isNull())
            std::abort();
        return resource;
    }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(*argc, *argv);
    static QTemporaryDir root;
    const QString data = root.filePath(QStringLiteral("DATA"));
    QDir().mkpath(data);
    QImage picture(12, 8, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    picture.save(data + QStringLiteral("/picture.bmp"), "BMP");
    QFile sheet(data + QStringLiteral("/page.css"));
    if (sheet.open(QIODevice::WriteOnly))
        sheet.write("p { color: red; margin: 2px }");
    g_folder = data;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    reference::RichText page = reference::checkRichText(bytes, QStringLiteral("DATA/0.sch"));
    // Either a text or a reason, never both or neither.
    if (page.ok() == !page.error.isEmpty())
        std::abort();
    if (!page.ok())
        return 0;

    Page document;
    document.setHtml(page.text);
    document.setTextWidth(277);
    document.documentLayout()->documentSize();
    QImage area(277, 89, QImage::Format_ARGB32_Premultiplied);
    area.fill(Qt::white);
    QPainter painter(&area);
    document.drawContents(&painter, QRectF(0, 0, 277, 89));
    return 0;
}
