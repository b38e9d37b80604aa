// Drives every framework dialog that opens while it lives, so tests run without a display or a
// click: each dialog is recorded by its template id and handed to the next queued action, which
// may fill controls and press a button. A modal dialog without an action is cancelled, and one
// still open shortly after its action (a refused OK) is recorded and cancelled too.
// Installs itself with AfxSetDialogObserver and restores the previous observer.
#pragma once
#include <windows.h>
#include <deque>
#include <functional>
#include <string>
#include <vector>

class CDialog;

class DialogDriver
{
public:
    typedef std::function<void(CDialog& dialog)> Action;

    DialogDriver();
    ~DialogDriver();
    DialogDriver(const DialogDriver&) = delete;
    DialogDriver& operator=(const DialogDriver&) = delete;

    // The actions for the next dialogs, in order.
    void Queue(Action action);
    // Fills the controls (id and text) and presses the button.
    static Action FillAndPress(std::vector<std::pair<int, std::string>> texts, int button);
    static Action Press(int button) { return FillAndPress({}, button); }

    // Template ids of the dialogs that opened, in order.
    std::vector<UINT> Opened() const { return m_opened; }
    // How many dialogs stayed open after their action and were cancelled.
    int Refused() const { return m_refused; }
    // The text of a control of the dialog.
    static std::string TextOf(CDialog& dialog, int controlId);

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

private:
    static void Observe(CDialog* pDialog, void* pContext);
    static void CALLBACK CancelStillOpen(HWND hWnd, UINT, UINT_PTR timerId, DWORD);

    std::deque<Action> m_actions;
    std::vector<UINT> m_opened;
    int m_refused = 0;
    void (*m_pfnPrevious)(CDialog*, void*) = nullptr;
    void* m_pPreviousContext = nullptr;
    DialogDriver* m_pPreviousDriver = nullptr;
};
