#include "Scripts/CScriptFormatOptionsDialog.h"

#include <commctrl.h>
#include <commdlg.h>

#include <cstdlib>

#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ResourceLibrary/SevaCommandPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "Frame/CBaseDlg.h"
#include "Choosers/FontFaceChoice.h"
#include "Frame/HelpRequest.h"
#include "MessageBox.h"
#include "Module.h"
#include "Records/Scripts/ScriptEditorSettings.h"

namespace
{
constexpr int kTabLength = 2;
constexpr int kColourButtons[] = {IDC_FORMAT_COMMENT_COLOUR, IDC_FORMAT_KEYWORD_COLOUR, IDC_FORMAT_ADDRESS_COLOUR};

// A swatch entry of a plain colour.
TextItemRecord EntryOf(COLORREF colour)
{
    TextItemRecord entry;
    entry.m_ColourValue = colour;
    return entry;
}

// The field's whole number; anything else reads as 0, which the range check refuses.
long TabOf(HWND dialog)
{
    char text[16] = {};
    ::GetDlgItemTextA(dialog, IDC_FORMAT_TAB_SIZE, text, sizeof text);
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    return text[0] == '\0' || *end != '\0' ? 0 : value;
}
} // namespace

CScriptFormatOptionsDialog::CScriptFormatOptionsDialog(ScriptEditorSettings* record, DWORD flags, HDC,
                                                       CWnd* pParentWnd)
    : CFontDialog(record != nullptr ? &record->m_EditorFont : nullptr, flags, pParentWnd), m_record(record)
{
    m_cf.hInstance = AfxGetResourceHandle();
    m_cf.lpTemplateName = MAKEINTRESOURCEA(IDD_SEVA_SCRIPT_FORMAT_OPTIONS);
}

CScriptFormatOptionsDialog::~CScriptFormatOptionsDialog() = default;

BOOL CScriptFormatOptionsDialog::OnInitDialog()
{
    CFontDialog::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    if (m_record == nullptr)
        return FALSE;
    SelectFaceName(m_hWnd, m_record->m_EditorFont.lfFaceName);
    if (HWND style = ::GetDlgItem(m_hWnd, IDC_FORMAT_STYLE))
        ::ShowWindow(style, SW_HIDE);
    ::SetDlgItemInt(m_hWnd, IDC_FORMAT_TAB_SIZE, static_cast<UINT>(m_record->m_TabWidth), TRUE);
    ::SendDlgItemMessageA(m_hWnd, IDC_FORMAT_TAB_SIZE, EM_LIMITTEXT, kTabLength, 0);
    const COLORREF colours[] = {m_record->m_CommentColour, m_record->m_KeywordColour, m_record->m_BracketColour};
    for (int i = 0; i < 3; ++i)
    {
        const TextItemRecord entry = EntryOf(colours[i]);
        m_buttons[i] = std::make_unique<CColorButton>(&entry, 0);
        m_buttons[i]->SubclassWindow(::GetDlgItem(m_hWnd, kColourButtons[i]));
    }
    return FALSE;
}

void CScriptFormatOptionsDialog::ChooseColour(CColorButton& button, COLORREF& colour)
{
    static COLORREF s_custom[16] = {};
    CHOOSECOLORA choice = {};
    choice.lStructSize = sizeof choice;
    choice.hwndOwner = m_hWnd;
    choice.rgbResult = colour;
    choice.lpCustColors = s_custom;
    choice.Flags = CC_FULLOPEN | CC_RGBINIT;
    if (!::ChooseColorA(&choice))
        return;
    colour = choice.rgbResult;
    button.SetColor(colour, TRUE);
}

BOOL CScriptFormatOptionsDialog::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == CBaseDlg::ID_DEFAULT_HELP)
    {
        ShowHelpForWindow(m_hWnd);
        return TRUE;
    }
    if (m_record != nullptr && HIWORD(wParam) == BN_CLICKED)
    {
        COLORREF* members[] = {&m_record->m_CommentColour, &m_record->m_KeywordColour, &m_record->m_BracketColour};
        for (int i = 0; i < 3; ++i)
            if (LOWORD(wParam) == kColourButtons[i] && m_buttons[i] != nullptr)
            {
                ChooseColour(*m_buttons[i], *members[i]);
                return TRUE;
            }
    }
    return CFontDialog::OnCommand(wParam, lParam);
}

// The spin keeps the tab size within 1 to 20, compared unsigned; its own move is suppressed.
BOOL CScriptFormatOptionsDialog::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header == nullptr || header->idFrom != IDC_FORMAT_TAB_SPIN || header->code != UDN_DELTAPOS)
        return CFontDialog::OnNotify(wParam, lParam, pResult);
    long value = TabOf(m_hWnd) - reinterpret_cast<const NMUPDOWN*>(lParam)->iDelta;
    if (static_cast<unsigned long>(value) > static_cast<unsigned long>(kHighestTab))
        value = kHighestTab;
    if (value == 0)
        value = kLowestTab;
    ::SetDlgItemInt(m_hWnd, IDC_FORMAT_TAB_SIZE, static_cast<UINT>(value), TRUE);
    if (pResult != nullptr)
        *pResult = 1;
    return TRUE;
}

void CScriptFormatOptionsDialog::OnOK()
{
    const long tab = TabOf(m_hWnd);
    if (tab < kLowestTab || tab > kHighestTab)
    {
        AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_TAB_SIZE_RANGE), nullptr, MB_OK | MB_ICONSTOP, 0);
        HWND edit = ::GetDlgItem(m_hWnd, IDC_FORMAT_TAB_SIZE);
        ::SetFocus(edit);
        ::SendMessageA(edit, EM_SETSEL, 0, -1);
        return;
    }
    if (m_record != nullptr)
        m_record->m_TabWidth = static_cast<int32_t>(tab);
    CFontDialog::OnOK();
}

INT_PTR CScriptFormatOptionsDialog::DoModal()
{
    const INT_PTR result = CFontDialog::DoModal();
    if (result == IDOK && m_record != nullptr)
        GetCurrentFont(&m_record->m_EditorFont);
    return result;
}
