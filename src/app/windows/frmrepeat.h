#pragma once
// The Repeat window (Symbols, Repeat...): how often the selected half-days
// are copied, every one to four weeks, and up to which day.

#include <QDate>
#include <QDialog>

class QDateEdit;
class QLabel;
class QPushButton;
class QSpinBox;

namespace yw {

class frmRepeat : public QDialog {
    Q_OBJECT
public:
    // What is repeated ("Ben Carter, Tue 9 Feb am"), the first day a copy
    // could fall on and the planner's last day, which the date starts at.
    frmRepeat(const QString &selection, const QDate &firstCopy, const QDate &plannerEnd, QWidget *parent = nullptr);

    int everyWeeks() const;
    QDate lastDay() const;

    QLabel *lblSelection;
    QSpinBox *spnWeeks;
    QDateEdit *txtUntil;
    QPushButton *cmdOK;
    QPushButton *cmdCancel;
};

} // namespace yw
