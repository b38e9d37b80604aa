// A list box whose current line can be edited in place: an edit control over the line, opened by
// BeginEdit, a right-button release on the current line or the Insert key, and closed by Enter, Escape,
// a lost focus, scrolling or resizing. An accepted edit is handed to the owner at once.
#pragma once
#include <windows.h>

#include "CEdit.h"
#include "CListBox.h"
#include "CString.h"

// The in-place edit -> its list box: wParam 1 accept, 0 cancel.
constexpr UINT WM_LIBRARY_EDIT_END = 34881;
// The list box -> its parent (notify style only): wParam the new index of a changed line, lParam the
// CString* old text.
constexpr UINT WM_LIBRARY_LINE_CHANGED = 34880;

// What the list box asks of the window that owns it.
class LibraryListOwner
{
public:
    virtual ~LibraryListOwner() = default;
    virtual void ForgetDuplicateNameShown() = 0;
    // An accepted edit: the owner takes the edited line and commits the rename.
    virtual void OnLibraryEditAccepted(int lastEditIndex) = 0;
};

class CLibraryInPlaceEdit : public CEdit
{
protected:
    afx_msg void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg LRESULT OnGetDlgCode(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};

class CLibraryListBox : public CListBox
{
public:
    ~CLibraryListBox() override;

    void SetOwner(LibraryListOwner* owner) { m_owner = owner; }
    void BeginEdit();
    void EndEdit(BOOL accept);
    const CString& GetEditText() const { return m_EditText; }
    void SetEditText(const CString& text) { m_EditText = text; }
    int GetLastEditIndex() const { return m_LastEditIndex; }
    BOOL IsEditing() const { return m_edit.GetSafeHwnd() != nullptr; }
    HWND EditWindow() const { return m_edit.GetSafeHwnd(); }

    // attributes
    int m_EditedLine = -1;
    CString m_EditText;
    int m_LastEditIndex = -1;

protected:
    afx_msg LRESULT OnRButtonUp(WPARAM wParam, LPARAM lParam);
    afx_msg void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg LRESULT OnScrollOrSize(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnEditEnd(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetDlgCode(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    int CurrentLine() const;
    void CreateEditOver(int line);
    CLibraryInPlaceEdit m_edit;
    LibraryListOwner* m_owner = nullptr;
};
