// The one page of the ribbon customize dialog: the kit's page (template, quick-access list, OK and
// reset) with the editor's command list, category choice (custom categories, the main category, the
// ribbon's categories, the context categories last), the add, remove and move buttons and the
// keyboard dialog. The template comes from the kit's resource library (CKitResourceScope).
#pragma once
#include "CBCGPButton.h"
#include "CBCGPRibbonCustomizePage.h"
#include "CButton.h"
#include "CComboBox.h"
#include "CList.h"
#include "Frame/CCustomizeCommandsListBox.h"

class CBCGPRibbonCustomCategory;

class CVQRibbonCustomizePage : public CBCGPRibbonCustomizePage
{
    DECLARE_DYNAMIC(CVQRibbonCustomizePage)
public:
    // The text of the category box's separator lines.
    static constexpr char kSeparatorLine[] = "----------";

    explicit CVQRibbonCustomizePage(CBCGPRibbonBar* ribbonBar);
    ~CVQRibbonCustomizePage() override;

    // A category of 0 followed by the ids, after those added before.
    void AddCustomCategory(LPCSTR name, const CList<UINT, UINT>& ids);
    int GetCustomCategoryCount() const { return static_cast<int>(m_lstCustomCategories.GetCount()); }
    BOOL IsKeyboardAllowed() const { return m_bIsKeyboardAllowed; }
    void AllowKeyboard(BOOL allowed) { m_bIsKeyboardAllowed = allowed; }
    BOOL IsToolbarBelow() const { return m_bQAToolbarBelow; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnQuickAccessListRefilled() override { UpdateButtons(); }
    afx_msg void OnCategoryChosen();
    afx_msg void OnAdd();
    afx_msg void OnRemove();
    afx_msg void OnMoveUp();
    afx_msg void OnMoveDown();
    afx_msg void OnQuickAccessSelection();
    afx_msg void OnCommandSelection();
    afx_msg void OnKeyboard();
    DECLARE_MESSAGE_MAP()

private:
    void FillCategoryBox();
    int AddCategoryLine(LPCSTR text, CObject* category);
    void UpdateAddButton();
    void UpdateButtons();
    void MoveSelection(int step);

    CButton m_wndKeyboard;
    CButton m_wndAdd;
    CButton m_wndRemove;
    CCustomizeCommandsListBox m_wndCommandsList;
    CComboBox m_wndCategoryCombo;
    CBCGPButton m_wndUp;
    CBCGPButton m_wndDown;
    int m_nCategory = -1;
    BOOL m_bQAToolbarBelow;
    CList<CBCGPRibbonCustomCategory*, CBCGPRibbonCustomCategory*> m_lstCustomCategories;
    BOOL m_bIsKeyboardAllowed = TRUE;
};
