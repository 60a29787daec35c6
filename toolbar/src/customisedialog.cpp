/*
 * Shows a CustomiseModel as a dialog with two scrolling row lists, all buttons and current toolbar
 * buttons, plus buttons that add, remove and reorder entries. Each button click or row press runs
 * one model step and then showModel. showModel pushes rows, selections, enabled states and the
 * current list's scroll position back into the widgets, so they reflect the model after every
 * step. The panels paint their own rows and report presses as row numbers offset by their first
 * row.
 */
#include "customisedialog.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

namespace Zorv {

namespace {

constexpr int RowHeight = CustomiseModel::RowHeight;
constexpr int CaptionLeft = 20;
constexpr int CaptionWidth = 110;

} // namespace

RowListPanel::RowListPanel(const QString &name, int firstRow, QWidget *parent)
    : QWidget(parent), m_firstRow(firstRow), m_scrollBar(new QScrollBar(Qt::Vertical, this))
{
    setObjectName(name);
    // The scroll bar's name follows the panel's: only picAllButton gets vsbAllButtons.
    m_scrollBar->setObjectName(name == QLatin1String("picAllButton") ? QStringLiteral("vsbAllButtons")
                                                                     : QStringLiteral("vsbSetButtons"));
    m_scrollBar->setGeometry(130, 0, 16, 200);
    m_scrollBar->setPageStep(5);
    // A maximum of 0 keeps the bar inert until the dialog sets the real range.
    m_scrollBar->setMaximum(0);
    connect(m_scrollBar, &QScrollBar::valueChanged, this, qOverload<>(&QWidget::update));
}

void RowListPanel::setRows(const QList<CustomiseRow> &rows, int selected)
{
    m_rows = rows;
    m_selected = selected;
    update();
}

void RowListPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Button));
    // Clips painting to the 130-pixel list area left of the scroll bar at x 130.
    painter.setClipRect(QRect(0, 0, 130, height()));
    for (int i = 0; i < m_rows.size(); ++i) {
        // Row numbers are list indices plus the first row, so the current list's are 1-based and
        // compare directly with the model's selection.
        const int row = i + m_firstRow;
        // Scrolling by one moves every row up by one row height; rows wholly outside the panel are
        // skipped.
        const int y = RowHeight * (i - m_scrollBar->value());
        if (y + RowHeight < 0 || y > height())
            continue;
        const CustomiseRow &r = m_rows.at(i);
        if (!r.picture.isNull())
            painter.drawImage(QRect(0, y, RowHeight, RowHeight), r.picture);
        const bool selected = row == m_selected;
        const QRect caption(CaptionLeft, y, CaptionWidth, RowHeight);
        painter.fillRect(caption, palette().color(selected ? QPalette::Highlight : QPalette::Button));
        painter.setPen(palette().color(selected ? QPalette::HighlightedText : QPalette::ButtonText));
        painter.drawText(caption.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, r.caption);
    }
}

void RowListPanel::mousePressEvent(QMouseEvent *event)
{
    // Only the captions select; the pictures do not react.
    const QPoint p = event->position().toPoint();
    if (p.x() < CaptionLeft || p.x() >= CaptionLeft + CaptionWidth || p.y() < 0)
        return;
    // The index counts from the top visible row; a press below the last row is ignored.
    const int i = p.y() / RowHeight + m_scrollBar->value();
    if (i < m_rows.size())
        emit rowPressed(i + m_firstRow);
}

CustomiseDialog::CustomiseDialog(CustomiseModel model, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::WindowStaysOnTopHint),
      m_model(std::move(model)),
      m_allPanel(new RowListPanel(QStringLiteral("picAllButton"), 0, this)),
      m_setPanel(new RowListPanel(QStringLiteral("picSetButton"), 1, this))
{
    setObjectName(QStringLiteral("frmCustomise"));
    setWindowTitle(QStringLiteral("Customise"));
    setFixedSize(510, 240);

    auto *allLabel = new QLabel(QStringLiteral("All toolbar buttons:"), this);
    allLabel->setObjectName(QStringLiteral("lblAllButton"));
    allLabel->setGeometry(10, 10, 151, 21);
    auto *setLabel = new QLabel(QStringLiteral("Current toolbar buttons:"), this);
    setLabel->setObjectName(QStringLiteral("lblSetButton"));
    setLabel->setGeometry(260, 10, 151, 21);
    m_allPanel->setGeometry(10, 30, 150, 204);
    m_setPanel->setGeometry(260, 30, 150, 204);

    QPushButton *add = addButton("cmdAddSetButton", QStringLiteral("Add -->"), 170, 30);
    m_remove = addButton("cmdRemoveSetButton", QStringLiteral("<-- Remove"), 170, 60);
    // These two buttons are shown disabled and get no slot.
    addButton("cmdAddAllButton", QStringLiteral("Add button"), 170, 100)->setEnabled(false);
    addButton("cmdRemoveAllButton", QStringLiteral("Remove"), 170, 130)->setEnabled(false);
    m_moveUp = addButton("cmdMoveUp", QStringLiteral("Move up"), 420, 30);
    m_moveDown = addButton("cmdMoveDown", QStringLiteral("Move down"), 420, 60);
    QPushButton *ok = addButton("cmdOK", QStringLiteral("OK"), 420, 180);
    QPushButton *cancel = addButton("cmdCancel", QStringLiteral("Cancel"), 420, 210);
    ok->setDefault(true);

    // act turns a model member function into a slot that runs it and then refreshes the widgets
    // from the model.
    const auto act = [this](void (CustomiseModel::*step)()) {
        return [this, step] {
            (m_model.*step)();
            showModel();
        };
    };
    connect(add, &QPushButton::clicked, this, act(&CustomiseModel::add));
    connect(m_remove, &QPushButton::clicked, this, act(&CustomiseModel::remove));
    connect(m_moveUp, &QPushButton::clicked, this, act(&CustomiseModel::moveUp));
    connect(m_moveDown, &QPushButton::clicked, this, act(&CustomiseModel::moveDown));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_allPanel, &RowListPanel::rowPressed, this, [this](int row) {
        m_model.selectAll(row);
        showModel();
    });
    connect(m_setPanel, &RowListPanel::rowPressed, this, [this](int row) {
        m_model.selectCurrent(row);
        showModel();
    });
    // A scroll made by hand on the current list is written back to the model, so showModel's
    // setValue restores that position rather than resetting it.
    connect(m_setPanel->scrollBar(), &QScrollBar::valueChanged, this,
            [this](int value) { m_model.setCurrentScroll(value); });

    // The all list's range is set only once; only the current list's range follows the model in
    // showModel.
    m_allPanel->scrollBar()->setMaximum(m_model.allScrollMaximum());
    showModel();
}

QPushButton *CustomiseDialog::addButton(const char *name, const QString &text, int x, int y)
{
    auto *button = new QPushButton(text, this);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(x, y, 81, 21);
    // Turning off auto-default stops focus from making a button the default, so Enter still
    // presses OK.
    button->setAutoDefault(false);
    return button;
}

void CustomiseDialog::showModel()
{
    m_allPanel->setRows(m_model.allRows(), m_model.selectedAll());
    m_setPanel->setRows(m_model.currentRows(), m_model.selectedCurrent());
    m_remove->setEnabled(m_model.removeEnabled());
    m_moveUp->setEnabled(m_model.moveUpEnabled());
    m_moveDown->setEnabled(m_model.moveDownEnabled());
    QScrollBar *bar = m_setPanel->scrollBar();
    // With no current buttons, the scroll bar keeps its previous enabled state, range and value.
    if (m_model.currentCount() > 0) {
        bar->setEnabled(m_model.currentScrollEnabled());
        bar->setMaximum(m_model.currentScrollMaximum());
        bar->setValue(m_model.currentScroll());
    }
}

} // namespace Zorv
