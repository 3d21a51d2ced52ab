#include "app/interfacefont.h"

#include "core/logger.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <QResource>

namespace {

Logger &interfaceFontLogger()
{
    static Logger instance(QStringLiteral("InterfaceFont"));
    return instance;
}

// A font compiled in uncompressed is handed to the font database where it
// lies in the program: the database keeps what it is given for the whole run,
// and reading the file would keep a second copy of each font on the heap.
int addCompiledInFont(const QString &path)
{
    const QResource resource(path);
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression &&
        resource.size() > 0) {
        return QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
                reinterpret_cast<const char *>(resource.data()), qsizetype(resource.size())));
    }
    return QFontDatabase::addApplicationFont(path);
}

} // namespace

namespace InterfaceFont {

QString addBundledFonts()
{
    QString family;
    QDirIterator fonts(QStringLiteral(":/fonts"),
                       { QStringLiteral("*.otf"), QStringLiteral("*.ttf") }, QDir::Files);
    while (fonts.hasNext()) {
        const int id = addCompiledInFont(fonts.next());
        if (id < 0) {
            interfaceFontLogger().warning() << "Cannot load the font" << fonts.fileName();
            continue;
        }
        if (family.isEmpty())
            family = QFontDatabase::applicationFontFamilies(id).value(0);
    }
    return family;
}

QStringList families(const QString &bundledFamily)
{
    // Debian's fonts-noto-core and fonts-noto-cjk (scripts/install-deps.sh).
    // The Arabic one is Noto Sans rather than a Naskh or Nastaliq face: it
    // keeps the line height of the Latin texts around it.
    QStringList list{
        QStringLiteral("Noto Sans Arabic"),  QStringLiteral("Noto Sans Devanagari"),
        QStringLiteral("Noto Sans Myanmar"), QStringLiteral("Noto Sans Thai"),
        QStringLiteral("Noto Sans CJK SC"),
    };
    if (!bundledFamily.isEmpty())
        list.prepend(bundledFamily);
    return list;
}

QFont font(const QString &bundledFamily)
{
    QFont result;
    result.setFamilies(families(bundledFamily));
    return result;
}

} // namespace InterfaceFont
