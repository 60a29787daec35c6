// A window with a docked and a floating toolbar. Buttons carry pictures drawn
// here; every click is printed on standard output and in the window.
//   zorvtoolbar-example [--quit-after MS]

#include <zorvhost.h>

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdio>
#include <memory>

namespace {

// A 16 x 16 picture: a coloured disc, square or triangle.
QPixmap picture(const QColor &colour, int shape)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour.darker(160), 1));
    p.setBrush(colour);
    if (shape == 0)
        p.drawEllipse(QRectF(2.5, 2.5, 11, 11));
    else if (shape == 1)
        p.drawRect(QRectF(2.5, 2.5, 11, 11));
    else
        p.drawPolygon(QPolygonF({QPointF(8, 2), QPointF(14, 14), QPointF(2, 14)}));
    return pixmap;
}

struct Button {
    QColor colour;
    int shape;
    const char *description;
};

// Creates a control on host, adds the buttons and puts them on the toolbar.
std::unique_ptr<Zorv::HostedControl> createToolbar(const Zorv::ComponentRegistry &registry, QWidget *host,
                                                   const QString &name, bool docked,
                                                   std::initializer_list<Button> buttons)
{
    Zorv::MapPropertyBag bag;
    bag.values.insert(QStringLiteral("ToolbarFixed"), docked);
    bag.values.insert(QStringLiteral("ToolbarCaption"), name);
    QString error;
    auto toolbar = registry.create(QLatin1String(Zorv::ProgId), host, {name, true}, &bag, &error);
    if (!toolbar) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return nullptr;
    }
    int index = 0;
    for (const Button &b : buttons) {
        toolbar->call(QStringLiteral("AddButtonP"), {QIcon(picture(b.colour, b.shape)), QString::fromUtf8(b.description)});
        toolbar->call(QStringLiteral("ActivateButton"), {++index});
    }
    return toolbar;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const qsizetype quitAt = args.indexOf(QStringLiteral("--quit-after"));
    if (quitAt > 0 && quitAt + 1 < args.size())
        QTimer::singleShot(args.at(quitAt + 1).toInt(), &app, &QApplication::quit);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Toolbar host"));
    window.setGeometry(100, 100, 480, 320);
    auto *layout = new QVBoxLayout(&window);
    auto *log = new QPlainTextEdit(&window);
    log->setReadOnly(true);
    layout->addWidget(log);
    // The control binds to the host's window when it is created, so the
    // host widget must already be in its final window.
    window.show();

    // The installed package's component folder first, then the usual places.
    const Zorv::ComponentRegistry registry(QStringList{QStringLiteral(ZORV_COMPONENT_DIR)}
                                           + Zorv::ComponentRegistry::defaultFolders());
    auto docked = createToolbar(registry, &window, QStringLiteral("tlbMain"), true,
                                {{Qt::red, 0, "Red disc"}, {Qt::darkGreen, 1, "Green square"}, {Qt::blue, 2, "Blue triangle"}});
    auto floating = createToolbar(registry, &window, QStringLiteral("tlbTools"), false,
                                  {{Qt::yellow, 0, "Yellow disc"}, {Qt::magenta, 1, "Magenta square"}});
    if (!docked || !floating)
        return 1;

    const auto report = [log](const QString &toolbar, qint32 index) {
        const QString line = QStringLiteral("%1 clicked %2").arg(toolbar).arg(index);
        std::printf("%s\n", qPrintable(line));
        std::fflush(stdout);
        log->appendPlainText(line);
    };
    QObject::connect(docked.get(), &Zorv::HostedControl::clicked, [&](qint32 i) { report(QStringLiteral("tlbMain"), i); });
    QObject::connect(floating.get(), &Zorv::HostedControl::clicked, [&](qint32 i) { report(QStringLiteral("tlbTools"), i); });

    // Places are in twips, 1440 to the inch. The floating toolbar starts
    // beside the window's right edge (a Wayland compositor ignores this).
    const qreal dpi = window.screen() ? window.screen()->logicalDotsPerInchY() : 96.0;
    const auto twips = [dpi](int pixels) { return qRound(pixels * 1440.0 / dpi); };
    floating->let(QStringLiteral("ToolbarLeft"), twips(window.geometry().right() + 16));
    floating->let(QStringLiteral("ToolbarTop"), twips(window.geometry().top()));
    docked->call(QStringLiteral("ShowToolbar"));
    floating->call(QStringLiteral("ShowToolbar"));

    // The docked toolbar lies over the host's children: the host's content
    // starts below ToolbarHeight, read once the toolbar is shown (twips).
    const auto placeLog = [&] {
        const int top = qRound(docked->get(QStringLiteral("ToolbarHeight")).value.toInt() * dpi / 1440.0);
        layout->setContentsMargins(0, top, 0, 0);
    };
    placeLog();
    QObject::connect(docked.get(), &Zorv::HostedControl::toolbarChanged, placeLog);
    std::printf("toolbar height %d twips\n", docked->get(QStringLiteral("ToolbarHeight")).value.toInt());
    std::fflush(stdout);

    const int result = app.exec();
    // Controls end before their host window.
    floating.reset();
    docked.reset();
    return result;
}
