/*
 * Builds the modal Repeat dialog. It has a label naming the selection, a spin box for how many
 * weeks apart the copies are (1 to 4), a date edit for the last day a copy may fall on, and
 * OK/Cancel. everyWeeks and lastDay read these controls back for the caller once the dialog is
 * accepted.
 */
#include "frmrepeat.h"

#include "editwindows.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace yw {

frmRepeat::frmRepeat(const QString &selection, const QDate &firstCopy, const QDate &plannerEnd, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmRepeat"));
    setWindowTitle(QStringLiteral("Yearwall (Repeat)"));
    setModal(true);

    lblSelection = new QLabel(QStringLiteral("Repeat %1").arg(selection), this);
    // Plain text means a name containing "<" or "&" shows exactly as typed.
    lblSelection->setTextFormat(Qt::PlainText);   // names as typed
    lblSelection->setWordWrap(true);
    lblSelection->setMinimumWidth(300);   // a long name and span on two lines, not six

    spnWeeks = new QSpinBox(this);
    spnWeeks->setRange(1, 4);
    spnWeeks->setValue(1);
    spnWeeks->setSuffix(QStringLiteral(" week(s)"));
    spnWeeks->setToolTip(QStringLiteral("How many weeks apart the copies are"));

    txtUntil = new QDateEdit(this);
    txtUntil->setDisplayFormat(QStringLiteral("ddd d MMM yyyy"));
    txtUntil->setCalendarPopup(true);
    // The earliest date is firstCopy, unless it is invalid or later than the planner's end. In
    // those cases only plannerEnd can be picked.
    txtUntil->setDateRange(firstCopy.isValid() && firstCopy <= plannerEnd ? firstCopy : plannerEnd, plannerEnd);
    txtUntil->setDate(plannerEnd);
    txtUntil->setToolTip(QStringLiteral("The last day a copy may fall on (the planner's end at first)"));

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("&Every:"), spnWeeks);
    form->addRow(QStringLiteral("&Until:"), txtUntil);

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblSelection);
    layout->addLayout(form);
    layout->addLayout(buttons);
    // Tab order is set before the size is fixed, and focus starts on the weeks box.
    SetTabOrder({spnWeeks, txtUntil, cmdOK, cmdCancel});
    MakeFixedDialog(this);
    spnWeeks->setFocus();
}

int frmRepeat::everyWeeks() const
{
    return spnWeeks->value();
}

QDate frmRepeat::lastDay() const
{
    return txtUntil->date();
}

} // namespace yw
