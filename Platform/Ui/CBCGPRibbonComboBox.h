// A kit combo box of a panel or the status bar: a list of texts with item data, shown as an edit
// field (with an edit window when it has an edit box) and a drop-down arrow; choosing an entry of
// the dropped list selects it and notifies the command.
#pragma once
#include <vector>

#include "CBCGPRibbonEdit.h"

class CBCGPRibbonComboBox : public CBCGPRibbonEdit
{
    DECLARE_DYNCREATE(CBCGPRibbonComboBox)
public:
    CBCGPRibbonComboBox() = default;
    CBCGPRibbonComboBox(UINT id, BOOL hasEditBox = TRUE, int width = -1, LPCSTR label = nullptr,
                        int imageIndex = -1);

    BOOL HasEditBox() const { return m_bHasEditBox; }
    // The index of the new entry.
    int AddItem(LPCSTR text, DWORD_PTR data = 0);
    int GetCount() const { return static_cast<int>(m_items.size()); }
    LPCSTR GetItem(int index) const;
    DWORD_PTR GetItemData(int index) const;
    int GetCurSel() const { return m_nCurSel; }
    BOOL SelectItem(int index);
    BOOL SelectItem(LPCSTR text);
    int FindItem(LPCSTR text) const;
    void RemoveAllItems();
    // Forgets the entries' data (the owner freed what it pointed to).
    void ClearData();
    // Drops the list down as a popup menu; the chosen entry is selected and notified.
    virtual void DropDownList();

    void OnDraw(CDC* dc) override;
    void OnLButtonUp(CPoint point) override;

protected:
    BOOL WantsEditWindow() const override { return m_bHasEditBox; }
    // The arrow part at the right end of the element.
    CRect ArrowRect() const;

    struct Item
    {
        CString text;
        DWORD_PTR data;
    };
    std::vector<Item> m_items;
    int m_nCurSel = -1;
    BOOL m_bHasEditBox = FALSE;
};
