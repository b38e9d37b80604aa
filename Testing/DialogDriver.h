// Drives every framework dialog that opens while it lives, so tests run without a display or a
// click: each dialog is recorded by its template id and handed to the next queued action, which
// may fill controls and press a button. A modal dialog without an action is cancelled, and one
// still open shortly after its action (a refused OK) is recorded and cancelled too.
// Property sheets are driven alike: each sheet that opens is handed to the next queued sheet action,
// which may switch pages, fill controls of the active page and press the sheet's buttons (OK, Apply,
// the extra button); a modal sheet without an action is cancelled, and one still open shortly after
// its action is counted as refused and cancelled.
// Installs itself with AfxSetDialogObserver and AfxSetSheetObserver and restores the previous ones.
#pragma once
#include <windows.h>
#include <deque>
#include <functional>
#include <string>
#include <vector>

class CDialog;
class CPropertySheet;

class DialogDriver
{
public:
    typedef std::function<void(CDialog& dialog)> Action;
    typedef std::function<void(CPropertySheet& sheet)> SheetAction;

    DialogDriver();
    ~DialogDriver();
    DialogDriver(const DialogDriver&) = delete;
    DialogDriver& operator=(const DialogDriver&) = delete;

    // The actions for the next dialogs, in order.
    void Queue(Action action);
    // Fills the controls (id and text) and presses the button.
    static Action FillAndPress(std::vector<std::pair<int, std::string>> texts, int button);
    static Action Press(int button) { return FillAndPress({}, button); }

    // The actions for the next sheets, in order.
    void QueueSheet(SheetAction action);
    // Makes the page at the index active (the pages' own notices run as for a click on its tab).
    static bool ShowPage(CPropertySheet& sheet, int index);
    // Makes the first page that holds the control active; false when no page does.
    // Shows the page of that run-time class name; false when the sheet has none. Pages of different
    // templates may share control ids, so this finds a page where its ids would not.
    static bool ShowPageOfClass(CPropertySheet& sheet, const char* className);
    static bool ShowPageWith(CPropertySheet& sheet, int controlId);
    // Fills a control of the active page.
    static void FillActivePage(CPropertySheet& sheet, int controlId, const std::string& text);
    // Presses a button of the sheet (IDOK, IDCANCEL, the Apply button 12321, the extra button 100...),
    // posted: the sheet's loop runs the click.
    static void PressSheetButton(CPropertySheet& sheet, int buttonId);
    // An action that presses the button.
    static SheetAction PressSheet(int buttonId);
    // How many sheets opened.
    int SheetsOpened() const { return m_sheetsOpened; }

    // Template ids of the dialogs that opened, in order.
    std::vector<UINT> Opened() const { return m_opened; }
    // How many dialogs stayed open after their action and were cancelled.
    int Refused() const { return m_refused; }
    // The text of a control of the dialog.
    static std::string TextOf(CDialog& dialog, int controlId);
    // The height of the rows of a report list as it lays them out: the second row's top less the
    // first's where there are two rows, else the first row's height; 0 for a list without rows.
    static int RowHeightOf(HWND list);
    // The column headings of a list view of this process, in column order.
    static std::vector<std::string> ColumnHeadings(HWND listView);

    // A dialog of another process, driven from outside with real window messages as a user's input
    // sends them; each is false when the dialog has no such control or did not answer in time.
    // Sets the text of an edit control.
    static bool SetControlText(HWND dialog, int controlId, const std::string& text);
    // Chooses the first item of a drop-down list that starts with the text and tells the dialog, as
    // a choice with the mouse does.
    static bool ChooseListItem(HWND dialog, int comboId, const std::string& text);
    // Presses the button as a click would, posted: the dialog's own loop runs the click.
    static bool PressButton(HWND dialog, int buttonId);
    // The text of a window of another process; empty when it does not answer in time.
    static std::string WindowText(HWND window);
    // The radio buttons and check boxes among the dialog's controls that it shows, of this process or
    // another.
    static int ShownChoiceBoxes(HWND dialog);

private:
    static void Observe(CDialog* pDialog, void* pContext);
    static void CALLBACK CancelStillOpen(HWND hWnd, UINT, UINT_PTR timerId, DWORD);
    static void ObserveSheet(CPropertySheet* pSheet, void* pContext);
    static void CALLBACK CancelSheetStillOpen(HWND hWnd, UINT, UINT_PTR timerId, DWORD);

    std::deque<Action> m_actions;
    std::vector<UINT> m_opened;
    int m_refused = 0;
    void (*m_pfnPrevious)(CDialog*, void*) = nullptr;
    void* m_pPreviousContext = nullptr;
    std::deque<SheetAction> m_sheetActions;
    int m_sheetsOpened = 0;
    void (*m_pfnPreviousSheet)(CPropertySheet*, void*) = nullptr;
    void* m_pPreviousSheetContext = nullptr;
    DialogDriver* m_pPreviousDriver = nullptr;
};
