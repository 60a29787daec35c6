#pragma once
// The "Publish as Web Page" window: the first week and the number of weeks,
// the employee types and groups to show, and the file to write.

#include "planner.h"
#include "webpage.h"
#include "weekcalendar.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace yw {

class frmWebPage : public QDialog {
    Q_OBJECT
public:
    frmWebPage(const Planner &planner, const WeekCalendar &calendar, const WebPageOptions &initial,
               const QString &path, QWidget *parent = nullptr);

    QComboBox *cmbFrom = nullptr;
    QSpinBox *spnWeeks = nullptr;
    std::array<QCheckBox *, 5> chkType{};
    QListWidget *lstGroups = nullptr;
    QLineEdit *txtPath = nullptr;
    QPushButton *cmdBrowse = nullptr, *cmdPublish = nullptr, *cmdCancel = nullptr;

    // The choices as page options: every type or every group ticked reads
    // as "every line".
    WebPageOptions options() const;
    QString path() const;

signals:
    // Browse...: the commands ask for the file and set txtPath.
    void browseRequested();

private:
    void updatePublish();

    int m_weekCount;
};

} // namespace yw
