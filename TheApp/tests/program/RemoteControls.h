// The controls of another process's windows, read and worked as a user's input works them: the list
// and sheet requests that carry no pointer go straight, the list view's travel through a block of the
// control's own process.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

class RemoteControls
{
public:
    // The first window below root, at any depth, with the control id; null when none.
    static HWND FindDescendant(HWND root, int id);
    // A control's notice to its dialog, as the control sends it when the user acts on it.
    static void Notify(HWND dialog, int controlId, WORD code);
    // The same notice sent, so that the dialog has handled it on return: for a notice whose handling
    // opens no window. (A message sent to the dialog after a posted notice is handled before it.)
    static void NotifyHandled(HWND dialog, int controlId, WORD code);
    // A radio button or a check box without its tick clicked as a user clicks it, once it shows enabled,
    // and waited for until the tick shows (the dialog has had the click); false, with no click, when it
    // stays hidden or greyed, and false when the tick does not show within the limit. The click is
    // posted, as the mouse's is, but what the test sends next would otherwise come first.
    static bool Tick(HWND button, DWORD limitMilliseconds);
    // A push button clicked as a user clicks it, once it shows enabled within the limit; false, with
    // no click, when it stays hidden or greyed (a click a greyed button would take from a posted
    // command is no user's).
    static bool ClickEnabled(HWND dialog, int buttonId, DWORD limitMilliseconds);

    // Combo boxes: the item data of the selected item (-1 with none); an item chosen by its data as a
    // user's choice tells the dialog, once the list shows it enabled (false when it has no such item).
    static int ComboData(HWND dialog, int comboId);
    static bool ChooseComboData(HWND dialog, int comboId, int value, DWORD limitMilliseconds);

    // List boxes: the lines' texts; the lines of the texts selected (multiple-selection lists: only
    // those), with the list's selection notice; false when a text is not in the list.
    static std::vector<std::string> ListBoxTexts(HWND list);
    static bool SelectListBoxLines(HWND dialog, int listId, const std::vector<std::string>& texts);

    // List views: the number of rows, a cell's text, and a row chosen as a click chooses it (the
    // only selected and focused row).
    static int ListViewRows(HWND list);
    static std::string ListViewText(HWND list, int row, int column = 0);
    static bool SelectListViewRow(HWND list, int row);
    // A click of the mouse, or a double click, on the middle of a row. The button's messages are
    // posted together, so that the list takes them one after the other: a pointer move the system
    // sends in between (a window shown or raised under the pointer) tells the list the button is up,
    // and the release then makes no click.
    static void ClickListViewRow(HWND list, int row, bool twice = false);
    // The middle of a row in the list's client area, for the real mouse.
    static POINT ListViewRowMiddle(HWND list, int row);

    // Property sheets: shows the first page that holds the control (of the window class, when one is
    // given: two pages may use one id) and answers that page; null when no page holds it.
    static HWND ShowPageWith(HWND sheet, int controlId, const char* controlClass = nullptr);
};
