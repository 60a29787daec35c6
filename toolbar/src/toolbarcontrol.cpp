/*
 * Sets up a control instance and routes host calls into it. A dispatch id is looked up in the
 * member table, its arguments are counted and coerced, and the call goes to the property getter,
 * the setter or runMethod. Failures become DispatchResult errors carrying the control's name and
 * the help file found beside the library. In run mode, the first initNew or load watches the host
 * and its top-level window with event filters, then creates, lays out and places the toolbar
 * window. Click events are raised from a single-shot timer one millisecond after being queued.
 */
#include "toolbarcontrol.h"

#include "membertable.h"

#include <QDir>
#include <QFileInfo>

#include <dlfcn.h>

namespace Zorv {

namespace {

// The help file beside the library: <library folder>/Help/ZorvtHelp.html.
QString libraryHelpFile()
{
    Dl_info info{};
    QString folder;
    // dladdr on a function of this library yields the loaded library's path. If it fails, the
    // folder stays empty and a relative Help path is returned.
    if (dladdr(reinterpret_cast<void *>(&libraryHelpFile), &info) != 0 && info.dli_fname)
        folder = QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
    return QDir(folder).filePath(QStringLiteral("Help/") + QLatin1String(HelpFileName));
}

} // namespace

ToolbarControl::ToolbarControl(QWidget *hostWindow, const Ambient &ambient)
    : m_ambient(ambient),
      m_runMode(ambient.userMode),
      m_host(hostWindow),
      m_hostForm(hostWindow ? hostWindow->window() : nullptr),
      m_properties(StoredProperties::defaults(ambient.name)),
      m_helpFile(libraryHelpFile())
{
    m_raiseEvent.setSingleShot(true);
    m_raiseEvent.setInterval(1);
    // Raises whatever click is pending when the tick comes. Starting the timer again before then
    // restarts it, so only the last queued index is sent.
    connect(&m_raiseEvent, &QTimer::timeout, this, [this] { raiseEvent(EventId::Click, {m_pendingClick}); });
    // Host window events replace polling: a check runs once the event queue
    // has settled after a move, resize or activation of the host.
    m_hostCheck.setSingleShot(true);
    m_hostCheck.setInterval(0);
    connect(&m_hostCheck, &QTimer::timeout, this, &ToolbarControl::checkHost);
}

ToolbarControl::~ToolbarControl()
{
    // The QPointer checks skip windows already destroyed before the control.
    if (m_host)
        m_host->removeEventFilter(this);
    if (m_hostForm)
        m_hostForm->removeEventFilter(this);
    // A dialog still open ends its modal loop; the call that opened it sees
    // the control gone and returns without touching it.
    for (QDialog *dialog : {m_customise.data(), m_about.data()}) {
        if (dialog) {
            dialog->reject();
            dialog->deleteLater();
        }
    }
    destroyToolbarWindow();
}

QWidget *ToolbarControl::dialogParent() const
{
    // Falls back to the host itself when it has no top-level window.
    return m_hostForm ? m_hostForm.data() : m_host.data();
}

std::optional<qint32> ToolbarControl::dispatchId(const QString &memberName) const
{
    if (const MemberSpec *m = findMember(memberName))
        return m->id;
    return std::nullopt;
}

QString ToolbarControl::memberName(qint32 dispatchId) const
{
    const MemberSpec *m = findMember(dispatchId);
    return m ? QLatin1String(m->name) : QString();
}

DispatchResult ToolbarControl::fail(qint32 number) const
{
    DispatchResult result;
    // The description comes from the error number and the source is the control's ambient name.
    result.error = DispatchError{number, errorDescription(number), m_ambient.name, m_helpFile, ErrorHelpContext};
    return result;
}

DispatchResult ToolbarControl::invoke(qint32 dispatchId, CallKind kind, const QVariantList &args)
{
    const MemberSpec *member = findMember(dispatchId);
    if (!member)
        return fail(ErrorNumber::MemberNotFound);
    return callMember(*member, kind, args);
}

DispatchResult ToolbarControl::callMember(const MemberSpec &member, CallKind kind, const QVariantList &args)
{
    // A property let needs a settable member and exactly one argument, coerced to the member's
    // value type first.
    if (kind == CallKind::PropertyLet) {
        if (!member.let)
            return fail(ErrorNumber::MemberNotFound);
        if (args.size() != 1)
            return fail(ErrorNumber::WrongArgumentCount);
        QVariant value;
        if (const qint32 error = coerce(args.first(), member.valueType, &value))
            return fail(error);
        return letProperty(member.id, value);
    }
    // A property read through a method call and a method through a property
    // read are both allowed, as automation hosts do.
    if (member.get) {
        if (!args.isEmpty())
            return fail(ErrorNumber::WrongArgumentCount);
        return getProperty(member.id);
    }
    // More arguments than parameters fail. A missing or invalid variant takes the parameter's
    // default when the parameter is optional. With three optional parameters and args {x,
    // QVariant()}, the second and third come from their defaults.
    const int count = member.paramCount();
    if (args.size() > count)
        return fail(ErrorNumber::WrongArgumentCount);
    QVariantList converted;
    for (int i = 0; i < count; ++i) {
        const ParamSpec &param = member.params[i];
        const bool omitted = i >= args.size() || !args.at(i).isValid();
        if (omitted) {
            if (!param.optional)
                return fail(ErrorNumber::ArgumentNotOptional);
            QVariant value;
            coerce(param.defaultValue, param.type, &value);
            converted.append(value);
            continue;
        }
        QVariant value;
        if (const qint32 error = coerce(args.at(i), param.type, &value))
            return fail(error);
        converted.append(value);
    }
    return runMethod(member.id, converted);
}

void ToolbarControl::raiseEvent(qint32 eventId, const QVariantList &args)
{
    // Without a sink, events are dropped.
    if (m_sink)
        m_sink->raiseEvent(eventId, args);
}

void ToolbarControl::initNew()
{
    m_properties = StoredProperties::defaults(m_ambient.name);
    // A control created at run time gets its window as a loaded one does.
    startRunMode();
}

void ToolbarControl::save(PropertyBag &bag) const
{
    saveProperties(m_properties, m_ambient.name, bag);
}

void ToolbarControl::load(const PropertyBag &bag)
{
    m_properties = loadProperties(bag, m_ambient.name);
    startRunMode();
}

void ToolbarControl::startRunMode()
{
    // Runs only in run mode and only once: a later initNew or load finds the window already there
    // and returns.
    if (!m_runMode || m_window)
        return;
    if (m_host)
        m_host->installEventFilter(this);
    // The host form gets its own filter only when it is a different widget from the host.
    if (m_hostForm && m_hostForm != m_host)
        m_hostForm->installEventFilter(this);
    createToolbarWindow();
    applyStoredGeometry();
    layoutButtons();
    positionToolbarWindow();
}

bool ToolbarControl::isCaptionStyle() const
{
    return m_properties.toolbarStyle == qint32(enmButtonToolbarStyles::zorvtCaptionToolbar);
}

} // namespace Zorv
