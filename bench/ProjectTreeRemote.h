// The project tree of a running editor, seen from another process as its user sees it: the program's
// main window (its top-level window with an MDI client), the tree control of the project tree's pane
// (shown through the View command), its folders and nodes with their labels, read through a buffer in
// the program's process, and real mouse input on a node's label.
#pragma once
#include <windows.h>

#include <commctrl.h>

#include <string>
#include <utility>
#include <vector>

class ProjectTreeRemote
{
public:
    using Node = std::pair<HTREEITEM, std::string>;

    // The program's main window and project tree; IsReady tells whether both were found.
    explicit ProjectTreeRemote(DWORD process);
    ~ProjectTreeRemote();
    ProjectTreeRemote(const ProjectTreeRemote&) = delete;
    ProjectTreeRemote& operator=(const ProjectTreeRemote&) = delete;

    bool IsReady() const { return m_tree != nullptr && m_buffer != nullptr; }
    HWND MainWindow() const { return m_mainWindow; }

    // The process's main window, null while it has none.
    static HWND MainWindowOf(DWORD process);
    // A request to a window of the program, answered within 30 s; 0 when it was not.
    static LRESULT Ask(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    HTREEITEM Root() const;
    // The base folder (kind 0) or the popup folder (kind 1): the first two children of the project node.
    HTREEITEM Folder(int kind) const;
    // Waits up to 20 s for the folder to come; false when it did not.
    bool WaitForFolder(int kind) const;
    std::vector<Node> Children(HTREEITEM parent) const;
    // The node of a screen in a folder by its label ("<number> <title>"); null when there is none.
    HTREEITEM ScreenNode(int kind, int number) const;
    // The centre of the node's label on the display, the folder expanded and the node made visible;
    // false when it has no place.
    bool LabelCentre(HTREEITEM node, POINT& centre) const;
    // The screen's MDI child: the one whose title begins with its number and a space (after blanks).
    HWND ScreenFrame(int number) const;
    // The titles of the open screens, for a message.
    std::string ScreenTitles() const;

    static bool IsNodeOf(const std::string& label, int number);
    // The pointer moved onto the point, and one press and release of the left (or right) button.
    static void MoveTo(POINT point);
    static void Click();
    static void RightClick();
    static void DoubleClickAt(POINT point);

private:
    std::string ItemText(HTREEITEM item) const;
    HTREEITEM Next(HTREEITEM item, UINT code) const;
    bool Write(const void* data, SIZE_T size) const;

    HWND m_mainWindow = nullptr;
    HWND m_tree = nullptr;
    HANDLE m_process = nullptr;
    char* m_buffer = nullptr; // in the program's process
};
