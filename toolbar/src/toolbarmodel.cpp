/*
 * Keeps two lists: the buttons the host has added (m_available, indexed from 0) and the toolbar
 * entries built from them (m_toolbar, 1-based positions), with helpers that load or convert
 * pictures. Adding and removing work on the available list. Activating copies an available
 * button's picture, file and description into a new toolbar entry, so later description changes
 * have to be copied to both lists. Most operations return 0 or an error number, and the info
 * queries wrap their answer in an InfoResult.
 */
#include "toolbarmodel.h"

#include <QImage>
#include <QImageReader>
#include <QPixmap>

namespace Zorv {

// Starts with one default entry so that index 0 is the separator slot and the first added button
// gets index 1.
ToolbarModel::ToolbarModel() : m_available(1) {}

// Decodes the whole image rather than just its header, so a damaged file is rejected too; an empty
// path is rejected without opening anything.
bool isLoadablePicture(const QString &path)
{
    if (path.isEmpty())
        return false;
    QImageReader reader(path);
    return !reader.read().isNull();
}

// Any other type returns false and leaves *icon as it was.
bool pictureFromVariant(const QVariant &value, QIcon *icon)
{
    switch (value.metaType().id()) {
    case QMetaType::QIcon: *icon = value.value<QIcon>(); return true;
    case QMetaType::QPixmap: *icon = QIcon(value.value<QPixmap>()); return true;
    case QMetaType::QImage: *icon = QIcon(QPixmap::fromImage(value.value<QImage>())); return true;
    default: return false;
    }
}

// A file always wins over the icon and is read again on each call; an icon with no stored sizes,
// such as a scalable one, is rendered at fallback.
QImage pictureImage(const QIcon &picture, const QString &pictureFile, QSize fallback)
{
    if (!pictureFile.isEmpty())
        return QImageReader(pictureFile).read();
    if (picture.isNull())
        return QImage();
    QSize size = fallback;
    const QList<QSize> sizes = picture.availableSizes();
    // Picks the largest size by area: with 16x16 and 32x32 available, 32x32 wins (1024 against
    // 256).
    if (!sizes.isEmpty())
        size = *std::max_element(sizes.begin(), sizes.end(), [](QSize a, QSize b) {
            return a.width() * a.height() < b.width() * b.height();
        });
    // The ratio of 1.0 makes the image's pixel size equal the chosen size.
    return picture.pixmap(size, 1.0).toImage();
}

qint32 ToolbarModel::addButton(const QVariant &picture, const QString &description, bool mine)
{
    AvailableButton button;
    // A string is taken as a file path; anything else must convert to a non-null icon.
    if (picture.metaType().id() == QMetaType::QString) {
        button.pictureFile = picture.toString();
        if (!isLoadablePicture(button.pictureFile))
            return ErrorNumber::InvalidParameter;
    } else if (!pictureFromVariant(picture, &button.buttonPicture) || button.buttonPicture.isNull()) {
        return ErrorNumber::InvalidParameter;
    }
    button.description = description;
    button.mine = mine;
    // Appended, so the new button's index is the new availableCount().
    m_available.append(button);
    return 0;
}

// Unlike addButton, a bad file gives InvalidFile, and the button is always marked mine.
qint32 ToolbarModel::addButtonS(const QString &pictureFile, const QString &description)
{
    if (!isLoadablePicture(pictureFile))
        return ErrorNumber::InvalidFile;
    m_available.append({QIcon(), pictureFile, description, true});
    return 0;
}

// Takes the icon as given, so this call has no failure result.
void ToolbarModel::addButtonP(const QIcon &picture, const QString &description)
{
    m_available.append({picture, QString(), description, true});
}

qint32 ToolbarModel::removeButton(qint32 buttonIndex)
{
    // Index 0, the separator slot, can't be removed; removing shifts the later available buttons
    // down one index.
    if (buttonIndex < 1 || buttonIndex > availableCount())
        return ErrorNumber::IndexOutOfRange;
    m_available.removeAt(buttonIndex);
    return 0;
}

qint32 ToolbarModel::activateButton(qint32 buttonIndex, qint32 position)
{
    // Index 0 is allowed and inserts a separator.
    if (buttonIndex < 0 || buttonIndex > availableCount())
        return ErrorNumber::IndexOutOfRange;
    const qint32 end = toolbarCount() + 1;
    // Clamps the 1-based position: with 3 entries end is 4, so zorvtEnd or 7 appends at 4, and 0
    // or -2 inserts at the front.
    if (position == qint32(enmPositionNums::zorvtEnd) || position > end)
        position = end;
    else if (position < 1)
        position = 1;
    const AvailableButton &source = m_available.at(buttonIndex);
    // The new entry's state defaults to Up and its pixel place to 0,0.
    ToolbarEntry entry;
    entry.buttonPicture = source.buttonPicture;
    entry.pictureFile = source.pictureFile;
    entry.description = source.description;
    entry.buttonIndex = buttonIndex;
    m_toolbar.insert(position - 1, entry);
    return 0;
}

qint32 ToolbarModel::deactivateButton(qint32 buttonIndex, qint32 extra)
{
    // Clearing everything ignores buttonIndex and never fails.
    if (extra == qint32(enmDeactivateExtra::zorvtDeactivateAllButtons)) {
        m_toolbar.clear();
        return 0;
    }
    const auto first = std::find_if(m_toolbar.begin(), m_toolbar.end(),
                                    [&](const ToolbarEntry &e) { return e.buttonIndex == buttonIndex; });
    if (first == m_toolbar.end())
        return ErrorNumber::IndexNotOnToolbar;
    // FirstOnly removes the match at the lowest position; any other extra removes every entry with
    // this index, including all separators when the index is 0.
    if (extra == qint32(enmDeactivateExtra::zorvtDeactivateFirstOnly))
        m_toolbar.erase(first);
    else
        m_toolbar.removeIf([&](const ToolbarEntry &e) { return e.buttonIndex == buttonIndex; });
    return 0;
}

qint32 ToolbarModel::changeButtonDescription(qint32 buttonIndex, const QString &description)
{
    if (buttonIndex < 0 || buttonIndex > availableCount())
        return ErrorNumber::IndexOutOfRange;
    m_available[buttonIndex].description = description;
    // Toolbar entries hold copies, so each one made from this button is updated too.
    for (ToolbarEntry &entry : m_toolbar) {
        if (entry.buttonIndex == buttonIndex)
            entry.description = description;
    }
    return 0;
}

qint32 ToolbarModel::changeButtonState(qint32 buttonIndex, qint32 state)
{
    if (buttonIndex < 0 || buttonIndex > availableCount())
        return ErrorNumber::IndexOutOfRange;
    // Only Disabled and Up are accepted. The state lives only on toolbar entries, so a button that
    // isn't on the toolbar still returns 0 and nothing changes.
    if (state != qint32(enmButtonState::zorvtDisabled) && state != qint32(enmButtonState::zorvtUp))
        return ErrorNumber::InvalidState;
    for (ToolbarEntry &entry : m_toolbar) {
        if (entry.buttonIndex == buttonIndex)
            entry.state = enmButtonState(state);
    }
    return 0;
}

InfoResult ToolbarModel::toolbarSetButtonInfo(qint32 position, qint32 info) const
{
    // The count ignores position.
    if (info == qint32(enmSetButtonInfo::zorvtCount))
        return {toolbarCount(), 0};
    const bool known = info == qint32(enmSetButtonInfo::zorvtDescription)
                       || info == qint32(enmSetButtonInfo::zorvtButtonIndex);
    // An unknown info gives an empty value with error 0, not an error number.
    if (!known)
        return {};
    if (position < 0 || position > toolbarCount())
        return {QVariant(), ErrorNumber::SubscriptOutOfRange};
    // Position 0 exists but is never filled: it reads as an empty separator.
    const ToolbarEntry unused;
    // The default entry answers an empty description and button index 0.
    const ToolbarEntry &e = position == 0 ? unused : entry(position);
    if (info == qint32(enmSetButtonInfo::zorvtDescription))
        return {e.description, 0};
    return {e.buttonIndex, 0};
}

InfoResult ToolbarModel::toolbarAllButtonInfo(qint32 buttonIndex, qint32 info) const
{
    if (info == qint32(enmAllButtonInfo::zorvtCount))
        return {availableCount(), 0};
    // Any info in this range other than the two cases below answers the mine flag.
    if (info < qint32(enmAllButtonInfo::zorvtDescription) || info > qint32(enmAllButtonInfo::zorvtMine))
        return {};
    if (buttonIndex < 0 || buttonIndex > availableCount())
        return {QVariant(), ErrorNumber::SubscriptOutOfRange};
    const AvailableButton &b = m_available.at(buttonIndex);
    switch (enmAllButtonInfo(info)) {
    case enmAllButtonInfo::zorvtDescription: return {b.description, 0};
    case enmAllButtonInfo::zorvtPictureFile: return {b.pictureFile, 0};
    default: return {b.mine, 0};
    }
}

void ToolbarModel::rebuildToolbar(const QList<qint32> &buttonIndices)
{
    m_toolbar.clear();
    // Each index is appended at the end, so the toolbar keeps the list's order; an index that
    // fails the range check is skipped, because its error is ignored.
    for (qint32 index : buttonIndices)
        activateButton(index, qint32(enmPositionNums::zorvtEnd));
}

} // namespace Zorv
