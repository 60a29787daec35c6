/*
 * Finds component plugins by ProgID and turns one into a hosted control. find walks the folders in
 * the order given and each folder's readable files by name. It reads each library's plugin
 * metadata and returns the first whose interface id matches and whose ProgID equals the request,
 * ignoring case. create calls find, loads that plugin, asks its factory for a control, initialises
 * it from the bag or as new, and wraps it in a HostedControl. Any failure gives null and, when an
 * error string is passed, a message.
 */
#include "zorvhost.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonObject>
#include <QLibrary>
#include <QPluginLoader>

namespace Zorv {

ComponentRegistry::ComponentRegistry(QStringList folders) : m_folders(std::move(folders)) {}

QStringList ComponentRegistry::defaultFolders()
{
    const QString own = QCoreApplication::applicationDirPath();
    QStringList folders{own, QDir(own).filePath(QStringLiteral("../lib/yearwall/components"))};
    const QString extra = qEnvironmentVariable(EnvironmentVariable);
    // Empty parts are dropped, so an unset variable or stray colons add no folders.
    for (const QString &folder : extra.split(QLatin1Char(':'), Qt::SkipEmptyParts))
        folders.append(folder);
    return folders;
}

std::optional<ComponentInfo> ComponentRegistry::find(const QString &progId) const
{
    for (const QString &folder : m_folders) {
        const QDir dir(folder);
        if (!dir.exists())
            continue;
        const QStringList files = dir.entryList(QDir::Files | QDir::Readable, QDir::Name);
        for (const QString &file : files) {
            const QString path = dir.absoluteFilePath(file);
            // isLibrary judges by the file name suffix, so a non-library .so passes here and is
            // dropped by the metadata check below.
            if (!QLibrary::isLibrary(path))
                continue;
            // Reading the metadata does not load the library.
            const QJsonObject meta = QPluginLoader(path).metaData();
            if (meta.value(QLatin1String("IID")).toString() != QLatin1String(ZorvComponentFactory_iid))
                continue;
            const QJsonObject data = meta.value(QLatin1String("MetaData")).toObject();
            const QString id = data.value(QLatin1String("ProgID")).toString();
            if (id.compare(progId, Qt::CaseInsensitive) == 0)
                return ComponentInfo{path, id, data.value(QLatin1String("ClassID")).toString()};
        }
    }
    return std::nullopt;
}

std::unique_ptr<HostedControl> ComponentRegistry::create(const QString &progId, QWidget *hostWindow,
                                                         const Ambient &ambient, const PropertyBag *bag,
                                                         QString *error) const
{
    // Returns nullptr, which converts to the empty unique_ptr that create returns.
    const auto fail = [error](const QString &message) {
        if (error)
            *error = message;
        return nullptr;
    };
    const std::optional<ComponentInfo> info = find(progId);
    if (!info)
        return fail(QStringLiteral("No component with the ProgID %1 in %2").arg(progId, m_folders.join(QLatin1String(", "))));
    // The loader is not unloaded: the plugin stays for the life of the process.
    QPluginLoader loader(info->fileName);
    auto *factory = qobject_cast<ComponentFactory *>(loader.instance());
    if (!factory)
        return fail(QStringLiteral("Cannot load %1: %2").arg(info->fileName, loader.errorString()));
    std::unique_ptr<Control> control(factory->createControl(hostWindow, ambient));
    if (!control)
        return fail(QStringLiteral("%1 created no control").arg(info->fileName));
    // Exactly one of load and initNew runs, before the control is handed to the host.
    if (bag)
        control->load(*bag);
    else
        control->initNew();
    return std::make_unique<HostedControl>(std::move(control));
}

} // namespace Zorv
