// The component's entry point: QPluginLoader finds it by the metadata in
// zorvtoolbar.json (ProgID and class identifier).
#include "toolbarcontrol.h"

#include <zorvtoolbar/zorvcontrol.h>

#include <QObject>

namespace Zorv {

class ToolbarFactory : public QObject, public ComponentFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ZorvComponentFactory_iid FILE "zorvtoolbar.json")
    Q_INTERFACES(Zorv::ComponentFactory)

public:
    Control *createControl(QWidget *hostWindow, const Ambient &ambient) override
    {
        return new ToolbarControl(hostWindow, ambient);
    }
};

} // namespace Zorv

#include "plugin.moc"
