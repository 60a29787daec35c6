#pragma once
// The note window: the note of one cell (opened from the wall chart) or all
// notes one after another (File, Read Notes), with the cell's symbol and
// where the note sits. Changes reach the planner at once, and each one is
// reported so the main window saves it and redraws the cell.

#include "context.h"
#include "notesession.h"
#include "updown.h"

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace yw {

class PictureStore;

class frmInfo : public QDialog {
    Q_OBJECT
public:
    // DialogMode "" with (row, column) the double-clicked cell, or "R" to
    // read every note. A read-only window shows the note and changes nothing.
    frmInfo(Context &context, const PictureStore &pictures, int row, int column, bool readOnly,
            QWidget *parent = nullptr);

    const NoteSession &session() const { return m_session; }
    bool textChanged() const { return m_textChanged; }
    // The box's text with its line breaks as the planner keeps them (CR LF).
    QString noteText() const;

    QLabel *imgButton;
    QLabel *lblButton;
    QLabel *lblButtonDesc;
    QPlainTextEdit *txtInfo;
    QLabel *lblDesc;
    QLabel *lblNumber;
    UpDown *spnNote;
    QPushButton *cmdDelete;
    QPushButton *cmdOK;
    QPushButton *cmdCancel;
    QPushButton *cmdHelp;

    // The actions behind the controls, as a click runs them.
    void ok();
    void deleteNote();
    void step(int delta);

signals:
    void helpRequested(int topic);
    // A note was added, changed or deleted on the cell: save and redraw it.
    void noteChanged(int row, int column);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void showCell();
    void showShownNote();
    bool textAccepted();
    void apply(const NoteSession::Result &result, int row, int column);

    Context &m_context;
    const PictureStore &m_pictures;
    NoteSession m_session;
    bool m_readOnly;
    bool m_textChanged = false;
};

} // namespace yw
