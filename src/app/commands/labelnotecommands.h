#pragma once
// The labels and notes commands: Edit, Coloured Labels and Meetings (also
// the "Editing" toolbar's buttons 5 and 6), File, Read Notes, and a double
// click on the wall chart. Each opens its window between hiding and
// restoring the floating toolbars and applies the result: menu captions,
// toolbar buttons, the cells on the chart, and the save after the change.

#include <QObject>
#include <functional>

class QDialog;

namespace yw {

class CommandHost;

class LabelNoteCommands : public QObject {
    Q_OBJECT
public:
    explicit LabelNoteCommands(CommandHost &host, QObject *parent = nullptr);

    void ColouredLabels();
    void Meetings();
    void ReadNotes();
    // The note of a cell of the chart; nothing for a cell off the name lines.
    void CellNote(int row, int column);
    // "Editing" toolbar buttons 5 (labels) and 6 (meetings); others are not ours.
    void editButton(int index);

    // Shows a window modally; tests replace it to drive the window.
    std::function<void(QDialog &)> showModal;

private:
    // Hides the floating toolbars and shows the list window; false when it
    // was cancelled (or the planner is read-only). The caller restores them.
    bool showColours(QChar mode);
    void noteChanged(int row, int column);
    void resetUndo();
    void refreshLabelCaptions();
    void refreshMeetings();

    CommandHost &m_host;
};

} // namespace yw
