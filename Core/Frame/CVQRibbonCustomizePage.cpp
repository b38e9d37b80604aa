/*
 * Drives the ribbon customize page: a category box chooses what the command list shows, and
 * commands go from there into the quick-access list, where they can be reordered or removed. Each
 * line of the box stores its category's address, or null for a separator, and that pointer decides
 * how the command list is filled. Custom categories must be added before the dialog opens, since
 * OnInitDialog fills the box. Handlers that change a list or its selection finish by refreshing
 * the buttons, because changes made in code send no selection notice.
 */
#include "Frame/CVQRibbonCustomizePage.h"

#include "CBCGPRibbonBar.h"
#include "CBCGPRibbonCategory.h"
#include "CBCGPRibbonKeyboardCustomizeDlg.h"
#include "Frame/CBCGPRibbonCustomCategory.h"
#include "Frame/CKitResourceScope.h"
#include "Module.h"
#include "UiResourceIds.h"

IMPLEMENT_DYNAMIC(CVQRibbonCustomizePage, CBCGPRibbonCustomizePage)

// A control's notice other than a click (which ON_COMMAND takes).
#define ON_CONTROL_NOTICE(code, id, memberFxn)                                                               \
    VQ_MSG_ENTRY(WM_COMMAND, code, id, id, AfxSig_cmd, void (CCmdTarget::*)(), memberFxn)

// clang-format off
BEGIN_MESSAGE_MAP(CVQRibbonCustomizePage, CBCGPRibbonCustomizePage)
    ON_CONTROL_NOTICE(CBN_SELENDOK, IDC_UI_CATEGORY_BOX, OnCategoryChosen)
    ON_COMMAND(IDC_UI_ADD, OnAdd)
    ON_COMMAND(IDC_UI_REMOVE, OnRemove)
    ON_COMMAND(IDC_UI_MOVE_UP, OnMoveUp)
    ON_COMMAND(IDC_UI_MOVE_DOWN, OnMoveDown)
    ON_COMMAND(IDC_UI_TOOLBAR_RESET, OnToolbarReset)
    ON_CONTROL_NOTICE(LBN_SELCHANGE, IDC_UI_QUICK_ACCESS_LIST, OnQuickAccessSelection)
    ON_COMMAND(IDC_UI_KEYBOARD, OnKeyboard)
    ON_CONTROL_NOTICE(LBN_DBLCLK, IDC_UI_COMMAND_LIST, OnAdd)
    ON_CONTROL_NOTICE(LBN_DBLCLK, IDC_UI_QUICK_ACCESS_LIST, OnRemove)
    ON_CONTROL_NOTICE(LBN_SELCHANGE, IDC_UI_COMMAND_LIST, OnCommandSelection)
END_MESSAGE_MAP()
// clang-format on

CVQRibbonCustomizePage::CVQRibbonCustomizePage(CBCGPRibbonBar* ribbonBar)
    : CBCGPRibbonCustomizePage(ribbonBar), m_wndCommandsList(ribbonBar, TRUE, FALSE),
      m_bQAToolbarBelow(ribbonBar != nullptr && !ribbonBar->IsQuickAccessToolbarOnTop()),
      m_lstCustomCategories(10)
{
    // The resource handle is read while the scope is in force, so the order of these two lines
    // matters.
    CKitResourceScope scope;
    SetTemplateModule(AfxGetResourceHandle());
    m_bIsKeyboardAllowed = TRUE;
}

CVQRibbonCustomizePage::~CVQRibbonCustomizePage()
{
    // The page owns the custom categories; the box holds only their bare addresses.
    for (POSITION position = m_lstCustomCategories.GetHeadPosition(); position != nullptr;)
        delete m_lstCustomCategories.GetNext(position);
}

void CVQRibbonCustomizePage::AddCustomCategory(LPCSTR name, const CList<UINT, UINT>& ids)
{
    auto* category = new CBCGPRibbonCustomCategory;
    category->m_strName = name;
    // An id 0, the library's mark for a separator, goes in front: the ids 25001 and 25002 are
    // stored as 0, 25001, 25002.
    category->m_lstIDs.AddTail(0u);
    for (POSITION position = ids.GetHeadPosition(); position != nullptr;)
        category->m_lstIDs.AddTail(ids.GetNext(position));
    m_lstCustomCategories.AddTail(category);
}

void CVQRibbonCustomizePage::DoDataExchange(CDataExchange* pDX)
{
    CBCGPRibbonCustomizePage::DoDataExchange(pDX);
    BindControl(IDC_UI_KEYBOARD, m_wndKeyboard);
    BindControl(IDC_UI_ADD, m_wndAdd);
    BindControl(IDC_UI_REMOVE, m_wndRemove);
    BindList(IDC_UI_COMMAND_LIST, m_wndCommandsList);
    BindControl(IDC_UI_CATEGORY_BOX, m_wndCategoryCombo);
    BindList(IDC_UI_QUICK_ACCESS_LIST, m_wndQATList);
    BindControl(IDC_UI_MOVE_UP, m_wndUp);
    BindControl(IDC_UI_MOVE_DOWN, m_wndDown);
    // Without the category box nothing is exchanged, and both members keep their values.
    if (m_wndCategoryCombo.GetSafeHwnd() == nullptr)
        return;
    if (pDX->m_bSaveAndValidate)
    {
        // With no line chosen this is -1, which OnCategoryChosen tests for.
        m_nCategory = m_wndCategoryCombo.GetCurSel();
        m_bQAToolbarBelow = ::IsDlgButtonChecked(m_hWnd, IDC_UI_TOOLBAR_BELOW) == BST_CHECKED;
    }
    else
    {
        m_wndCategoryCombo.SetCurSel(m_nCategory);
        ::CheckDlgButton(m_hWnd, IDC_UI_TOOLBAR_BELOW, m_bQAToolbarBelow ? BST_CHECKED : BST_UNCHECKED);
    }
}

BOOL CVQRibbonCustomizePage::OnInitDialog()
{
    CBCGPRibbonCustomizePage::OnInitDialog();
    if (!m_bIsKeyboardAllowed)
    {
        if (HWND label = ::GetDlgItem(m_hWnd, IDC_UI_KEYBOARD_LABEL))
            ::ShowWindow(label, SW_HIDE);
        if (m_wndKeyboard.GetSafeHwnd() != nullptr)
        {
            m_wndKeyboard.EnableWindow(FALSE);
            m_wndKeyboard.ShowWindow(SW_HIDE);
        }
    }
    m_wndUp.SetStdImage(UI_STD_IMAGE_ARROW_UP);
    m_wndDown.SetStdImage(UI_STD_IMAGE_ARROW_DOWN);
    FillCategoryBox();
    if (m_wndCategoryCombo.GetSafeHwnd() != nullptr && m_wndCategoryCombo.GetCount() > 0)
    {
        // The member is set and pushed to the box first, because OnCategoryChosen reads it back
        // from there. Selecting in code sends no notice, so the handler is called directly.
        m_nCategory = 0;
        UpdateData(FALSE);
        OnCategoryChosen();
    }
    if (m_pRibbonBar != nullptr && m_wndQATList.GetSafeHwnd() != nullptr)
    {
        CList<UINT, UINT> commands;
        m_pRibbonBar->GetQuickAccessCommands(commands);
        m_wndQATList.FillFromIDs(commands, FALSE);
    }
    UpdateButtons();
    return TRUE;
}

// A negative line means that the box refused the text; no item data is set then. Taking a CObject
// pointer fixes the type whose address is stored, which OnCategoryChosen relies on when casting
// back.
int CVQRibbonCustomizePage::AddCategoryLine(LPCSTR text, CObject* category)
{
    const int line = m_wndCategoryCombo.AddString(text);
    if (line >= 0)
        m_wndCategoryCombo.SetItemData(line, reinterpret_cast<DWORD_PTR>(category));
    return line;
}

void CVQRibbonCustomizePage::FillCategoryBox()
{
    if (m_wndCategoryCombo.GetSafeHwnd() == nullptr || m_pRibbonBar == nullptr)
        return;
    m_wndCategoryCombo.ResetContent();
    for (POSITION position = m_lstCustomCategories.GetHeadPosition(); position != nullptr;)
    {
        CBCGPRibbonCustomCategory* category = m_lstCustomCategories.GetNext(position);
        AddCategoryLine(category->m_strName, category);
    }
    if (m_wndCategoryCombo.GetCount() > 0)
        AddCategoryLine(kSeparatorLine, nullptr);
    if (CBCGPRibbonCategory* main = m_pRibbonBar->GetMainCategory())
    {
        AddCategoryLine(main->GetName(), main);
        AddCategoryLine(kSeparatorLine, nullptr);
    }
    // Two passes keep the context categories together at the end: the first only notes that there
    // are some, the second lists them.
    BOOL hasContext = FALSE;
    for (int index = 0; index < m_pRibbonBar->GetCategoryCount(); ++index)
    {
        CBCGPRibbonCategory* category = m_pRibbonBar->GetCategory(index);
        if (category->GetContextID() == 0)
            AddCategoryLine(category->GetName(), category);
        else
            hasContext = TRUE;
    }
    if (!hasContext)
        return;
    AddCategoryLine(kSeparatorLine, nullptr);
    for (int index = 0; index < m_pRibbonBar->GetCategoryCount(); ++index)
    {
        CBCGPRibbonCategory* category = m_pRibbonBar->GetCategory(index);
        if (category->GetContextID() == 0)
            continue;
        CString contextName;
        CString line = category->GetName();
        // A context without a name leaves the category's bare name as the line.
        if (m_pRibbonBar->GetContextName(category->GetContextID(), contextName))
            line = contextName + " | " + category->GetName();
        AddCategoryLine(line, category);
    }
}

void CVQRibbonCustomizePage::OnCategoryChosen()
{
    UpdateData(TRUE);
    if (m_nCategory < 0)
        return;
    auto* chosen = reinterpret_cast<CObject*>(m_wndCategoryCombo.GetItemData(m_nCategory));
    if (chosen == nullptr)
    {
        // A separator line: the choice moves on to the line after it, the list stays.
        if (m_nCategory >= m_wndCategoryCombo.GetCount() - 1)
            return;
        ++m_nCategory;
        UpdateData(FALSE);
        return;
    }
    // The run-time type tells the two kinds apart: a custom category brings a list of ids, a
    // ribbon category is walked itself.
    if (auto* custom = dynamic_cast<CBCGPRibbonCustomCategory*>(chosen))
        m_wndCommandsList.FillFromIds(custom->m_lstIDs);
    else if (auto* category = dynamic_cast<CBCGPRibbonCategory*>(chosen))
        m_wndCommandsList.FillFromCategory(category);
    UpdateAddButton();
}

void CVQRibbonCustomizePage::UpdateAddButton()
{
    if (m_wndAdd.GetSafeHwnd() == nullptr)
        return;
    CBCGPBaseRibbonElement* command =
        m_wndCommandsList.GetSafeHwnd() != nullptr ? m_wndCommandsList.GetSelectedCommand() : nullptr;
    // A command may be in the quick-access list once, so Add is off when its id is already there;
    // separators and elements with id 0 may be repeated.
    const BOOL enable = command != nullptr && (command->GetID() == 0 || command->IsSeparator() ||
                                               m_wndQATList.GetCommandIndex(command->GetID()) < 0);
    m_wndAdd.EnableWindow(enable);
}

void CVQRibbonCustomizePage::UpdateButtons()
{
    if (m_wndQATList.GetSafeHwnd() == nullptr)
        return;
    const int selected = m_wndQATList.GetCurSel();
    const int count = m_wndQATList.GetCount();
    // With three entries and the last selected, index 2, Up is on and Down is off; with no
    // selection, -1, Up, Down and Remove are all off.
    if (m_wndUp.GetSafeHwnd() != nullptr)
        m_wndUp.EnableWindow(selected > 0);
    if (m_wndDown.GetSafeHwnd() != nullptr)
        m_wndDown.EnableWindow(selected >= 0 && selected < count - 1);
    if (m_wndRemove.GetSafeHwnd() != nullptr)
        m_wndRemove.EnableWindow(selected >= 0);
    UpdateAddButton();
}

void CVQRibbonCustomizePage::OnAdd()
{
    CBCGPBaseRibbonElement* command =
        m_wndCommandsList.GetSafeHwnd() != nullptr ? m_wndCommandsList.GetSelectedCommand() : nullptr;
    if (command == nullptr)
        return;
    // A separator cannot be the first entry of an empty list; the beep reports the refusal.
    if (command->IsSeparator() && m_wndQATList.GetCount() == 0)
    {
        ::MessageBeep(static_cast<UINT>(-1));
        return;
    }
    if (!m_wndQATList.AddCommand(command, TRUE, FALSE))
        return;
    // The selection steps to the next command, so pressing Add repeatedly takes successive lines;
    // on the last line it stays.
    const int line = m_wndCommandsList.GetCurSel();
    if (line < m_wndCommandsList.GetCount() - 1)
        m_wndCommandsList.SetCurSel(line + 1);
    UpdateButtons();
}

void CVQRibbonCustomizePage::OnRemove()
{
    const int selected = m_wndQATList.GetSafeHwnd() != nullptr ? m_wndQATList.GetCurSel() : -1;
    if (selected < 0)
        return;
    m_wndQATList.DeleteString(selected);
    const int count = m_wndQATList.GetCount();
    // The entry that moved into the gap is selected, or the new last one: of three entries,
    // removing index 0 selects 0, removing index 2 selects 1.
    if (count > 0)
        m_wndQATList.SetCurSel(selected < count ? selected : count - 1);
    UpdateButtons();
}

void CVQRibbonCustomizePage::MoveSelection(int step)
{
    const int selected = m_wndQATList.GetSafeHwnd() != nullptr ? m_wndQATList.GetCurSel() : -1;
    const int target = selected + step;
    // Both indexes are tested because no selection, -1, with a step of 1 gives target 0, which
    // looks valid.
    if (selected < 0 || target < 0 || target >= m_wndQATList.GetCount())
        return;
    // Text and data are read first, since deleting the line discards them. The target needs no
    // correction after the deletion: in A, B, C, moving B down leaves A, C, and inserting at 2
    // gives A, C, B.
    CString text;
    m_wndQATList.GetText(selected, text);
    const DWORD_PTR data = m_wndQATList.GetItemData(selected);
    m_wndQATList.DeleteString(selected);
    const int line = m_wndQATList.InsertString(target, text);
    m_wndQATList.SetItemData(line, data);
    m_wndQATList.SetCurSel(line);
    UpdateButtons();
}

void CVQRibbonCustomizePage::OnMoveUp()
{
    MoveSelection(-1);
}

void CVQRibbonCustomizePage::OnMoveDown()
{
    MoveSelection(1);
}

void CVQRibbonCustomizePage::OnQuickAccessSelection()
{
    // A new selection here affects Up, Down and Remove as well, whereas one in the command list
    // affects only Add.
    UpdateButtons();
}

void CVQRibbonCustomizePage::OnCommandSelection()
{
    UpdateAddButton();
}

void CVQRibbonCustomizePage::OnKeyboard()
{
    // The page is the dialog's parent, so it stays disabled until DoModal returns.
    CBCGPRibbonKeyboardCustomizeDlg dialog(m_pRibbonBar, this);
    dialog.DoModal();
}
