// The tag editor stand-in's main window: the window the application registers in SLOT_TAG_EDITOR.
// Its window lists the tags it holds for the project, a row a tag: the station, the scope, the tag's
// name, its data type and its comment, from each station's host tag document in the project folder.
// Every outside-process message it receives is logged with the parameter file beside it, one line
// per message in "TagEditor.log" beside the program: number, name, then each child of the file's
// root as name=text, tab-separated. WM_SHUTDOWN ends the program; WM_TCE_SHOW shows its window with
// the tags as they stand, the first time centred over the application's window in front.
//
// It also sends the tag editor's own reports to the hub (the window named by WM_PARENT_HWND) when
// asked by WM_COPYDATA with the text "<message number>\t<key>\t<value>": the parameter file of that
// message is written in the exchange folder first; the line "sent <number> <result>" is logged. With
// the key "item" the value is the field text of a device update item (written with "Originator"
// "TCE"), with "items" the "|"-separated items of a replacement list.
//
// WM_SET_WORKING_PATH names the project folder; WM_IMPORT_FILE brings a host's tag list in: its
// program file's TagFileName holds the host tag file's name and, after a "|", the tag list file, whose
// tags become the host tag document of that name in the project folder (the line "imported <file>"
// or "not imported <file>" is logged). Rows of the list it did not take, or a list it took nothing of,
// are told in a box once the request is answered (the line "note <text>" is logged).
#pragma once
#include <windows.h>

#include <string>
#include <vector>

class TagEditorWindow
{
public:
    // Construction: the exchange folder holds the parameter files; the log lies in the program's folder.
    TagEditorWindow(const std::string& exchangeFolder, const std::string& logPath);
    ~TagEditorWindow();
    TagEditorWindow(const TagEditorWindow&) = delete;
    TagEditorWindow& operator=(const TagEditorWindow&) = delete;
    BOOL Create();

    // Attributes
    HWND GetHandle() const { return m_window; }

    // The window class the launcher stand-in finds the tag editor by.
    static const char kClassName[];

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void ShowInFront();
    RECT ApplicationArea() const;
    void ShowTags();
    void LogReceived(UINT message);
    void SendReport(const std::string& command);
    void ImportTagList(const std::string& programFile);
    void ShowNote();
    void Log(const std::string& line) const;

    std::string m_exchangeFolder;
    std::string m_logPath;
    HWND m_window = nullptr;
    HWND m_parent = nullptr;
    std::string m_workingPath; // the project folder, with its backslash
    std::vector<std::string> m_notes; // the imports' notes still to show
    bool m_placed = false;
};
