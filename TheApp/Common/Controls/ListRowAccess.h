// A report list's rows read and their item data written straight by the list's own procedure, in
// the list's own Unicode messages, past the window's handlers: a sort reads every row and may write
// many. A call through the system's CallWindowProc costs about twice the list's own work for a read
// under Wine, so where the procedure before ours is the list class's own it is called directly;
// otherwise every call goes through the system to whichever procedure that is.
#pragma once
#include <windows.h>

#include "CString.h"

class ListRowAccess
{
public:
    // The list, and the procedure its messages went to before ours (null: the window's own).
    ListRowAccess(HWND list, WNDPROC previous);

    // The row's item data, and its text of the column in the ANSI code page, whole.
    DWORD_PTR Read(int row, int column, CString& text) const;
    void PutData(int row, DWORD_PTR data) const;

private:
    LRESULT Call(UINT message, WPARAM wParam, LPARAM lParam) const;
    DWORD_PTR DataOf(int row) const;
    CString LongText(int row, int column) const;

    enum class Answer
    {
        Unknown,
        Yes,
        No
    };

    HWND m_list;
    WNDPROC m_previous;
    WNDPROC m_direct = nullptr; // the class's own procedure where it is the previous one
    // Whether the list answers a row's item data with another column's text, learnt on the first
    // such read: where it does, a row of any column is one read.
    mutable Answer m_dataWithColumnTexts = Answer::Unknown;
};
