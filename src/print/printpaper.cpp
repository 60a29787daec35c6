/*
 * Maps between four paper names and Qt page size ids through one table, whose order is the order
 * of the offered names.
 */
#include "printpaper.h"

namespace yw {
namespace {

const struct {
    const char *name;
    QPageSize::PageSizeId id;
} Papers[] = {{"A4", QPageSize::A4}, {"A3", QPageSize::A3}, {"Letter", QPageSize::Letter}, {"Legal", QPageSize::Legal}};

} // namespace

QStringList PaperNames()
{
    QStringList names;
    for (const auto &paper : Papers)
        names.append(QString::fromLatin1(paper.name));
    return names;
}

std::optional<QPageSize::PageSizeId> PaperFromName(const QString &name)
{
    for (const auto &paper : Papers)
        if (name.compare(QLatin1String(paper.name), Qt::CaseInsensitive) == 0)
            return paper.id;
    return std::nullopt;
}

QString PaperName(QPageSize::PageSizeId paper)
{
    for (const auto &known : Papers)
        if (known.id == paper)
            return QString::fromLatin1(known.name);
    // A paper outside the table gets Qt's own name for its size.
    return QPageSize::name(paper);
}

} // namespace yw
