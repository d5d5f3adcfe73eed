/*
 * Supplies the constants screen's data: the fixed list of constant names, the data file
 * DATA/<position>.sch paired with each name by position, and the folders to search for those
 * files. loadConstant finds the file with findDataFile, reads it with readRichText, and checks it
 * with checkRichText. A file is refused, with a sentence naming it and the reason, when it is
 * missing, too large, not UTF-8, contains a NUL, is nested deeper than kMaxNesting as nestingDepth
 * counts, or holds a number above kMaxNumber as largestNumber finds. A RichText carries either the
 * text and its folder, or an error.
 */
#include "constants.h"

#include "regularfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>
#include <limits>

namespace reference {

// A name's position in this list is its data file number, so inserting, removing or reordering a
// name would pair every later name with another constant's file.
const QStringList &constantNames()
{
    // Three names end in blanks. A sort by code point would move fifteen of
    // them (capitals before small letters), so the order is written out.
    static const QStringList names = {
        QStringLiteral("Абсолютный ноль температуры"),
        QStringLiteral("Атомная единица массы, а.е.м."),
        QStringLiteral("Вторая постоянная излучения"),
        QStringLiteral("Гиромагнитное отношение для протона"),
        QStringLiteral("Гравитационная постоянная"),
        QStringLiteral("Длина желтой линии в спектре натрия"),
        QStringLiteral("Заряд электрона"),
        QStringLiteral("Зеемановское смещение на 1Гс"),
        QStringLiteral("Квант циркуляции"),
        QStringLiteral("Классический радиус электрона"),
        QStringLiteral("Комптоновская длина волны нейтрона"),
        QStringLiteral("Комптоновская длина волны протона"),
        QStringLiteral("Комптоновская длина волны электрона"),
        QStringLiteral("Коэффициент взаимосвязи массы и энергии"),
        QStringLiteral("Магнетон Бора"),
        QStringLiteral("Магнитная постоянная"),
        QStringLiteral("Магнитный квантовый поток  "),
        QStringLiteral("Магнитный момент электрона"),
        QStringLiteral("Масса атома гелия"),
        QStringLiteral("Масса атома углерода"),
        QStringLiteral("Масса Земли"),
        QStringLiteral("Масса покоя мюона"),
        QStringLiteral("Масса покоя нейтрона"),
        QStringLiteral("Масса покоя протона"),
        QStringLiteral("Масса покоя электрона"),
        QStringLiteral("Молярный объем идеального газа при н. у."),
        QStringLiteral("Нормальная термодинамическая температура"),
        QStringLiteral("Нормальное атмосферное давление"),
        QStringLiteral("Нормальное ускорение свободного падения"),
        QStringLiteral("Объем моля идеального газа при н. у."),
        QStringLiteral("Отношение Джозефсона "),
        QStringLiteral("Первая постоянная излучения"),
        QStringLiteral("Первый боровский радиус"),
        QStringLiteral("Плотность воды при н. у."),
        QStringLiteral("Плотность ртути при н. у."),
        QStringLiteral("Плотность сухого воздуха при н. у."),
        QStringLiteral("Порог слышимости (нулевой уровень давления)"),
        QStringLiteral("Постоянная Авогадро"),
        QStringLiteral("Постоянная Больцмана"),
        QStringLiteral("Постоянная Вина"),
        QStringLiteral("Постоянная диамагнитного экранирования  "),
        QStringLiteral("Постоянная Керра"),
        QStringLiteral("Постоянная Лошмидта"),
        QStringLiteral("Постоянная Планка"),
        QStringLiteral("Постоянная Ридберга"),
        QStringLiteral("Постоянная Ридберга для водорода"),
        QStringLiteral("Постоянная Стефана-Больцмана"),
        QStringLiteral("Постоянная Фарадея"),
        QStringLiteral("Радиус Бора"),
        QStringLiteral("Скорость звука в воздухе при н. у."),
        QStringLiteral("Скорость света в вакууме"),
        QStringLiteral("Средний радиус Земли"),
        QStringLiteral("Стандартный обьём моля газа"),
        QStringLiteral("Температурный коэф. объемного расширения газов"),
        QStringLiteral("Томпсоновское поперечное сечение"),
        QStringLiteral("Универсальная газовая постоянная"),
        QStringLiteral("Ускорение свободного падения"),
        QStringLiteral("Электрическая постоянная"),
        QStringLiteral("Элементарный заряд электрона"),
        QStringLiteral("Энергия покоя нейтрона"),
        QStringLiteral("Энергия покоя протона"),
        QStringLiteral("Энергия покоя электрона"),
        QStringLiteral("Энергия Солнца"),
        QStringLiteral("Ядерный магнетон"),
    };
    return names;
}

QString dataFileName(int position)
{
    // Position 7 gives "DATA/7.sch", a relative name that is joined to each folder tried.
    return QStringLiteral("DATA/") + QString::number(position) + QStringLiteral(".sch");
}

QStringList dataFolders()
{
    // Without an application object there is no program folder to start from, so only the working
    // folder and the folder named by KALKORT_DATA_DIR are tried.
    if (!QCoreApplication::instance())
        return {QDir::currentPath(), QStringLiteral(KALKORT_DATA_DIR)};
    // The installed data folder is found from where the program is, so that a
    // package installed under any prefix, or into a staging folder, finds it.
    const QDir program(QCoreApplication::applicationDirPath());
    // The working folder comes first, then the data folder found relative to the program, then the
    // program's own folder. Because findDataFile takes the first hit, a DATA folder in the working
    // folder shadows the installed one.
    return {QDir::currentPath(), QDir::cleanPath(program.filePath(QStringLiteral(KALKORT_DATA_FROM_PROGRAM))),
            program.path()};
}

QString findDataFile(const QString &name, const QStringList &folders)
{
    for (const QString &folder : folders) {
        const QString path = QDir(folder).filePath(name);
        // Any existing entry ends the search, even one that later fails to read; later folders are
        // then not tried.
        if (QFileInfo::exists(path))
            return path;
    }
    return {};
}

namespace {

bool isVoidElement(QStringView name)
{
    static const QStringList names = {QStringLiteral("area"),  QStringLiteral("base"),  QStringLiteral("br"),
                                      QStringLiteral("col"),   QStringLiteral("embed"), QStringLiteral("hr"),
                                      QStringLiteral("img"),   QStringLiteral("input"), QStringLiteral("link"),
                                      QStringLiteral("meta"),  QStringLiteral("param"), QStringLiteral("source"),
                                      QStringLiteral("track"), QStringLiteral("wbr")};
    // Elements with no closing tag must not be counted as open, or every <br> would deepen the
    // nesting. The match ignores case, so <BR> counts as well.
    return names.contains(name, Qt::CaseInsensitive);
}

bool isNameChar(QChar c) { return c.isLetterOrNumber() || c == u'-' || c == u'_' || c == u':'; }

QString refusal(const QString &name, const QString &reason)
{
    // Every refusal begins with the same sentence naming the file as files::displayName shows it,
    // and files::withReason attaches the reason.
    return files::withReason(QStringLiteral("Не удаётся открыть файл \"%1\"").arg(files::displayName(name)), reason);
}

}  // namespace

int nestingDepth(QStringView html, int stopAbove)
{
    // Quotes are not honoured and "/>" closes nothing: a tag ends at the
    // next '>' or '<', so a '<' or '>' inside an attribute only ends it
    // early and the text after it is scanned for tags. The count can come
    // out larger than a parser's, never smaller.
    QList<QString> open;
    int deepest = 0;
    const qsizetype n = html.size();
    qsizetype i = 0;
    // Scanning stops once deepest passes stopAbove. Each opening tag adds only one level, so the
    // result then equals exactly stopAbove + 1: with stopAbove 3, "<a><b><c><d><e>" returns 4.
    while (i < n && deepest <= stopAbove) {
        if (html[i] != u'<') {
            ++i;
            continue;
        }
        // A comment is skipped up to its "-->"; a comment with no end swallows the rest of the
        // text.
        if (html.mid(i).startsWith(u"<!--")) {
            const qsizetype end = html.indexOf(u"-->", i + 4);
            i = end < 0 ? n : end + 3;
            continue;
        }
        const bool closing = i + 1 < n && html[i + 1] == u'/';
        qsizetype j = i + (closing ? 2 : 1);
        const qsizetype nameStart = j;
        while (j < n && isNameChar(html[j]))
            ++j;
        // A tag name must start with a letter, so "< b" and "<1" are plain text.
        if (j == nameStart || !html[nameStart].isLetter()) {
            // "<!DOCTYPE", "<?xml" and the like end at the next '>'; a lone
            // '<' is text.
            if (!closing && nameStart < n && (html[nameStart] == u'!' || html[nameStart] == u'?')) {
                const qsizetype end = html.indexOf(u'>', nameStart);
                i = end < 0 ? n : end + 1;
            } else {
                ++i;
            }
            continue;
        }
        // The name is lowercased, so <B> is closed by </b>.
        const QString name = html.mid(nameStart, j - nameStart).toString().toLower();
        qsizetype end = j;
        while (end < n && html[end] != u'>' && html[end] != u'<')
            ++end;
        // A tag cut short by '<' leaves i on that '<', so it is read as the start of the next tag.
        i = end < n && html[end] == u'>' ? end + 1 : end;
        if (closing) {
            // A closing tag removes its name's last opening and everything opened after it, so
            // "<a><b></a>" leaves nothing open. A closing tag with no matching opening is ignored.
            const qsizetype at = open.lastIndexOf(name);
            if (at >= 0)
                open.resize(at);
        } else if (!isVoidElement(name)) {
            open.append(name);
            deepest = std::max(deepest, int(open.size()));
        }
    }
    return deepest;
}

double largestNumber(QStringView text)
{
    // "&#49;" and "&#x31;" are digits to an attribute, so they are decoded
    // first.
    static const QRegularExpression reference(QStringLiteral("&#([xX]?)([0-9a-fA-F]+);?"));
    QString decoded;
    decoded.reserve(text.size());
    qsizetype from = 0;
    for (const QRegularExpressionMatch &m : reference.globalMatch(text)) {
        decoded.append(text.mid(from, m.capturedStart() - from));
        bool ok = false;
        // A value too large for an unsigned int fails here and becomes U+FFFD, as does any code at
        // or above 0x110000.
        const uint code = m.captured(2).toUInt(&ok, m.capturedLength(1) ? 16 : 10);
        decoded.append(ok && code < 0x110000 ? QString::fromUcs4(reinterpret_cast<const char32_t *>(&code), 1)
                                             : QStringLiteral("\uFFFD"));
        from = m.capturedEnd();
    }
    decoded.append(text.mid(from));

    // The pattern has no sign, so "-5" counts as 5. Numbers that run into letters still match:
    // "x2" yields 2.
    static const QRegularExpression number(QStringLiteral("[0-9]+(?:\\.[0-9]*)?(?:[eE][+-]?[0-9]+)?"));
    // Starting at zero, a text with no digits reports 0.
    double largest = 0;
    for (const QRegularExpressionMatch &m : number.globalMatch(decoded)) {
        bool ok = false;
        const double value = m.capturedView().toDouble(&ok);
        largest = std::max(largest, ok ? value : std::numeric_limits<double>::infinity());
    }
    return largest;
}

RichText checkRichText(const QByteArray &bytes, const QString &name)
{
    // The size is checked before decoding, so an oversized file is never decoded or scanned.
    if (bytes.size() > kMaxDataFileBytes)
        return {{}, refusal(name, QStringLiteral("файл больше %1 КБ").arg(kMaxDataFileBytes / 1024))};
    // A stateless decoder takes the whole buffer in one call, so a sequence cut off at the end
    // counts as an error rather than being held back.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = decoder.decode(bytes);
    // A NUL is no character of a text: the text after it would be lost.
    if (decoder.hasError() || text.contains(QChar(u'\0')))
        return {{}, refusal(name, QStringLiteral("текст не в кодировке UTF-8"))};
    // kMaxNesting is passed as the stopping bound, so the scan of a deeply nested file ends as
    // soon as it proves too deep.
    if (nestingDepth(text, kMaxNesting) > kMaxNesting)
        return {{}, refusal(name, QStringLiteral("разметка вложена глубже %1 уровней").arg(kMaxNesting))};
    // The largest number is read from the raw text, tags and attributes included, so a large
    // number in markup refuses the file too.
    if (largestNumber(text) > kMaxNumber)
        return {{}, refusal(name, QStringLiteral("в файле число больше %1").arg(kMaxNumber, 0, 'f', 0))};
    return {std::move(text), {}};
}

RichText readRichText(const QString &path, const QString &name)
{
    // The reader enforces the same size limit; its TooLarge result gets the same sentence that
    // checkRichText would give.
    const files::Contents contents = files::readRegularFile(path, kMaxDataFileBytes);
    switch (contents.problem) {
    case files::Problem::None:
        break;
    case files::Problem::TooLarge:
        return {{}, refusal(name, QStringLiteral("файл больше %1 КБ").arg(kMaxDataFileBytes / 1024))};
    default:
        // Any other problem passes on the reader's own reason unchanged.
        return {{}, refusal(name, contents.error)};
    }
    RichText text = checkRichText(contents.bytes, name);
    if (text.ok())
        text.folder = QFileInfo(path).absolutePath();
    return text;
}

RichText loadConstant(int position, const QStringList &folders)
{
    const QString name = dataFileName(position);
    const QString path = findDataFile(name, folders);
    if (path.isEmpty())
        return {{},
                refusal(name, QStringLiteral("файл не найден (искали в: %1)").arg(folders.join(QStringLiteral("; "))))};
    // From here on, messages name the file by its full path in native separators rather than by
    // the relative DATA name.
    return readRichText(path, QDir::toNativeSeparators(path));
}

}  // namespace reference
