// The two button lists of a toolbar control and the operations the host
// performs on them. Plain data, no window: layout and drawing read it.
#pragma once

#include <zorvtoolbar/zorvtypes.h>

#include <QIcon>
#include <QList>
#include <QString>
#include <QVariant>

namespace Zorv {

// An entry of AvailableButtons. Index 0 is the separator slot.
struct AvailableButton {
    QIcon buttonPicture;   // null when the host gave a file
    QString pictureFile;   // empty when the host gave a picture
    QString description;
    bool mine = false;
};

// An entry of ToolbarButtons: a copy of an available entry (or a separator).
struct ToolbarEntry {
    QIcon buttonPicture;
    QString pictureFile;
    QString description;
    qint32 buttonIndex = 0;   // 0 makes the entry a separator
    enmButtonState state = enmButtonState::zorvtUp;
    int pixelX = 0;
    int pixelY = 0;

    bool isSeparator() const { return buttonIndex == 0; }
};

// The value of an info query, or an error number.
struct InfoResult {
    QVariant value;
    qint32 error = 0;
};

class ToolbarModel {
public:
    ToolbarModel();

    // N: the highest available index (the separator slot 0 does not count).
    qint32 availableCount() const { return qint32(m_available.size()) - 1; }
    // M: the number of toolbar entries, separators included.
    qint32 toolbarCount() const { return qint32(m_toolbar.size()); }

    const AvailableButton &available(qint32 index) const { return m_available.at(index); }
    // Toolbar positions are 1-based: position p is entries()[p - 1].
    const QList<ToolbarEntry> &entries() const { return m_toolbar; }
    QList<ToolbarEntry> &entries() { return m_toolbar; }
    const ToolbarEntry &entry(qint32 position) const { return m_toolbar.at(position - 1); }
    ToolbarEntry &entry(qint32 position) { return m_toolbar[position - 1]; }

    // Each returns 0 or the error number; a failing call changes nothing.
    qint32 addButton(const QVariant &picture, const QString &description, bool mine);
    qint32 addButtonS(const QString &pictureFile, const QString &description);
    void addButtonP(const QIcon &picture, const QString &description);
    qint32 removeButton(qint32 buttonIndex);
    qint32 activateButton(qint32 buttonIndex, qint32 position);
    qint32 deactivateButton(qint32 buttonIndex, qint32 extra);
    qint32 changeButtonDescription(qint32 buttonIndex, const QString &description);
    qint32 changeButtonState(qint32 buttonIndex, qint32 state);
    InfoResult toolbarSetButtonInfo(qint32 position, qint32 info) const;
    InfoResult toolbarAllButtonInfo(qint32 buttonIndex, qint32 info) const;

    // Empties the toolbar and activates the given available indices in order.
    void rebuildToolbar(const QList<qint32> &buttonIndices);

private:
    QList<AvailableButton> m_available;
    QList<ToolbarEntry> m_toolbar;
};

// Whether an image file can be loaded as a picture.
bool isLoadablePicture(const QString &path);
// A picture object from a host value: a QIcon, QPixmap or QImage.
bool pictureFromVariant(const QVariant &value, QIcon *icon);
// The picture of an entry at its own size: loaded from the file again when
// there is one, else the icon's largest size (fallback for scalable icons).
QImage pictureImage(const QIcon &picture, const QString &pictureFile, QSize fallback);

} // namespace Zorv
