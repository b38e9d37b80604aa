#include "CBCGPRibbonKeyboardCustomizeDlg.h"

#include "CBCGPBaseRibbonElement.h"
#include "CBCGPRibbonBar.h"
#include "CBCGPRibbonCategory.h"
#include "UiResourceIds.h"
#include "UiResources.h"

IMPLEMENT_DYNAMIC(CBCGPRibbonKeyboardCustomizeDlg, CDialog)

// clang-format off
BEGIN_MESSAGE_MAP(CBCGPRibbonKeyboardCustomizeDlg, CDialog)
    VQ_MSG_ENTRY(WM_COMMAND, CBN_SELCHANGE, IDC_UI_KEY_CATEGORY, IDC_UI_KEY_CATEGORY, AfxSig_cmd,
                 void (CCmdTarget::*)(), OnCategoryChosen)
    VQ_MSG_ENTRY(WM_COMMAND, LBN_SELCHANGE, IDC_UI_KEY_COMMANDS, IDC_UI_KEY_COMMANDS, AfxSig_cmd,
                 void (CCmdTarget::*)(), OnCommandChosen)
END_MESSAGE_MAP()
// clang-format on

namespace
{
CString KeyText(const ACCEL& accel)
{
    CString text;
    if ((accel.fVirt & FCONTROL) != 0)
        text += "Ctrl+";
    if ((accel.fVirt & FALT) != 0)
        text += "Alt+";
    if ((accel.fVirt & FSHIFT) != 0)
        text += "Shift+";
    if ((accel.fVirt & FVIRTKEY) == 0)
        return text + CString(static_cast<char>(accel.key), 1);
    char name[64] = "";
    UINT scan = ::MapVirtualKeyA(accel.key, 0 /* MAPVK_VK_TO_VSC */);
    if (::GetKeyNameTextA(static_cast<LONG>(scan << 16), name, sizeof name) <= 0)
        snprintf(name, sizeof name, "#%u", accel.key);
    return text + name;
}
} // namespace

CBCGPRibbonKeyboardCustomizeDlg::CBCGPRibbonKeyboardCustomizeDlg(CBCGPRibbonBar* ribbonBar, CWnd* parent)
    : CDialog(IDD_UI_RIBBON_KEYBOARD, parent), m_pRibbonBar(ribbonBar)
{
}

std::vector<CString> CBCGPRibbonKeyboardCustomizeDlg::KeysOf(HACCEL table, UINT command)
{
    std::vector<CString> keys;
    const int count = table != nullptr ? ::CopyAcceleratorTableA(table, nullptr, 0) : 0;
    if (count <= 0)
        return keys;
    std::vector<ACCEL> entries(static_cast<size_t>(count));
    ::CopyAcceleratorTableA(table, entries.data(), count);
    for (const ACCEL& entry : entries)
        if (entry.cmd == command)
            keys.push_back(KeyText(entry));
    return keys;
}

INT_PTR CBCGPRibbonKeyboardCustomizeDlg::DoModal()
{
    SetTemplateInstance(UiGetResourceHandle());
    return CDialog::DoModal();
}

BOOL CBCGPRibbonKeyboardCustomizeDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    HWND box = ::GetDlgItem(m_hWnd, IDC_UI_KEY_CATEGORY);
    if (m_pRibbonBar == nullptr || box == nullptr)
        return TRUE;
    auto addCategory = [box](CBCGPRibbonCategory* category)
    {
        if (category == nullptr)
            return;
        int line = static_cast<int>(
            ::SendMessageA(box, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(category->GetName())));
        ::SendMessageA(box, CB_SETITEMDATA, line, reinterpret_cast<LPARAM>(category));
    };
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
    auto* category =
        line < 0 ? nullptr
                 : reinterpret_cast<CBCGPRibbonCategory*>(::SendMessageA(box, CB_GETITEMDATA, line, 0));
    if (category != nullptr)
    {
        CList<UINT, UINT> ids;
        category->GetItemIDsList(ids, FALSE);
        for (POSITION position = ids.GetHeadPosition(); position != nullptr;)
        {
            CBCGPBaseRibbonElement* element = category->FindByID(ids.GetNext(position), FALSE);
            if (element == nullptr || element->IsSeparator())
                continue;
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

void CBCGPRibbonKeyboardCustomizeDlg::OnCommandChosen()
{
    HWND list = ::GetDlgItem(m_hWnd, IDC_UI_KEY_COMMANDS);
    HWND keys = ::GetDlgItem(m_hWnd, IDC_UI_KEY_CURRENT);
    if (list == nullptr || keys == nullptr)
        return;
    ::SendMessageA(keys, LB_RESETCONTENT, 0, 0);
    LRESULT line = ::SendMessageA(list, LB_GETCURSEL, 0, 0);
    auto* element =
        line < 0 ? nullptr
                 : reinterpret_cast<CBCGPBaseRibbonElement*>(::SendMessageA(list, LB_GETITEMDATA, line, 0));
    ::SetDlgItemTextA(m_hWnd, IDC_UI_KEY_DESCRIPTION, element != nullptr ? element->GetDescription() : "");
    if (element == nullptr)
        return;
    std::vector<CString> found = KeysOf(m_accelerators, element->GetID());
    if (found.empty())
        found.push_back(UiLoadText(IDS_UI_NO_KEYS));
    for (const CString& key : found)
        ::SendMessageA(keys, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCSTR>(key)));
}
