#pragma once
// The paper sizes a printout is offered on, by the names people give them.

#include <QPageSize>
#include <QStringList>
#include <optional>

namespace yw {

// "A4", "A3", "Letter" and "Legal", in that order.
QStringList PaperNames();
// The paper of a name (any case), or nothing for another name.
std::optional<QPageSize::PageSizeId> PaperFromName(const QString &name);
// The name of a paper, or the page size's own name for another paper.
QString PaperName(QPageSize::PageSizeId paper);

} // namespace yw
