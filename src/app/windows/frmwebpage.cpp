/*
 * Builds the publish-as-web-page dialog from a planner, its week calendar, earlier options and a
 * path. It offers a starting week, a number of weeks, five employee-type checks, a checkable list
 * of groups and a target path. Each change to a type, a group or the path runs updatePublish
 * again, which enables Publish only when some type and some group are ticked and the path is not
 * empty. options() turns the controls back into WebPageOptions: types become the digit characters
 * '1' to '5', and groups use their stored names. In both, an empty value stands for all. Browse
 * only emits browseRequested; the dialog does not pick a file itself.
 */
#include "frmwebpage.h"

#include "printsetup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

namespace yw {

frmWebPage::frmWebPage(const Planner &planner, const WeekCalendar &calendar, const WebPageOptions &initial,
                       const QString &path, QWidget *parent)
    : QDialog(parent), m_weekCount(planner.weekCount)
{
    setWindowTitle(QStringLiteral("Yearwall (Publish as Web Page)"));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    layout->addLayout(form);

    cmbFrom = new QComboBox(this);
    for (int w = 0; w < planner.weekCount; ++w)
        cmbFrom->addItem(calendar.weekDates.value(w, FormatWeekDate(calendar.plannerStart.addDays(7 * w))));
    // The earlier first week is clamped into the planner's weeks.
    cmbFrom->setCurrentIndex(qBound(0, initial.firstWeek, qMax(0, planner.weekCount - 1)));
    cmbFrom->setMaxVisibleItems(20);
    form->addRow(QStringLiteral("&From the week of:"), cmbFrom);

    spnWeeks = new QSpinBox(this);
    spnWeeks->setRange(1, WebPageOptions::MaxWeeks);
    spnWeeks->setValue(qBound(1, initial.weeks, int(WebPageOptions::MaxWeeks)));
    form->addRow(QStringLiteral("&Weeks shown:"), spnWeeks);

    auto *types = new QGroupBox(QStringLiteral("Employee types"), this);
    auto *typeLayout = new QVBoxLayout(types);
    for (int i = 0; i < 5; ++i) {
        chkType[i] = new QCheckBox(QStringLiteral("&%1 ").arg(i + 1) + planner.employeeTypeDescriptions.at(i).trimmed(), types);
        // Empty types means all types, so every box is ticked. Otherwise, for example, "13" ticks
        // types 1 and 3.
        chkType[i]->setChecked(initial.types.isEmpty() || initial.types.contains(QChar('1' + i)));
        typeLayout->addWidget(chkType[i]);
        connect(chkType[i], &QCheckBox::toggled, this, &frmWebPage::updatePublish);
    }
    auto *groups = new QGroupBox(QStringLiteral("Groups"), this);
    auto *groupLayout = new QVBoxLayout(groups);
    lstGroups = new QListWidget(groups);
    lstGroups->setAccessibleName(QStringLiteral("Groups"));
    for (const QString &group : PlannerGroups(planner)) {
        // The empty group shows as "(No group)". Its real, empty name stays in UserRole, so
        // options() returns the name and not the label.
        auto *item = new QListWidgetItem(group.isEmpty() ? QStringLiteral("(No group)") : group, lstGroups);
        item->setData(Qt::UserRole, group);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // An empty group list means all groups, so every row is ticked.
        item->setCheckState(initial.groups.isEmpty() || initial.groups.contains(group) ? Qt::Checked : Qt::Unchecked);
    }
    groupLayout->addWidget(lstGroups);
    connect(lstGroups, &QListWidget::itemChanged, this, &frmWebPage::updatePublish);
    auto *choices = new QHBoxLayout;
    choices->addWidget(types);
    choices->addWidget(groups);
    layout->addLayout(choices);

    auto *fileForm = new QFormLayout;
    auto *file = new QHBoxLayout;
    txtPath = new QLineEdit(path, this);
    txtPath->setMinimumWidth(360);
    cmdBrowse = new QPushButton(QStringLiteral("&Browse..."), this);
    file->addWidget(txtPath);
    file->addWidget(cmdBrowse);
    auto *pathLabel = new QLabel(QStringLiteral("Save &to:"), this);
    pathLabel->setBuddy(txtPath);
    fileForm->addRow(pathLabel, file);
    layout->addLayout(fileForm);
    connect(txtPath, &QLineEdit::textChanged, this, &frmWebPage::updatePublish);
    connect(cmdBrowse, &QPushButton::clicked, this, &frmWebPage::browseRequested);

    auto *buttons = new QDialogButtonBox(this);
    cmdPublish = buttons->addButton(QStringLiteral("&Publish"), QDialogButtonBox::AcceptRole);
    cmdCancel = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    cmdPublish->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // This sets Publish's starting state, since no signal has fired yet.
    updatePublish();
}

WebPageOptions frmWebPage::options() const
{
    WebPageOptions options;
    options.firstWeek = cmbFrom->currentIndex();
    // The weeks are clipped to those left after the first week. For example, with 52 weeks, a
    // first week of 50 and a request for 10 weeks, 2 are published.
    options.weeks = qMin(spnWeeks->value(), m_weekCount - options.firstWeek);
    for (int i = 0; i < 5; ++i)
        if (chkType[i]->isChecked())
            options.types += QChar('1' + i);
    // All five types ticked is stored as empty, meaning all.
    if (options.types.size() == 5)
        options.types.clear();
    bool all = true;
    for (int i = 0; i < lstGroups->count(); ++i) {
        if (lstGroups->item(i)->checkState() == Qt::Checked)
            options.groups.append(lstGroups->item(i)->data(Qt::UserRole).toString());
        else
            all = false;
    }
    // All groups ticked, or no groups at all, is stored as an empty list, meaning all.
    if (all)
        options.groups.clear();
    return options;
}

QString frmWebPage::path() const
{
    // The path is trimmed, so a path of only spaces counts as empty and keeps Publish disabled.
    return txtPath->text().trimmed();
}

void frmWebPage::updatePublish()
{
    const bool anyType = std::any_of(chkType.begin(), chkType.end(), [](QCheckBox *box) { return box->isChecked(); });
    // A planner with no groups counts as having a group chosen, so it does not block Publish.
    bool anyGroup = lstGroups->count() == 0;
    for (int i = 0; i < lstGroups->count(); ++i)
        anyGroup = anyGroup || lstGroups->item(i)->checkState() == Qt::Checked;
    cmdPublish->setEnabled(anyType && anyGroup && !path().isEmpty());
}

} // namespace yw
