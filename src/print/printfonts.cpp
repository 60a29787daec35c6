/*
 * Turns the settings' print font into a QFont. Three common names are swapped for installed metric
 * twins when present. The sizes and styles are applied with kerning and shaping off, and the
 * families the font window can offer are listed.
 */
#include "printfonts.h"

#include <QFontDatabase>

namespace yw {

QString InstalledPrintFamily(const QString &name)
{
    static const struct {
        const char *name;
        const char *twin;
    } twins[] = {{"Arial", "Liberation Sans"}, {"Times New Roman", "Liberation Serif"}, {"Courier New", "Liberation Mono"}};
    for (const auto &twin : twins)
        if (name.compare(QLatin1String(twin.name), Qt::CaseInsensitive) == 0) {
            const QString family = QString::fromLatin1(twin.twin);
            // When the twin is not installed, the requested name is kept.
            return QFontDatabase::hasFamily(family) ? family : name;
        }
    return name;
}

QFont PrintQFont(const PrintFont &font)
{
    QFont qfont(InstalledPrintFamily(font.name));
    qfont.setPointSize(qMax(1, font.size));
    qfont.setBold(font.bold);
    qfont.setItalic(font.italic);
    // Kerning is off as well as shaping, so pairs of characters do not change the summed advance
    // width.
    qfont.setKerning(false);
    qfont.setStyleStrategy(QFont::PreferNoShaping);
    return qfont;
}

QStringList PrintFontFamilies()
{
    QStringList families;
    for (const QString &family : QFontDatabase::families(QFontDatabase::Latin))
        if (!QFontDatabase::isPrivateFamily(family) && QFontDatabase::isScalable(family))
            families.append(family);
    families.sort(Qt::CaseInsensitive);
    return families;
}

} // namespace yw
