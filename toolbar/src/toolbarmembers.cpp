// What each interface member does.
#include "aboutbox.h"
#include "toolbarcontrol.h"

#include <cmath>

namespace Zorv {

namespace {

DispatchResult value(const QVariant &v)
{
    // A return value with no error.
    return DispatchResult{v, std::nullopt};
}

} // namespace

DispatchResult ToolbarControl::runMethod(qint32 id, const QVariantList &a)
{
    qint32 error = 0;
    switch (id) {
    // callMember has already coerced the arguments and filled them to the parameter count, so
    // these indices stay within the list.
    case DispId::AddButton: error = m_model.addButton(a[0], a[1].toString(), a[2].toBool()); break;
    case DispId::AddButtonS: error = m_model.addButtonS(a[0].toString(), a[1].toString()); break;
    // AddButtonP returns no error code, so it cannot fail here.
    case DispId::AddButtonP: m_model.addButtonP(a[0].value<QIcon>(), a[1].toString()); break;
    case DispId::RemoveButton: error = m_model.removeButton(a[0].toInt()); break;
    case DispId::ActivateButton: error = m_model.activateButton(a[0].toInt(), a[1].toInt()); break;
    case DispId::DeactivateButton: error = m_model.deactivateButton(a[0].toInt(), a[1].toInt()); break;
    case DispId::ShowToolbar:
        // Showing and hiding act only on a live run-mode window; without one they do nothing and
        // still succeed.
        if (isWindowMode()) {
            m_window->setShown(true);
            refreshToolbar();
        }
        break;
    case DispId::HideToolbar:
        if (isWindowMode())
            m_window->hide();
        break;
    case DispId::ShowCustomiseDlg: runCustomiseDialog(); break;
    case DispId::ChangeButtonDescription:
        error = m_model.changeButtonDescription(a[0].toInt(), a[1].toString());
        break;
    case DispId::ChangeButtonState: error = m_model.changeButtonState(a[0].toInt(), a[1].toInt()); break;
    case DispId::GetToolbarSetButtonInfo: {
        const InfoResult info = m_model.toolbarSetButtonInfo(a[0].toInt(), a[1].toInt());
        return info.error ? fail(info.error) : value(info.value);
    }
    case DispId::GetToolbarAllButtonInfo: {
        const InfoResult info = m_model.toolbarAllButtonInfo(a[0].toInt(), a[1].toInt());
        return info.error ? fail(info.error) : value(info.value);
    }
    case DispId::ToolbarShowAbout: runAboutBox(); break;
    case DispId::TempHideToolbar:
        if (isWindowMode()) {
            // TempHide records the visibility for TempShow. A TempShow with no earlier TempHide
            // passes the initial false.
            m_savedVisible = !m_window->isHidden();
            m_window->hide();
        }
        break;
    case DispId::TempShowToolbar:
        if (isWindowMode())
            m_window->setShown(m_savedVisible);
        break;
    }
    // Any model error returns before the refresh.
    if (error)
        return fail(error);
    // The toolbar list changed: lay out, place and draw it again.
    const bool changesToolbar = id == DispId::ActivateButton || id == DispId::DeactivateButton
                                || id == DispId::ChangeButtonDescription || id == DispId::ChangeButtonState;
    if (changesToolbar)
        refreshToolbar();
    return DispatchResult{};
}

DispatchResult ToolbarControl::getProperty(qint32 id) const
{
    const bool live = isWindowMode();
    // Pixels to twips, rounded to the nearest integer: 100 px at 15 twips per pixel gives 1500.
    const auto twips = [](int pixels, double factor) { return qint32(std::lround(pixels * factor)); };
    switch (id) {
    case DispId::ToolbarCaption: return value(m_properties.toolbarCaption);
    case DispId::ToolbarLeft:
        // With a live window, Left and Top report its current position rather than the stored
        // value.
        return value(live ? twips(m_window->pos().x(), twipsPerPixelX()) : m_properties.toolbarLeft);
    case DispId::ToolbarTop:
        return value(live ? twips(m_window->pos().y(), twipsPerPixelY()) : m_properties.toolbarTop);
    case DispId::ToolbarAutoSize: return value(m_properties.toolbarAutoSize);
    case DispId::ToolbarBPR: return value(m_properties.toolbarBpr);
    case DispId::ToolbarStyle: return value(m_properties.toolbarStyle);
    case DispId::ToolbarFixed: return value(m_properties.toolbarFixed);
    case DispId::ToolbarHeight:
        // Height and Width are 0 when there is no live window.
        return value(live ? twips(m_window->frameGeometry().height(), twipsPerPixelY()) : 0);
    case DispId::ToolbarWidth:
        return value(live ? twips(m_window->frameGeometry().width(), twipsPerPixelX()) : 0);
    case DispId::ToolbarVisible: return value(live && !m_window->isHidden());
    case DispId::ToolbarUseMDI: return value(m_properties.toolbarUseMdi);
    }
    return fail(ErrorNumber::MemberNotFound);
}

DispatchResult ToolbarControl::letProperty(qint32 id, const QVariant &v)
{
    const bool live = isWindowMode();
    switch (id) {
    case DispId::ToolbarCaption:
        m_properties.toolbarCaption = v.toString();
        if (live)
            m_window->setWindowTitle(m_properties.toolbarCaption);
        break;
    case DispId::ToolbarLeft:
        m_properties.toolbarLeft = v.toInt();
        if (live)
            m_window->move(int(std::lround(v.toInt() / twipsPerPixelX())), m_window->pos().y());
        break;
    case DispId::ToolbarTop:
        m_properties.toolbarTop = v.toInt();
        if (live)
            m_window->move(m_window->pos().x(), int(std::lround(v.toInt() / twipsPerPixelY())));
        break;
    case DispId::ToolbarAutoSize:
        m_properties.toolbarAutoSize = v.toBool();
        refreshToolbar();
        break;
    case DispId::ToolbarUseMDI:
        m_properties.toolbarUseMdi = v.toBool();
        refreshToolbar();
        break;
    case DispId::ToolbarBPR:
        // Zero or negative counts are refused before anything is stored.
        if (v.toInt() <= 0)
            return fail(ErrorNumber::ZeroButtonsPerRow);
        m_properties.toolbarBpr = v.toInt();
        refreshToolbar();
        break;
    case DispId::ToolbarStyle: {
        const bool wasCaption = isCaptionStyle();
        m_properties.toolbarStyle = v.toInt();
        // Entering or leaving caption style needs a new window; other style changes redraw the
        // same one.
        if (live && wasCaption != isCaptionStyle())
            recreateToolbarWindow();
        refreshToolbar();
        break;
    }
    case DispId::ToolbarFixed:
        m_properties.toolbarFixed = v.toBool();
        // A live window is recreated on every Fixed assignment, even when the value is unchanged.
        if (live)
            recreateToolbarWindow();
        refreshToolbar();
        break;
    case DispId::ToolbarVisible:
        if (live)
            m_window->setShown(v.toBool());
        break;
    default: return fail(ErrorNumber::MemberNotFound);
    }
    return DispatchResult{};
}

} // namespace Zorv

#include "customisedialog.h"

namespace Zorv {

bool ToolbarControl::runCustomiseDialog()
{
    const QSize pictureSize(m_metrics.imageWidth, m_metrics.imageHeight);
    // Row 0 is the space entry with index 0; available buttons follow with their 1-based indices.
    QList<CustomiseRow> all{{QImage(), QStringLiteral("Space"), 0}};
    for (qint32 i = 1; i <= m_model.availableCount(); ++i) {
        const AvailableButton &b = m_model.available(i);
        all.append({pictureImage(b.buttonPicture, b.pictureFile, pictureSize), b.description, i});
    }
    QList<CustomiseRow> current;
    for (const ToolbarEntry &e : m_model.entries())
        current.append({pictureImage(e.buttonPicture, e.pictureFile, pictureSize), e.description, e.buttonIndex});

    const QPointer<ToolbarControl> alive(this);
    // The dialog belongs to the host form, and the control's destructor may reject and delete it
    // during exec; the QPointers detect both cases.
    const QPointer<CustomiseDialog> dialog = new CustomiseDialog(CustomiseModel(all, current), dialogParent());
    m_customise = dialog.data();
    const bool confirmed = dialog->exec() == QDialog::Accepted;
    if (!alive || !dialog)
        return false;   // the control or the dialog ended while it was open
    // The indices are read before the dialog is handed to deleteLater.
    const QList<qint32> indices = dialog->model().buttonIndices();
    dialog->deleteLater();
    if (!confirmed)
        return false;
    // Only a confirmed dialog rebuilds the toolbar list and raises ToolbarChanged.
    m_model.rebuildToolbar(indices);
    refreshToolbar();
    raiseEvent(EventId::ToolbarChanged);
    return true;
}

void ToolbarControl::runAboutBox()
{
    const QPointer<QDialog> box = createAboutBox(dialogParent());
    m_about = box.data();
    // exec is modal and the destructor may end the box and delete it meanwhile, so the pointer is
    // checked after.
    box->exec();
    if (box)
        box->deleteLater();
}

} // namespace Zorv
