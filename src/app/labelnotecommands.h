#pragma once
// The labels and notes commands: Edit, Coloured Labels and Meetings (also
// the "Editing" toolbar's buttons 5 and 6), File, Read Notes, and a double
// click on the wall chart. Each opens its window between hiding and
// restoring the floating toolbars and applies the result: menu captions,
// toolbar buttons, the cells on the chart, and the save after the change.

#include <QObject>
#include <functional>

class QDialog;
class QWidget;

namespace yw {

struct Context;
struct MainMenus;
class MainToolbars;
class PictureStore;
class PlannerView;
class StorageSession;
class UndoBuffer;

class LabelNoteCommands : public QObject {
    Q_OBJECT
public:
    // What the commands work on; all of it belongs to the main window.
    struct Parts {
        Context &context;
        StorageSession &session;
        const PictureStore &pictures;
        PlannerView &view;
        MainMenus &menus;
        MainToolbars *toolbars;   // none when the toolbar component is missing
        const UndoBuffer &undo;
        std::function<void()> hideFloatingToolbars;
        std::function<void()> restoreFloatingToolbars;
        std::function<void(int topic)> showHelp;
        QWidget *window;          // parent of the modal windows
    };

    explicit LabelNoteCommands(Parts parts, QObject *parent = nullptr);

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
    void refreshLabelCaptions();
    void refreshMeetings();

    Parts m_parts;
};

} // namespace yw
