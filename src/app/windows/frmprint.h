#pragma once
// The print window: what the planner printout holds and how it looks, with a
// reduced preview of any page; it prints, or only saves the choices (the
// employee types and groups in the planner, the rest in the settings file).

#include "context.h"
#include "frmprintpreview.h"
#include "paintertarget.h"
#include "systemprinter.h"

#include "updown.h"

#include <QDialog>
#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace yw {

class clsPrint;

class frmPrint : public QDialog {
    Q_OBJECT
public:
    // exec()'s result when "Print" was clicked: the choices are applied and
    // the caller prints, then calls PrintAgain() and exec() again on failure.
    static constexpr int PrintRequested = 2;

    // What the window asks of the program; tests script them.
    struct Services {
        std::function<void()> saveAfterChange;
        std::function<void(int)> showHelp;
        // The font window: the chosen font, or the given one when cancelled.
        std::function<PrintFont(const PrintFont &)> chooseFont;
        // Printer setup, opened on the given choice: what was chosen after
        // OK (kept for the session), nothing when cancelled.
        std::function<std::optional<PrinterChoice>(const PrinterChoice &)> printerSetup;
        // The printer setup kept so far in this session.
        std::function<PrinterChoice()> printerChoice;
        // Shows the large preview (modal); empty: exec() it.
        std::function<void(frmPrintPreview &)> showPreview;
    };

    frmPrint(Context &context, int leftWeek, const QString &caption, Services services,
             QWidget *parent = nullptr);
    ~frmPrint() override;

    int previewPage() const { return m_previewPage; }
    int previewPageCount() const { return m_previewPageCount; }
    // The preview as drawn.
    QImage previewImage() const;
    // Fills a printout from the controls and counts its pages.
    void FillPrint(clsPrint &print) const;
    void DrawPreview(int page);
    // The weeks of "From" and "To" (0-based): the range printed as strips.
    int fromWeek() const;
    int toWeek() const;
    // "Preview...": the real pages, large and zoomable.
    void ShowPreview();

    QGroupBox *fraPrint, *fraGroups, *fraTypes, *fraPreview;
    QCheckBox *chkPrintGroups, *chkPrintCompact, *chkPrintType[5];
    QLabel *lblGroups;
    QToolButton *cmdGroups;
    QListWidget *lstGroups;
    QLabel *picPreview;
    UpDown *spnPreview;
    QLabel *lblLinesDesc, *lblLines, *lblWeeksDesc, *lblWeeks, *lblCopiesDesc, *lblCopies;
    UpDown *spnLines, *spnWeeks, *spnCopies;
    QRadioButton *optPrintOrientation[2];
    QCheckBox *chkPrintGraphics, *chkPrintColour, *chkQuickPrint, *chkKeyOfSymbols, *chkDayLetters;
    QLabel *lblFrom, *lblTo;
    QDateEdit *dtpFrom, *dtpTo;
    QLabel *lblFontTest;
    QPushButton *cmdFonts, *cmdSetup, *cmdPreview, *cmdOK, *cmdCancel, *cmdSave, *cmdHelp;

    // The print font as the settings will hold it ("Arial", printed with
    // its installed twin).
    const PrintFont &printFont() const { return m_font; }
    // The printer the preview measures with: the setup's printer and paper.
    SystemPrinter &printer() { return *m_printer; }

    void Apply();
    // After a failed or cancelled print: Print and Cancel work again.
    void PrintAgain();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildControls();
    void buildRange();
    int weekOf(const QDate &date) const;
    int weeksHigh() const;
    // A new "From" or "To" (the other follows), or a new strip width: a
    // range of one strip stays one strip.
    void rangeChanged(QDateEdit *changed);
    void weeksChanged(int before);
    void load();
    QString typeDigits() const;
    void stepNumber(QLabel *label, int step, int low, int high, bool redraw);
    void choiceChanged(bool redraw);
    void focusPrint();
    void groupTicked(QListWidgetItem *item);
    void updateGroupsLabel();
    void showFont(const PrintFont &font);
    void chooseFont();
    void printerSetup();
    void print();
    void choosePrinter();

    Context &m_context;
    int m_leftWeek;
    QString m_caption;
    Services m_services;
    PrinterChoice m_choice;
    std::unique_ptr<SystemPrinter> m_printer;
    PrintFont m_font;
    std::unique_ptr<ImageTarget> m_preview;
    int m_previewPage = 1;
    int m_previewPageCount = 0;
    bool m_firstShow = true;
    bool m_loading = true;
    bool m_rangeChanging = false;
    int m_fromWeek = 0;   // "From" as it was, so a one-strip range can follow it
};

} // namespace yw
