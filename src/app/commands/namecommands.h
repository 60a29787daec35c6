#pragma once
// The name line commands: Add Name, Change Name, Delete Name and Move Name.
// Each opens its window and applies the result to the planner and the wall
// chart; the main window only wires its menus, buttons and double click here.

#include <functional>

class QDialog;

namespace yw {

class CommandHost;
struct AcceptedNameLine;

class NameCommands {
public:
    explicit NameCommands(CommandHost &host);

    // The name line window in mode 'A' (add after the current line) or 'C'
    // (change it), then the accepted line applied. Nothing on a planner this
    // program may not write, nor a change without names.
    void ShowNameLineDialog(char mode);
    // Asks (message 10), then removes the current line.
    void DeleteNameLine();
    // The move window, then the current line moved to the place chosen.
    void MoveNameLine();

    // Runs a modal window; tests replace it to work the window themselves.
    std::function<void(QDialog &)> runDialog;

private:
    void applyLine(const AcceptedNameLine &accepted, char mode);
    void openModal(QDialog &window, int helpTopic);
    void afterModal();

    void resetUndo();

    CommandHost &m_host;
    int m_currentNameIndex = -1;
};

} // namespace yw
