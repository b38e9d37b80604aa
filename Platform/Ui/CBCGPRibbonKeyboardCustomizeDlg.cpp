/*
 * Fills its boxes as a chain: the category gives the commands, the command gives its keys, and the
 * chosen key line and the new-key box decide which buttons are enabled. Each step calls the next
 * one itself, because a selection set by message sends no notification. List lines carry plain
 * pointers to the ribbon's categories and elements, which must therefore stay alive while the
 * dialog is open. Assigning and removing change the bar's shortcut table, have the bar apply it,
 * and then read the key list anew from that table.
 */
#include "CBCGPRibbonKeyboardCustomizeDlg.h"

#include <commctrl.h>

#include "CBCGPBaseRibbonElement.h"
#include "CBCGPRibbonBar.h"
#include "CBCGPRibbonCategory.h"
#include "CFrameWnd.h"
#include "UiResourceIds.h"
#include "UiResources.h"

IMPLEMENT_DYNAMIC(CBCGPRibbonKeyboardCustomizeDlg, CDialog)

// clang-format off
BEGIN_MESSAGE_MAP(CBCGPRibbonKeyboardCustomizeDlg, CDialog)
    VQ_MSG_ENTRY(WM_COMMAND, CBN_SELCHANGE, IDC_UI_KEY_CATEGORY, IDC_UI_KEY_CATEGORY, AfxSig_cmd,
                 void (CCmdTarget::*)(), OnCategoryChosen)
    VQ_MSG_ENTRY(WM_COMMAND, LBN_SELCHANGE, IDC_UI_KEY_COMMANDS, IDC_UI_KEY_COMMANDS, AfxSig_cmd,
                 void (CCmdTarget::*)(), OnCommandChosen)
    VQ_MSG_ENTRY(WM_COMMAND, LBN_SELCHANGE, IDC_UI_KEY_CURRENT, IDC_UI_KEY_CURRENT, AfxSig_cmd,
                 void (CCmdTarget::*)(), UpdateButtons)
    VQ_MSG_ENTRY(WM_COMMAND, EN_CHANGE, IDC_UI_KEY_NEW, IDC_UI_KEY_NEW, AfxSig_cmd,
                 void (CCmdTarget::*)(), UpdateButtons)
    ON_COMMAND(IDC_UI_KEY_ASSIGN, OnAssign)
    ON_COMMAND(IDC_UI_KEY_REMOVE, OnRemove)
END_MESSAGE_MAP()
// clang-format on

CBCGPRibbonKeyboardCustomizeDlg::CBCGPRibbonKeyboardCustomizeDlg(CBCGPRibbonBar* ribbonBar, CWnd* parent)
    : CDialog(IDD_UI_RIBBON_KEYBOARD, parent), m_pRibbonBar(ribbonBar)
{
}

INT_PTR CBCGPRibbonKeyboardCustomizeDlg::DoModal()
{
    // Set before the base class runs the dialog, so that the template is looked up in the kit's
    // resource module.
    SetTemplateInstance(UiGetResourceHandle());
    return CDialog::DoModal();
}

BOOL CBCGPRibbonKeyboardCustomizeDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (m_pRibbonBar != nullptr)
    {
        // The table is started before the lists are filled, since filling them already asks it for
        // the first command's keys. Without a frame it starts from null.
        CFrameWnd* frame = m_pRibbonBar->GetOwnerFrame();
        m_pRibbonBar->GetKeyboardShortcuts().StartFrom(frame != nullptr ? frame->GetAcceleratorTable() : nullptr);
    }
    HWND box = ::GetDlgItem(m_hWnd, IDC_UI_KEY_CATEGORY);
    if (m_pRibbonBar == nullptr || box == nullptr)
        return TRUE;
    auto addCategory = [box](CBCGPRibbonCategory* category)
    {
        if (category == nullptr)
            return;
        // The returned line is where the text landed, which in a sorted box need not be the end,
        // so the pointer is attached to that very line.
        int line = static_cast<int>(
            ::SendMessageA(box, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(category->GetName())));
        ::SendMessageA(box, CB_SETITEMDATA, line, reinterpret_cast<LPARAM>(category));
    };
    // The main category may be null and then gets no line.
    addCategory(m_pRibbonBar->GetMainCategory());
    for (int index = 0; index < m_pRibbonBar->GetCategoryCount(); ++index)
        addCategory(m_pRibbonBar->GetCategory(index));
    ::SendMessageA(box, CB_SETCURSEL, 0, 0);
    FillCommands();
    return TRUE;
}

void CBCGPRibbonKeyboardCustomizeDlg::OnCategoryChosen()
{
    FillCommands();
}

void CBCGPRibbonKeyboardCustomizeDlg::FillCommands()
{
    HWND box = ::GetDlgItem(m_hWnd, IDC_UI_KEY_CATEGORY);
    HWND list = ::GetDlgItem(m_hWnd, IDC_UI_KEY_COMMANDS);
    if (box == nullptr || list == nullptr)
        return;
    ::SendMessageA(list, LB_RESETCONTENT, 0, 0);
    LRESULT line = ::SendMessageA(box, CB_GETCURSEL, 0, 0);
    // Without a selection the line is CB_ERR, which is negative: the command list then stays
    // empty, and OnCommandChosen below still clears the description and the keys.
    auto* category =
        line < 0 ? nullptr
                 : reinterpret_cast<CBCGPRibbonCategory*>(::SendMessageA(box, CB_GETITEMDATA, line, 0));
    if (category != nullptr)
    {
        CList<UINT, UINT> ids;
        category->GetItemIDsList(ids, FALSE);
        for (POSITION position = ids.GetHeadPosition(); position != nullptr;)
        {
            // An ID for which the category finds no element, or only a separator, gets no line.
            CBCGPBaseRibbonElement* element = category->FindByID(ids.GetNext(position), FALSE);
            if (element == nullptr || element->IsSeparator())
                continue;
            // A command without a text is listed by its tooltip. Ampersands are removed because a
            // list box would show them: &Open is listed as Open.
            CString text = *element->GetText() != '\0' ? element->GetText() : element->GetToolTipText();
            text.Remove('&');
            int added = static_cast<int>(
                ::SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCSTR>(text))));
            ::SendMessageA(list, LB_SETITEMDATA, added, reinterpret_cast<LPARAM>(element));
        }
    }
    ::SendMessageA(list, LB_SETCURSEL, 0, 0);
    OnCommandChosen();
}

// Reads the element pointer that FillCommands stored with the selected line. A missing list and a
// list without a selection both give a negative line and so null, which callers must check.
CBCGPBaseRibbonElement* CBCGPRibbonKeyboardCustomizeDlg::ChosenCommand() const
{
    HWND list = ::GetDlgItem(m_hWnd, IDC_UI_KEY_COMMANDS);
    LRESULT line = list != nullptr ? ::SendMessageA(list, LB_GETCURSEL, 0, 0) : LB_ERR;
    return line < 0 ? nullptr
                    : reinterpret_cast<CBCGPBaseRibbonElement*>(::SendMessageA(list, LB_GETITEMDATA, line, 0));
}

// Rebuilds the key list from the shortcut table instead of editing its lines, so it also serves as
// the refresh after a key was assigned or removed.
void CBCGPRibbonKeyboardCustomizeDlg::OnCommandChosen()
{
    HWND keys = ::GetDlgItem(m_hWnd, IDC_UI_KEY_CURRENT);
    if (keys == nullptr)
        return;
    ::SendMessageA(keys, LB_RESETCONTENT, 0, 0);
    CBCGPBaseRibbonElement* element = ChosenCommand();
    ::SetDlgItemTextA(m_hWnd, IDC_UI_KEY_DESCRIPTION, element != nullptr ? element->GetDescription() : "");
    std::vector<ACCEL> found;
    if (element != nullptr && m_pRibbonBar != nullptr)
        found = m_pRibbonBar->GetKeyboardShortcuts().KeysOf(static_cast<WORD>(element->GetID()));
    for (const ACCEL& key : found)
    {
        CString text = CBCGPKeyboardShortcuts::KeyText(key);
        ::SendMessageA(keys, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCSTR>(text)));
    }
    // A command without keys gets one line of text saying so. That line can be selected like a
    // key, which is why UpdateButtons also asks the table.
    if (element != nullptr && found.empty())
        ::SendMessageA(keys, LB_ADDSTRING, 0,
                       reinterpret_cast<LPARAM>(static_cast<LPCSTR>(UiLoadText(IDS_UI_NO_KEYS))));
    UpdateButtons();
}

void CBCGPRibbonKeyboardCustomizeDlg::UpdateButtons()
{
    CBCGPBaseRibbonElement* element = ChosenCommand();
    // Looks at the table and not at the list: with only the no-keys line selected, keyLine is 0,
    // yet there is nothing to remove.
    const bool hasKeys = element != nullptr && m_pRibbonBar != nullptr &&
                         !m_pRibbonBar->GetKeyboardShortcuts().KeysOf(static_cast<WORD>(element->GetID())).empty();
    // The low byte is the virtual key and the high byte the modifiers. While only Ctrl is held the
    // low byte is 0, so the assign button stays disabled.
    const LRESULT newKey = ::SendDlgItemMessageA(m_hWnd, IDC_UI_KEY_NEW, HKM_GETHOTKEY, 0, 0);
    const LRESULT keyLine = ::SendDlgItemMessageA(m_hWnd, IDC_UI_KEY_CURRENT, LB_GETCURSEL, 0, 0);
    ::EnableWindow(::GetDlgItem(m_hWnd, IDC_UI_KEY_ASSIGN), element != nullptr && LOBYTE(LOWORD(newKey)) != 0);
    ::EnableWindow(::GetDlgItem(m_hWnd, IDC_UI_KEY_REMOVE), hasKeys && keyLine >= 0);
}

void CBCGPRibbonKeyboardCustomizeDlg::OnAssign()
{
    CBCGPBaseRibbonElement* element = ChosenCommand();
    const WORD hotKey = LOWORD(::SendDlgItemMessageA(m_hWnd, IDC_UI_KEY_NEW, HKM_GETHOTKEY, 0, 0));
    if (element == nullptr || m_pRibbonBar == nullptr)
        return;
    const BYTE hotKeyFlags = HIBYTE(hotKey);
    // The hot-key control and accelerator tables use different bits for the same modifiers, so
    // each is translated. Ctrl+Shift+S arrives as 0x0353: the high byte 3 becomes FSHIFT |
    // FCONTROL, 0x0C, and the low byte 0x53 is the key.
    const BYTE modifiers = static_cast<BYTE>(((hotKeyFlags & HOTKEYF_SHIFT) != 0 ? FSHIFT : 0) |
                                             ((hotKeyFlags & HOTKEYF_CONTROL) != 0 ? FCONTROL : 0) |
                                             ((hotKeyFlags & HOTKEYF_ALT) != 0 ? FALT : 0));
    // When the table refuses the key, the typed key and the lists stay as they are and nothing is
    // applied.
    if (!m_pRibbonBar->GetKeyboardShortcuts().Assign(modifiers, LOBYTE(hotKey),
                                                     static_cast<WORD>(element->GetID())))
        return;
    m_pRibbonBar->ApplyKeyboardShortcuts();
    ::SendDlgItemMessageA(m_hWnd, IDC_UI_KEY_NEW, HKM_SETHOTKEY, 0, 0);
    // Runs after the new-key box was emptied, so that UpdateButtons, called at its end, finds no
    // key there and disables the assign button.
    OnCommandChosen();
}

void CBCGPRibbonKeyboardCustomizeDlg::OnRemove()
{
    CBCGPBaseRibbonElement* element = ChosenCommand();
    const LRESULT keyLine = ::SendDlgItemMessageA(m_hWnd, IDC_UI_KEY_CURRENT, LB_GETCURSEL, 0, 0);
    // The list line is passed as the index among the command's keys, so the list must keep the
    // order in which KeysOf returned them.
    if (element == nullptr || m_pRibbonBar == nullptr || keyLine < 0 ||
        !m_pRibbonBar->GetKeyboardShortcuts().Remove(static_cast<WORD>(element->GetID()), static_cast<int>(keyLine)))
        return;
    m_pRibbonBar->ApplyKeyboardShortcuts();
    OnCommandChosen();
}
