// The small list of screens (number, kind) beside a usage list that narrows it to the uses on those
// screens: the device browser's screen filter and the address change dialog's scope share it. A row's
// filter key is its number, one blank and its kind text; a usage group whose header equals a key
// (letter case ignored) lies on that screen. The column widths are read under "PRINT", never written.
#pragma once
#include <windows.h>

#include "CString.h"
#include "Controls/CListGridCtrl.h"

class CWnd;

class CScreenFilterList
{
public:
    static constexpr char kWidthsKey[] = "PRINT";

    // Subclasses the dialog's list control and gives it its two columns; false without the control.
    bool Attach(CWnd& dialog, int listId);
    void Clear();
    // Every screen of the project the project manager lists as listed.
    void FillWithAllScreens();
    // Lets the user choose screens (the project manager's screen selection) and appends those not
    // listed yet with their number and kind.
    void AddChosenScreens();
    // Focus to the list, the first selected row deleted, the selection cleared; false when none was.
    bool RemoveSelected();

    int RowCount() const;
    CString RowKey(int row) const;
    bool IsListed(const CString& header) const;
    // Every row's key, each followed by ",".
    CString ListedText() const;
    CListGridCtrl& Control() { return m_list; }

    // The kind text of a screen kind: every kind a project lists has one, an unknown kind none.
    static CString KindText(uint32_t kind);

private:
    bool Contains(int32_t number, uint32_t kind) const;
    void Append(int32_t number, uint32_t kind);

    CListGridCtrl m_list;
};
