/*
 * Builds the print settings window. It reads the saved print settings and the planner's print
 * choices, keeps a small preview of one page up to date as the controls change, and on Print saves
 * any pending changes and closes with PrintRequested. Each redraw builds a fresh clsPrint from the
 * planner, calendar and left week, fills it from the controls through FillPrint, and draws a page
 * into m_preview. m_loading and the state's suppressEvents keep load-time and programmatic changes
 * from enabling Apply or redrawing. Apply writes the settings to the INI file and the planner;
 * Cancel closes without writing.
 */
#include "frmprint.h"

#include "clsini.h"
#include "clsprint.h"
#include "printfonts.h"
#include "printsetup.h"
#include "weekcalendar.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <tuple>

namespace yw {
namespace {

// The help topic passed to showHelp by both F1 and the Help button.
constexpr int HelpTopic = 120;
constexpr int PreviewFineness = 3;
// The first row of the department list, which ticks or clears all the others.
const QString AllDepartments = QStringLiteral("All departments");

QString departments(int count)
{
    // Builds a pluralised count: 1 gives "1 department" and 3 gives "3 departments".
    return QString::number(count) + QStringLiteral(" department") + (count == 1 ? QString() : QStringLiteral("s"));
}

// Builds a sunken, centred number box for lines, weeks or copies. The spins change its text, which
// is the only store of the value.
QLabel *numberLabel(QWidget *parent, const QString &tip)
{
    auto *label = new QLabel(parent);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setAlignment(Qt::AlignCenter);
    label->setMinimumWidth(32);
    QFont font = label->font();
    font.setPointSizeF(9.75);
    label->setFont(font);
    label->setToolTip(tip);
    return label;
}

} // namespace

frmPrint::frmPrint(Context &context, int leftWeek, const QString &caption, Services services, QWidget *parent)
    : QDialog(parent), m_context(context), m_leftWeek(leftWeek), m_caption(caption), m_services(std::move(services))
{
    setObjectName(QStringLiteral("frmPrint"));
    setWindowTitle(QStringLiteral("Yearwall (Print)"));
    // With no printerChoice service, m_choice keeps its default and the printer is built from
    // that.
    if (m_services.printerChoice)
        m_choice = m_services.printerChoice();
    // Drawn three times finer and shown reduced, so the dense grid reads as grey.
    choosePrinter();
    m_preview = std::make_unique<ImageTarget>(QSizeF(1800, 1800), ImageTarget::ScreenTwipsPerPixel / PreviewFineness);
    // buildControls creates every widget that load writes to, so it must run first.
    buildControls();
    load();
}

frmPrint::~frmPrint() = default;

// Replaces the printer from m_choice. It is called at construction and again after the setup
// dialog returns a new choice, before the preview is redrawn.
void frmPrint::choosePrinter()
{
    // A file printer lends only its paper here: the file is named at print time.
    m_printer = std::make_unique<SystemPrinter>(m_choice);
}

void frmPrint::buildControls()
{
    // Print: departments above, employee types (or the department list) below.
    fraPrint = new QGroupBox(QStringLiteral("Print:"), this);
    fraGroups = new QGroupBox(QStringLiteral("Departments:"), fraPrint);
    chkPrintGroups = new QCheckBox(QStringLiteral("Page per department"), fraGroups);
    chkPrintGroups->setToolTip(QStringLiteral("Prints a new page for each department or group"));
    lblGroups = new QLabel(QStringLiteral("Selected departments"), fraGroups);
    lblGroups->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    lblGroups->setToolTip(QStringLiteral("Shows departments selected to print"));
    lblGroups->setMinimumWidth(130);
    cmdGroups = new QToolButton(fraGroups);
    cmdGroups->setArrowType(Qt::DownArrow);
    cmdGroups->setToolTip(QStringLiteral("Click for list of departments"));
    cmdGroups->setAccessibleName(QStringLiteral("List of departments"));
    auto *groupsLayout = new QGridLayout(fraGroups);
    groupsLayout->addWidget(chkPrintGroups, 0, 0, 1, 2);
    groupsLayout->addWidget(lblGroups, 1, 0);
    groupsLayout->addWidget(cmdGroups, 1, 1);

    // The stack shows either the type boxes or the department list, switched by cmdGroups; only
    // one is visible at a time.
    auto *stack = new QStackedWidget(fraPrint);
    fraTypes = new QGroupBox(QStringLiteral("Employee types:"), stack);
    chkPrintCompact = new QCheckBox(QStringLiteral("Page per type"), fraTypes);
    chkPrintCompact->setToolTip(QStringLiteral("Prints a new page for each employee type"));
    auto *typesLayout = new QVBoxLayout(fraTypes);
    typesLayout->setSpacing(1);
    typesLayout->addWidget(chkPrintCompact);
    // These captions are defaults; load replaces them with the planner's own type descriptions.
    const char *designCaptions[5] = {"Professional staff", "Support staff", "Contract staff", "Other staff", "General"};
    const char *typeTips[5] = {"Includes professional employees in report", "Includes support employees in report",
                               "Includes contract staff in report", "Includes other employees in report",
                               "Includes non-employee lines in report"};
    for (int i = 0; i < 5; ++i) {
        chkPrintType[i] = new QCheckBox(QString::fromLatin1(designCaptions[i]), fraTypes);
        chkPrintType[i]->setToolTip(QString::fromLatin1(typeTips[i]));
        typesLayout->addWidget(chkPrintType[i]);
    }
    lstGroups = new QListWidget(stack);
    lstGroups->setAccessibleName(QStringLiteral("Departments to print"));
    stack->addWidget(fraTypes);
    stack->addWidget(lstGroups);
    auto *printLayout = new QVBoxLayout(fraPrint);
    printLayout->addWidget(fraGroups);
    printLayout->addWidget(stack);

    // The preview frame: the page box is placed by hand, centred.
    fraPreview = new QGroupBox(this);
    fraPreview->setFixedSize(160, 170);
    picPreview = new QLabel(fraPreview);
    picPreview->setToolTip(QStringLiteral("Shows a sample page of your report"));
    picPreview->setStyleSheet(QStringLiteral("background: white"));
    picPreview->hide();
    spnPreview = new UpDown(fraPreview);
    // Placed by hand near the bottom-right corner of the fixed 160 by 170 frame, which has no
    // layout.
    spnPreview->move(160 - 20, 170 - 26);

    // Numbers, orientation, options and font.
    lblLinesDesc = new QLabel(QStringLiteral("Lines to print :"), this);
    lblLines = numberLabel(this, QStringLiteral("Select the number of employees to be printed per page (10-30)"));
    spnLines = new UpDown(this);
    lblWeeksDesc = new QLabel(QStringLiteral("Weeks to print :"), this);
    lblWeeks = numberLabel(this, QStringLiteral("Select the number of planner weeks to print (3-8)"));
    spnWeeks = new UpDown(this);
    lblCopiesDesc = new QLabel(QStringLiteral("Copies :"), this);
    lblCopies = numberLabel(this, QStringLiteral("Select the number of copies of the report"));
    spnCopies = new UpDown(this);
    // Small arrows, as the window was laid out for.
    for (UpDown *spin : {spnPreview, spnLines, spnWeeks, spnCopies})
        spin->setFixedSize(16, 22);
    // Page Up and Page Down: five lines, ten copies at a time.
    spnLines->setPageStep(5);
    spnCopies->setPageStep(10);
    // Each description label reuses its number box's tip.
    for (auto [desc, label] : {std::pair{lblLinesDesc, lblLines}, std::pair{lblWeeksDesc, lblWeeks},
                               std::pair{lblCopiesDesc, lblCopies}})
        desc->setToolTip(label->toolTip());
    // The labels name their spins for assistive technology.
    lblLinesDesc->setBuddy(spnLines);
    lblWeeksDesc->setBuddy(spnWeeks);
    lblCopiesDesc->setBuddy(spnCopies);
    spnPreview->setAccessibleName(QStringLiteral("Preview page"));
    auto *numbers = new QGridLayout;
    int row = 0;
    for (auto [desc, label, spin] : {std::tuple{lblLinesDesc, lblLines, spnLines}, std::tuple{lblWeeksDesc, lblWeeks, spnWeeks},
                                     std::tuple{lblCopiesDesc, lblCopies, spnCopies}}) {
        numbers->addWidget(desc, row, 0);
        numbers->addWidget(label, row, 1);
        numbers->addWidget(spin, row, 2);
        ++row;
    }
    optPrintOrientation[0] = new QRadioButton(QStringLiteral("Landscape"), this);
    optPrintOrientation[0]->setToolTip(QStringLiteral("Click to print report in landscape style"));
    optPrintOrientation[0]->setChecked(true);
    optPrintOrientation[1] = new QRadioButton(QStringLiteral("Portrait"), this);
    optPrintOrientation[1]->setToolTip(QStringLiteral("Click to print report in portrait style"));
    chkPrintGraphics = new QCheckBox(QStringLiteral("Print graphics"), this);
    chkPrintGraphics->setToolTip(QStringLiteral("Prints grid graphics"));
    chkPrintColour = new QCheckBox(QStringLiteral("Print in colour"), this);
    chkPrintColour->setToolTip(QStringLiteral("Prints grid symbols in colour"));
    chkQuickPrint = new QCheckBox(QStringLiteral("Enable QuickPrint"), this);
    chkQuickPrint->setToolTip(
        QStringLiteral("Allows printing of an instant report with current settings from the toolbar"));
    chkKeyOfSymbols = new QCheckBox(QStringLiteral("Key of symbols"), this);
    chkKeyOfSymbols->setToolTip(QStringLiteral("Explains every standard symbol in the key, and leaves out unused labels"));
    chkDayLetters = new QCheckBox(QStringLiteral("Day letters"), this);
    chkDayLetters->setToolTip(QStringLiteral("Prints the day letters and dates under each week, bank holidays shaded"));
    lblFontTest = new QLabel(QStringLiteral("Font sample"), this);
    lblFontTest->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    lblFontTest->setAlignment(Qt::AlignCenter);
    lblFontTest->setToolTip(QStringLiteral("Shows a sample of the current font"));
    lblFontTest->setFixedHeight(28);
    cmdFonts = new QPushButton(QStringLiteral("Font..."), this);
    cmdFonts->setToolTip(QStringLiteral("Click to change font settings"));
    cmdSetup = new QPushButton(QStringLiteral("Printer setup..."), this);
    cmdSetup->setToolTip(QStringLiteral("Click to change printer"));
    auto *options = new QVBoxLayout;
    options->addLayout(numbers);
    options->addWidget(optPrintOrientation[0]);
    options->addWidget(optPrintOrientation[1]);
    options->addWidget(chkPrintGraphics);
    options->addWidget(chkPrintColour);
    options->addWidget(chkQuickPrint);
    options->addWidget(chkKeyOfSymbols);
    options->addWidget(chkDayLetters);
    options->addStretch();

    auto *fontColumn = new QVBoxLayout;
    fontColumn->addWidget(fraPreview);
    fontColumn->addWidget(lblFontTest);
    fontColumn->addWidget(cmdFonts);
    fontColumn->addWidget(cmdSetup);

    cmdOK = new QPushButton(QStringLiteral("Print"), this);
    cmdOK->setToolTip(QStringLiteral("Click to print the report"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setToolTip(QStringLiteral("Click to exit without printing or saving changes"));
    cmdSave = new QPushButton(QStringLiteral("Apply"), this);
    cmdSave->setToolTip(QStringLiteral("Click to save settings without printing"));
    cmdSave->setEnabled(false);
    cmdHelp = new QPushButton(QStringLiteral("Help"), this);
    cmdHelp->setToolTip(QStringLiteral("Click for help with this window"));
    cmdPreview = new QPushButton(QStringLiteral("Preview..."), this);
    cmdPreview->setToolTip(QStringLiteral("Shows the pages large, to read and zoom"));
    buildRange();
    auto *buttons = new QHBoxLayout;
    for (QWidget *widget : std::initializer_list<QWidget *>{lblFrom, dtpFrom, lblTo, dtpTo, cmdPreview})
        buttons->addWidget(widget);
    buttons->addStretch();
    for (QPushButton *button : {cmdOK, cmdCancel, cmdSave, cmdHelp})
        buttons->addWidget(button);

    auto *columns = new QHBoxLayout;
    columns->addWidget(fraPrint);
    columns->addLayout(fontColumn);
    columns->addLayout(options);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addLayout(buttons);
    // The window sizes itself to its contents and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Handlers.
    connect(spnPreview, &UpDown::down, this, [this] {
        // Page steps stay between 1 and the page count from the last draw; down goes back a page
        // and up goes forward.
        if (m_previewPage > 1)
            DrawPreview(m_previewPage - 1);
    });
    connect(spnPreview, &UpDown::up, this, [this] {
        if (m_previewPage < m_previewPageCount)
            DrawPreview(m_previewPage + 1);
    });
    // Lines step within 10 to 30 and redraw, since the lines per page change how the pages break.
    connect(spnLines, &UpDown::up, this, [this] { stepNumber(lblLines, 1, 10, 30, true); });
    connect(spnLines, &UpDown::down, this, [this] { stepNumber(lblLines, -1, 10, 30, true); });
    // Weeks step from 3 up to weeksHigh. weeksChanged receives the old value so that a range of
    // one strip can stay one strip.
    const auto stepWeeks = [this](int step) {
        const int before = lblWeeks->text().toInt();
        stepNumber(lblWeeks, step, 3, weeksHigh(), false);
        weeksChanged(before);
    };
    connect(spnWeeks, &UpDown::up, this, [stepWeeks] { stepWeeks(1); });
    connect(spnWeeks, &UpDown::down, this, [stepWeeks] { stepWeeks(-1); });
    // Copies step within 1 to 99 without a redraw.
    connect(spnCopies, &UpDown::up, this, [this] { stepNumber(lblCopies, 1, 1, 99, false); });
    connect(spnCopies, &UpDown::down, this, [this] { stepNumber(lblCopies, -1, 1, 99, false); });
    // Each of these choices redraws the preview; QuickPrint, below, only marks the settings as
    // changed.
    for (QAbstractButton *choice : std::initializer_list<QAbstractButton *>{
             chkPrintGraphics, chkPrintColour, chkPrintGroups, chkPrintCompact, chkPrintType[0], chkPrintType[1],
             chkPrintType[2], chkPrintType[3], chkPrintType[4], chkKeyOfSymbols, chkDayLetters})
        connect(choice, &QAbstractButton::clicked, this, [this] { choiceChanged(true); });
    for (QRadioButton *option : optPrintOrientation)
        connect(option, &QRadioButton::clicked, this, [this] {
            // Ignored during load. Otherwise it marks the settings as changed and redraws, since
            // the page shape follows the orientation.
            if (m_loading)
                return;
            cmdSave->setEnabled(true);
            DrawPreview(m_previewPage);
            if (cmdOK->isEnabled())
                cmdOK->setFocus();
        });
    connect(chkQuickPrint, &QCheckBox::clicked, this, [this] { choiceChanged(false); });
    // Toggles between the type boxes and the department list and flips the arrow to match; focus
    // then moves to Print or Cancel.
    connect(cmdGroups, &QToolButton::clicked, this, [this, stack] {
        const bool show = stack->currentWidget() != lstGroups;
        stack->setCurrentWidget(show ? static_cast<QWidget *>(lstGroups) : fraTypes);
        cmdGroups->setArrowType(show ? Qt::UpArrow : Qt::DownArrow);
        focusPrint();
    });
    connect(lstGroups, &QListWidget::itemChanged, this, &frmPrint::groupTicked);
    connect(cmdFonts, &QPushButton::clicked, this, &frmPrint::chooseFont);
    connect(cmdSetup, &QPushButton::clicked, this, &frmPrint::printerSetup);
    connect(cmdPreview, &QPushButton::clicked, this, &frmPrint::ShowPreview);
    // Both dates go through rangeChanged, which may move the other date; m_rangeChanging stops
    // that move from re-entering.
    connect(dtpFrom, &QDateEdit::dateChanged, this, [this] { rangeChanged(dtpFrom); });
    connect(dtpTo, &QDateEdit::dateChanged, this, [this] { rangeChanged(dtpTo); });
    connect(cmdSave, &QPushButton::clicked, this, &frmPrint::Apply);
    connect(cmdOK, &QPushButton::clicked, this, &frmPrint::print);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdHelp, &QPushButton::clicked, this, [this] {
        if (m_services.showHelp)
            m_services.showHelp(HelpTopic);
    });
}

void frmPrint::load()
{
    // Suppressing events keeps DrawPreview and groupTicked from running while the controls are
    // filled; the suppression lasts to the end of load.
    SuppressEventsScope suppress(m_context.state);
    m_loading = true;
    const Planner &planner = m_context.planner;
    const clsINI ini(m_context.paths);
    lblLines->setText(QString::number(ini.IniPrintLines()));
    // The saved weeks are capped by the weeks left from the left week: 8 saved with 5 weeks left
    // shows 5.
    lblWeeks->setText(QString::number(qMin(ini.IniPrintWeeks(), WeeksToEnd(planner, m_leftWeek))));
    for (int i = 0; i < 5; ++i) {
        chkPrintType[i]->setText(planner.employeeTypeDescriptions.at(i));
        // A type box is ticked when its digit, '1' to '5', appears in the planner's printAction.
        chkPrintType[i]->setChecked(planner.printAction.contains(QChar('1' + i)));
    }
    lblCopies->setText(QString::number(ini.IniPrintCopies()));
    const int style = ini.IniPrintStyle();
    // Bit 1 of the style is page per type and bit 2 is page per department; FillPrint and Apply
    // write the bits back the same way.
    chkPrintCompact->setChecked(style & 1);
    chkPrintGroups->setChecked(style & 2);
    chkPrintColour->setChecked(ini.IniPrintInColour());
    chkPrintGraphics->setChecked(ini.IniPrintGraphics());
    chkQuickPrint->setChecked(ini.IniQuickPrintOn());
    chkKeyOfSymbols->setChecked(ini.IniPrintKeyOfSymbols());
    chkDayLetters->setChecked(ini.IniPrintDayLetters());
    // The range: the weeks of the strip the wall chart shows.
    const WeekCalendar &calendar = m_context.state.calendar;
    // Each week has five columns. The range therefore runs from the first day of the left week to
    // the fifth day of the strip's last week, capped at the planner's last week; left week 10 with
    // 4 weeks gives columns 50 to 69.
    dtpFrom->setDate(calendar.dateOfColumn(5 * m_leftWeek));
    dtpTo->setDate(calendar.dateOfColumn(5 * qMin(m_leftWeek + lblWeeks->text().toInt() - 1, planner.weekCount - 1) + 4));
    // A saved orientation of 1 is portrait; any other value shows landscape, matching the 2 that
    // Apply writes for landscape.
    optPrintOrientation[ini.IniPrintOrientation() == 1 ? 1 : 0]->setChecked(true);
    showFont({ini.IniPrintFontName(), ini.IniPrintFontSize(), ini.IniPrintFontBold(), ini.IniPrintFontItalic()});

    // Departments: every group of a named line, each once.
    lstGroups->clear();
    // Row 0 is the "All departments" item and each department follows it, so department rows start
    // at index 1 throughout.
    auto *all = new QListWidgetItem(AllDepartments, lstGroups);
    all->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    all->setCheckState(Qt::Unchecked);
    int ticked = 0;
    const QStringList groups = PlannerGroups(planner);
    for (const QString &group : groups) {
        auto *item = new QListWidgetItem(group, lstGroups);
        item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        // A plain substring test, as the saved text is matched.
        const bool on = planner.printGroups.isEmpty() || planner.printGroups.contains(group);
        item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
        // An empty saved list ticks every department.
        ticked += on;
    }
    // With no departments, or just one, the list button and the page-per-department box are
    // disabled; a single ticked department also ticks the All row.
    if (groups.isEmpty()) {
        lblGroups->clear();
        cmdGroups->setEnabled(false);
        chkPrintGroups->setEnabled(false);
    } else if (groups.size() == 1) {
        lblGroups->setText(groups.first());
        cmdGroups->setEnabled(false);
        chkPrintGroups->setEnabled(false);
        if (ticked == 1)
            all->setCheckState(Qt::Checked);
    } else if (ticked == groups.size()) {
        all->setCheckState(Qt::Checked);
        lblGroups->setText(AllDepartments);
    } else {
        lblGroups->setText(ticked ? departments(ticked) : QStringLiteral("(No departments)"));
    }

    // Employee types without lines cannot be chosen.
    int typesWithLines = 0;
    for (int i = 0; i < 5; ++i) {
        const QString digit(QChar('1' + i));
        // Only a line whose trimmed employeeType is exactly the digit counts.
        const bool used = std::any_of(planner.nameLines.begin(), planner.nameLines.end(),
                                      [&](const NameLine &line) { return line.employeeType.trimmed() == digit; });
        typesWithLines += used;
        if (!used) {
            chkPrintType[i]->setChecked(false);
            chkPrintType[i]->setEnabled(false);
        }
    }
    // With only one type in use there is nothing to choose between, so the page-per-type box and
    // every type box are disabled; the used type keeps its saved tick.
    if (typesWithLines == 1) {
        chkPrintCompact->setEnabled(false);
        for (QCheckBox *box : chkPrintType)
            box->setEnabled(false);
    }
    picPreview->hide();
    // Remembers the first week so rangeChanged can tell whether the old range was one strip.
    m_fromWeek = fromWeek();
    // The first preview is drawn on show, not here.
    m_firstShow = true;
    m_loading = false;
}

void frmPrint::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Records this window's help topic on every show.
    m_context.state.helpContextId = HelpTopic;
    if (!m_firstShow)
        return;
    // Pending events are handled before the first preview is drawn; later shows skip the draw.
    QCoreApplication::processEvents();
    m_previewPage = 1;
    DrawPreview(1);
    m_firstShow = false;
}

void frmPrint::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F1) {
        // F1 also records in the state that help was used, which the Help button does not do.
        m_context.state.helpUsed = true;
        if (m_services.showHelp)
            m_services.showHelp(HelpTopic);
        return;
    }
    QDialog::keyPressEvent(event);
}

// Collects the digits of the ticked types in order: the first and third ticked give "13", and none
// gives an empty string.
QString frmPrint::typeDigits() const
{
    QString digits;
    for (int i = 0; i < 5; ++i)
        if (chkPrintType[i]->isChecked())
            digits += QChar('1' + i);
    return digits;
}

void frmPrint::FillPrint(clsPrint &print) const
{
    print.PrintWeeks = lblWeeks->text().toInt();
    print.PrintLines = lblLines->text().toInt();
    // At least one copy, even if the box reads 0 or its text is not a number.
    print.PrintCopies = qMax(1, lblCopies->text().toInt());
    // The list always holds the All row, so more than one item means there is at least one
    // department.
    const bool hasGroups = lstGroups->count() > 1;
    print.PrintStyle = (hasGroups && chkPrintGroups->isChecked() ? 2 : 0) + (chkPrintCompact->isChecked() ? 1 : 0);
    const QString digits = typeDigits();
    // With no type ticked, PrintAction stays empty; otherwise ActionForCopies builds it from the
    // digits and the copies.
    print.PrintAction = digits.isEmpty() ? QString() : ActionForCopies(digits, print.PrintCopies);
    QStringList groups;
    // With All ticked, every department is printed whatever its own tick.
    const bool all = hasGroups && lstGroups->item(0)->checkState() == Qt::Checked;
    for (int i = 1; i < lstGroups->count(); ++i)
        if (all || lstGroups->item(i)->checkState() == Qt::Checked)
            groups.append(lstGroups->item(i)->text());
    // The group list is sized first, then filled from index 1.
    print.PrintGroupInit(int(groups.size()));
    for (int i = 0; i < groups.size(); ++i)
        print.setPrintGroup(i + 1, groups.at(i));
    print.PrintFontName = m_font.name;
    print.PrintFontSize = m_font.size;
    print.PrintFontBold = m_font.bold;
    print.PrintFontItalic = m_font.italic;
    // Landscape is stored as 2 and portrait as 1, the same coding that load reads.
    print.PrintOrientation = optPrintOrientation[0]->isChecked() ? 2 : 1;
    print.PrintInColour = chkPrintColour->isChecked();
    print.PrintGraphics = chkPrintGraphics->isChecked();
    print.PrintKeyOfSymbols = chkKeyOfSymbols->isChecked();
    print.PrintDayLetters = chkDayLetters->isChecked();
    print.PrintFromWeek = fromWeek();
    print.PrintToWeek = toWeek();
    // Page totals are worked out last, once every setting is in place.
    print.CalculateTotalPages();
}

void frmPrint::DrawPreview(int page)
{
    // Returns at once while a load or a group update suppresses events, so no partly filled
    // settings are drawn.
    if (m_context.state.suppressEvents)
        return;
    clsPrint print({m_context.planner, m_context.state.calendar, m_leftWeek, m_caption,
                    m_context.clock.now()});
    FillPrint(print);
    // n is the requested page. A page below 1 draws page 1, and after the draw n is cut down to
    // the page count.
    int n = page;
    picPreview->hide();
    // The box takes the paper's shape and orientation in both cases; with no
    // page it is only wiped.
    print.PreviewPage(m_printer->target(), *m_preview, n < 1 ? 1 : n);
    // With no pages, Print is disabled but the wiped box is still shown; otherwise a page below 1
    // resets the stored page to 1.
    if (print.PrintTotalPages() == 0) {
        cmdOK->setEnabled(false);
    } else {
        if (n < 1)
            n = m_previewPage = 1;
        cmdOK->setEnabled(true);
    }
    // The box is the preview's size in screen pixels.
    const QSize box = (m_preview->size() / ImageTarget::ScreenTwipsPerPixel).toSize();
    // The page is drawn finer than the screen; it is reduced to the box at the
    // screen's own resolution, so a display scale of 2 shows it sharp.
    const qreal ratio = picPreview->devicePixelRatioF();
    QImage image = m_preview->image().scaled(box * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    image.setDevicePixelRatio(ratio);
    picPreview->setPixmap(QPixmap::fromImage(image));
    picPreview->resize(box);
    // Centred in the frame, then shifted down by 75 twips converted into pixels.
    picPreview->move((fraPreview->width() - box.width()) / 2,
                     (fraPreview->height() - box.height()) / 2 + 75 / ImageTarget::ScreenTwipsPerPixel);
    picPreview->show();
    // Asking for page 5 of 3 shows page 3; with 0 pages, n becomes 0.
    m_previewPageCount = print.PrintTotalPages();
    if (m_previewPageCount < n)
        n = m_previewPageCount;
    m_previewPage = n;
    fraPreview->setTitle(QStringLiteral("Preview (page ") + (n < 0 ? QString::number(n) : QLatin1Char(' ') + QString::number(n))
                         + QStringLiteral(" of ") + QString::number(m_previewPageCount) + QStringLiteral(") :"));
}

// Returns the last preview as drawn, before it was scaled to the box.
QImage frmPrint::previewImage() const
{
    return m_preview->image();
}

void frmPrint::stepNumber(QLabel *label, int step, int low, int high, bool redraw)
{
    const int value = label->text().toInt();
    const int next = value + step;
    // A step past either bound is ignored, so with a low of 10, a value of 10 never steps down.
    if ((step > 0 && next > high) || (step < 0 && next < low))
        return;
    label->setText(QString::number(next));
    cmdSave->setEnabled(true);
    if (redraw)
        DrawPreview(m_previewPage);
}

// Focus goes to Print when it is enabled, else to Cancel.
void frmPrint::focusPrint()
{
    if (cmdOK->isEnabled())
        cmdOK->setFocus();
    else
        cmdCancel->setFocus();
}

// Ignored during load. redraw is false only for QuickPrint.
void frmPrint::choiceChanged(bool redraw)
{
    if (m_loading)
        return;
    cmdSave->setEnabled(true);
    if (redraw)
        DrawPreview(m_previewPage);
    focusPrint();
}

void frmPrint::groupTicked(QListWidgetItem *item)
{
    // Ignored while suppressed, which also stops the check-state changes made below from
    // re-entering this method.
    if (m_context.state.suppressEvents || !item)
        return;
    {
        SuppressEventsScope suppress(m_context.state);
        const int groups = lstGroups->count() - 1;
        // Ticking or clearing All sets every department to match. Ticking a department ticks All
        // only when every department is ticked; with 3 departments and 2 ticked, All is cleared.
        if (lstGroups->row(item) == 0) {
            for (int i = 1; i <= groups; ++i)
                lstGroups->item(i)->setCheckState(item->checkState());
        } else {
            int ticked = 0;
            for (int i = 1; i <= groups; ++i)
                ticked += lstGroups->item(i)->checkState() == Qt::Checked;
            lstGroups->item(0)->setCheckState(ticked == groups ? Qt::Checked : Qt::Unchecked);
        }
        updateGroupsLabel();
    }
    // Focus, Apply and the redraw follow after the suppression scope ends, so DrawPreview is not
    // blocked.
    focusPrint();
    cmdSave->setEnabled(true);
    DrawPreview(m_previewPage);
}

void frmPrint::updateGroupsLabel()
{
    int ticked = 0;
    for (int i = 1; i < lstGroups->count(); ++i)
        ticked += lstGroups->item(i)->checkState() == Qt::Checked;
    // A ticked All row wins over the count.
    if (lstGroups->item(0)->checkState() == Qt::Checked)
        lblGroups->setText(AllDepartments);
    else
        lblGroups->setText(ticked ? departments(ticked) : QStringLiteral("(No departments)"));
}

void frmPrint::showFont(const PrintFont &font)
{
    // The sample shows the font that prints: "Arial" in its installed twin.
    m_font = font;
    lblFontTest->setFont(PrintQFont(font));
}

void frmPrint::chooseFont()
{
    // Without a chooseFont service the current font is shown again; Apply is enabled and the
    // preview redrawn in either case.
    showFont(m_services.chooseFont ? m_services.chooseFont(m_font) : m_font);
    cmdSave->setEnabled(true);
    DrawPreview(m_previewPage);
}

void frmPrint::printerSetup()
{
    // The setup dialog starts from the copies and orientation shown in this window, not from those
    // of the saved choice.
    const int shown = lblCopies->text().toInt();
    PrinterChoice given = m_choice;
    given.copies = shown;
    given.orientation = optPrintOrientation[0]->isChecked() ? PrintTarget::Landscape : PrintTarget::Portrait;
    const std::optional<PrinterChoice> chosen = m_services.printerSetup ? m_services.printerSetup(given) : std::nullopt;
    // A cancelled setup changes nothing.
    if (!chosen)
        return;
    m_choice = *chosen;
    choosePrinter();
    // The setup's orientation is the printout's.
    if (chosen->orientation != given.orientation) {
        optPrintOrientation[chosen->orientation == PrintTarget::Landscape ? 0 : 1]->setChecked(true);
        cmdSave->setEnabled(true);
    }
    // Copies of 0 or 1 from the setup leave the box alone; higher counts are capped at 99.
    if (chosen->copies >= 2 && chosen->copies != shown) {
        lblCopies->setText(QString::number(qMin(chosen->copies, 99)));
        cmdSave->setEnabled(true);
    }
    // The redraw uses the new printer's paper.
    DrawPreview(m_previewPage);
}

void frmPrint::Apply()
{
    Planner &planner = m_context.planner;
    // The type choices and the ticked departments go to the planner; every other setting goes to
    // the INI file.
    planner.printAction = typeDigits();
    clsINI ini(m_context.paths);
    ini.setIniPrintCopies(lblCopies->text().toInt());
    ini.setIniPrintLines(lblLines->text().toInt());
    ini.setIniPrintWeeks(lblWeeks->text().toInt());
    // Uses the same bit coding that load reads.
    ini.setIniPrintStyle((chkPrintCompact->isChecked() ? 1 : 0) + (chkPrintGroups->isChecked() ? 2 : 0));
    ini.setIniPrintFontName(m_font.name);
    ini.setIniPrintFontSize(m_font.size);
    ini.setIniPrintFontBold(m_font.bold);
    ini.setIniPrintFontItalic(m_font.italic);
    ini.setIniPrintOrientation(optPrintOrientation[0]->isChecked() ? 2 : 1);
    ini.setIniPrintInColour(chkPrintColour->isChecked());
    ini.setIniPrintGraphics(chkPrintGraphics->isChecked());
    ini.setIniQuickPrintOn(chkQuickPrint->isChecked());
    ini.setIniPrintKeyOfSymbols(chkKeyOfSymbols->isChecked());
    ini.setIniPrintDayLetters(chkDayLetters->isChecked());
    QStringList ticked;
    for (int i = 1; i < lstGroups->count(); ++i)
        if (lstGroups->item(i)->checkState() == Qt::Checked)
            ticked.append(lstGroups->item(i)->text().trimmed());
    // Departments are trimmed and joined with a separator character; load finds each one by a
    // substring test on this text.
    planner.printGroups = ticked.join(QChar(0x00FE));
    if (m_services.saveAfterChange)
        m_services.saveAfterChange();
    // File errors are reported after the save service runs; Apply is disabled either way.
    if (ini.IniFileError())
        m_context.showMessage(1);
    cmdSave->setEnabled(false);
}

void frmPrint::print()
{
    // Pending changes are saved before printing.
    if (cmdSave->isEnabled())
        Apply();
    cmdOK->setEnabled(false);
    cmdCancel->setEnabled(false);
    // Print and Cancel stay disabled after the window closes with PrintRequested; PrintAgain
    // enables them again.
    done(PrintRequested);
}

void frmPrint::buildRange()
{
    // "From" and "To" within the planner's working days.
    const WeekCalendar &calendar = m_context.state.calendar;
    lblFrom = new QLabel(QStringLiteral("From"), this);
    lblTo = new QLabel(QStringLiteral("To"), this);
    dtpFrom = new QDateEdit(this);
    dtpFrom->setToolTip(QStringLiteral("The first week to print"));
    dtpTo = new QDateEdit(this);
    dtpTo->setToolTip(QStringLiteral("The last week to print: the weeks from the first are printed in strips of the weeks to print"));
    // Dates as the week headings show them ("18 Sep 2000"), in a box that
    // holds the widest month.
    const QLocale english = QLocale::c();
    // Finds the widest of the twelve month dates in the heading format, so that any date fits in
    // the box.
    int widest = 0;
    for (int month = 1; month <= 12; ++month)
        widest = qMax(widest, fontMetrics().horizontalAdvance(english.toString(QDate(2000, month, 28), QStringLiteral("dd MMM yyyy"))));
    for (QDateEdit *date : {dtpFrom, dtpTo}) {
        date->setLocale(english);
        date->setDisplayFormat(QStringLiteral("d MMM yyyy"));
        date->setCalendarPopup(true);
        // Both dates are kept within the planner's start and end.
        date->setDateRange(calendar.plannerStart, calendar.plannerEnd());
        date->setMinimumWidth(widest + 2 * style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 12);
    }
    lblFrom->setBuddy(dtpFrom);
    lblTo->setBuddy(dtpTo);
}

int frmPrint::weekOf(const QDate &date) const
{
    // Counts whole weeks from the planner start and clamps them to valid weeks: 20 days in gives
    // week 2, and a planner of zero weeks clamps to 0.
    const int week = int(m_context.state.calendar.plannerStart.daysTo(date) / 7);
    return qBound(0, week, qMax(0, m_context.planner.weekCount - 1));
}

int frmPrint::fromWeek() const
{
    return weekOf(dtpFrom->date());
}

int frmPrint::toWeek() const
{
    return weekOf(dtpTo->date());
}

int frmPrint::weeksHigh() const
{
    // At most 8, and never more than the weeks left from the first printed week.
    return qMin(8, WeeksToEnd(m_context.planner, fromWeek()));
}

void frmPrint::rangeChanged(QDateEdit *changed)
{
    // Ignored during load and while this method or weeksChanged sets a date.
    if (m_loading || m_rangeChanging)
        return;
    m_rangeChanging = true;
    const WeekCalendar &calendar = m_context.state.calendar;
    const int weeks = lblWeeks->text().toInt();
    if (changed == dtpFrom) {
        // A one-strip range moves with its start; a longer one keeps its end.
        const int before = m_fromWeek;
        // If the old range was exactly one strip from the old first week, or the end now falls
        // before the start, the end moves to one strip from the new start. With 4 weeks, a range
        // of weeks 10 to 13 whose start moves to 12 ends at week 15.
        if (toWeek() == qMin(before + weeks - 1, m_context.planner.weekCount - 1) || toWeek() < fromWeek())
            dtpTo->setDate(calendar.dateOfColumn(5 * qMin(fromWeek() + weeks - 1, m_context.planner.weekCount - 1) + 4));
        // No strip is wider than the weeks left from the first.
        if (weeks > weeksHigh() && weeksHigh() >= 3)
            lblWeeks->setText(QString::number(weeksHigh()));
    } else if (toWeek() < fromWeek()) {
        // An end moved before the start pulls the start to the end's week.
        dtpFrom->setDate(calendar.dateOfColumn(5 * toWeek()));
    }
    // Remembered for the next change's one-strip test.
    m_fromWeek = fromWeek();
    m_rangeChanging = false;
    DrawPreview(m_previewPage);
}

void frmPrint::weeksChanged(int before)
{
    const int weeks = lblWeeks->text().toInt();
    // No redraw when the step was refused at a bound.
    if (weeks == before)
        return;
    // A range of one strip stays one strip.
    if (toWeek() == qMin(fromWeek() + before - 1, m_context.planner.weekCount - 1)) {
        // The flag stops rangeChanged from reacting to this setDate.
        m_rangeChanging = true;
        dtpTo->setDate(m_context.state.calendar.dateOfColumn(
            5 * qMin(fromWeek() + weeks - 1, m_context.planner.weekCount - 1) + 4));
        m_rangeChanging = false;
    }
    DrawPreview(m_previewPage);
}

void frmPrint::ShowPreview()
{
    // This clsPrint is used only to count the pages and to fix the paper and orientation for the
    // preview window.
    clsPrint counted({m_context.planner, m_context.state.calendar, m_leftWeek, m_caption, m_context.clock.now()});
    FillPrint(counted);
    frmPrintPreview::Pages pages;
    pages.count = counted.PrintTotalPages();
    pages.paper = clsPrint::PaperInOrientation(m_printer->target(), counted.PrintOrientation);
    // Each requested page is drawn from a fresh clsPrint filled from the controls at that moment,
    // at the resolution the preview window asks for.
    pages.draw = [this](int page, int twipsPerPixel) {
        clsPrint print({m_context.planner, m_context.state.calendar, m_leftWeek, m_caption, m_context.clock.now()});
        FillPrint(print);
        ImageTarget target(clsPrint::PaperInOrientation(m_printer->target(), print.PrintOrientation), twipsPerPixel);
        print.DrawPage(target, page);
        return target.image();
    };
    frmPrintPreview window(pages, this);
    // Opens on the small preview's page, or page 1 if that is lower.
    window.showPage(qMax(1, m_previewPage));
    if (m_services.showPreview)
        m_services.showPreview(window);
    else
        window.exec();
}

void frmPrint::PrintAgain()
{
    // Enables again the buttons that print disabled, so the window can be used again.
    cmdOK->setEnabled(true);
    cmdCancel->setEnabled(true);
}

} // namespace yw
