// A list of ribbon commands on an owner-drawn list box of a dialog (fixed lines that keep their
// texts): each line carries its element as item data and the element draws itself on the line,
// its small image before the text offset. The quick-access list of the customize page is one; the
// list holds elements of the ribbon bar (not owned) and its own separator element (owned).
#pragma once
#include "CArray.h"
#include "CList.h"
#include "CWnd.h"

class CBCGPBaseRibbonElement;
class CBCGPRibbonBar;

class CBCGPRibbonCommandsListBox : public CWnd
{
    DECLARE_DYNAMIC(CBCGPRibbonCommandsListBox)
public:
    explicit CBCGPRibbonCommandsListBox(CBCGPRibbonBar* ribbonBar, BOOL includeSeparator = TRUE,
                                        BOOL drawDefaultIcon = FALSE);
    ~CBCGPRibbonCommandsListBox() override;

    // Takes over the dialog's list box; its lines get their height (the GUI font's text plus 6).
    BOOL SubclassList(HWND list);

    // the list box
    int GetCount() const;
    int GetCurSel() const;
    int SetCurSel(int index);
    void ResetContent();
    int AddString(LPCSTR text);
    int InsertString(int index, LPCSTR text);
    int DeleteString(int index);
    void GetText(int index, CString& text) const;
    DWORD_PTR GetItemData(int index) const;
    int SetItemData(int index, DWORD_PTR data);

    // the commands
    CBCGPRibbonBar* GetRibbonBar() const { return m_pRibbonBar; }
    CBCGPBaseRibbonElement* GetSeparator() const { return m_pSeparator; }
    int GetTextOffset() const { return m_nTextOffset; }
    // The elements of the ids in order (0 the separator), as the quick-access toolbar holds them.
    virtual void FillFromIDs(const CList<UINT, UINT>& ids, BOOL deep);
    // Empties the list and adds each element (separators skipped when asked); line 0 selected.
    virtual void FillFromArray(const CArray<CBCGPBaseRibbonElement*, CBCGPBaseRibbonElement*>& elements,
                               BOOL deep, BOOL ignoreSeparators);
    // FALSE for a command (not a separator) the list holds already.
    virtual BOOL AddCommand(CBCGPBaseRibbonElement* element, BOOL select = TRUE, BOOL deep = TRUE);
    // The first line whose element has the id; -1 when none.
    int GetCommandIndex(UINT id) const;
    CBCGPBaseRibbonElement* GetSelected() const;
    CBCGPBaseRibbonElement* GetCommand(int index) const;
    // The ids of the lines in order, 0 for a separator.
    void GetCommands(CList<UINT, UINT>& ids) const;

    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    virtual void DrawItem(LPDRAWITEMSTRUCT drawItem);
    // The height of every line: the text height of the GUI font plus 6.
    static int LineHeight();

protected:
    // The widest small image of the elements plus 2, once per fill.
    static int TextOffsetOf(const CArray<CBCGPBaseRibbonElement*, CBCGPBaseRibbonElement*>& elements);

    CBCGPRibbonBar* m_pRibbonBar;
    int m_nTextOffset = 0;
    CBCGPBaseRibbonElement* m_pSeparator = nullptr;
    BOOL m_bDrawDefaultIcon;
};
