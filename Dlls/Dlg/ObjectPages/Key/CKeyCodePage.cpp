/*
 * Draws a grid of owner-drawn key buttons and turns a click on one into a key code and label in
 * the request record. A derived page translates between control ids and key indices, while drawing
 * takes the control id itself as the index. The key code registry is shared and has a current
 * kind, so PrepareKeys, ClickKey and OnDrawItem each set the record's kind before relying on it.
 * m_currentIndex links the steps: a click sets it, drawing shows that key pushed and painting
 * returns the focus to it.
 */
#include "ObjectPages/Key/CKeyCodePage.h"

#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/FontManager/PanelFontInfo.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "ObjectPages/Key/KeyCodeConverterRegistry.h"
#include "ObjectPages/Key/KeyValueTable.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "SlotTable.h"
#include "Frame/SeriesRequests.h"

namespace
{
// The font request's number that asks for the panel font of a font kind.
constexpr int32_t kKindFontRequest = 2;
// Word keys centre their label, the others start it a little right of the edge.
constexpr UINT kWordLabelFormat = DT_CENTER | DT_VCENTER | DT_NOPREFIX; // 2053
constexpr int kLabelIndent = 8;
constexpr int kFocusInset = 4;

// The font manager fills the request's logical font, and its width is then overridden. The caller
// owns the returned handle and must delete it; it is null when creation fails.
HFONT KindFont(int fontKind)
{
    PanelFontInfo request;
    request.m_FontNumber = kKindFontRequest;
    request.m_CharsetNumber = static_cast<uint8_t>(fontKind);
    SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_CHARSET_FONT, 0, reinterpret_cast<LPARAM>(&request));
    request.m_LogFont.lfWidth = 6;
    return ::CreateFontIndirectA(&request.m_LogFont);
}

CString LabelOfKey(int keyIndex)
{
    CString text;
    SendToSlot(SLOT_STRING_RESOURCES, WM_STR_GET_MESSAGE_TEXT, static_cast<WPARAM>(KeyValueTable::LabelTextOf(keyIndex)),
               reinterpret_cast<LPARAM>(&text));
    return text;
}
} // namespace

BEGIN_MESSAGE_MAP(CKeyCodePage, CBaseDlg)
    ON_WM_PAINT()
    ON_WM_DRAWITEM()
END_MESSAGE_MAP()

CKeyCodePage::CKeyCodePage(UINT templateId, KeyButtonRecord* record, CDialog* host)
    : CBaseDlg(templateId, host), m_record(record), m_host(host)
{
}

CKeyCodePage::~CKeyCodePage()
{
    if (m_font != nullptr)
        ::DeleteObject(m_font);
}

void CKeyCodePage::PrepareKeys()
{
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    KeyCodeConverterRegistry::Library().SetKind(m_record->m_TextKind);
    // PrepareKeys may run again for another font kind, so the earlier font is deleted before its
    // handle is overwritten.
    if (m_font != nullptr)
        ::DeleteObject(m_font);
    m_font = KindFont(m_record->m_TextKind);
}

bool CKeyCodePage::ProtocolIs(const char* const* names, int count)
{
    ProjectSettings settings;
    SendToProjectManager(WM_PM_GET_PROJECT_SETTINGS, 0, reinterpret_cast<LPARAM>(&settings));
    for (int i = 0; i < count; ++i)
        if (settings.m_ProtocolName == names[i])
            return true;
    return false;
}

void CKeyCodePage::ClickKey(int control)
{
    const int keyIndex = KeyIndexOfControl(control);
    // Index 0 means the control is no key: record, current key and dialog stay as they are.
    if (keyIndex == 0)
        return;
    m_currentIndex = keyIndex;
    KeyCodeConverterRegistry& keys = KeyCodeConverterRegistry::Library();
    keys.SetKind(m_record->m_TextKind);
    m_record->m_KeyCode = static_cast<int32_t>(keys.KeyCodeOfIndex(keyIndex));
    // The label is formatted from the code just stored, so the two fields describe the same key.
    m_record->m_KeyText = keys.FormatKeyCode(static_cast<uint32_t>(m_record->m_KeyCode));
    EndWithChosenKey();
}

void CKeyCodePage::EndWithChosenKey()
{
    if (m_host != nullptr)
        m_host->EndDialog(IDOK);
}

// The page paints nothing itself, but without the validation Windows would keep sending WM_PAINT.
// An index of -1 stands for no current key, and the focus then stays where it is.
void CKeyCodePage::OnPaint()
{
    ::ValidateRect(m_hWnd, nullptr);
    if (m_currentIndex != -1)
        if (HWND current = ::GetDlgItem(m_hWnd, ControlOfKeyIndex(m_currentIndex)))
            ::SetFocus(current);
}

void CKeyCodePage::OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    KeyCodeConverterRegistry::Library().SetKind(m_record->m_TextKind);
    if (nIDCtl < KeyValueTable::kFirstCharacterIndex || nIDCtl > KeyValueTable::kLastKeyIndex)
    {
        CBaseDlg::OnDrawItem(nIDCtl, lpDrawItemStruct);
        return;
    }
    DrawKey(*lpDrawItemStruct);
}

void CKeyCodePage::DrawKey(const DRAWITEMSTRUCT& item)
{
    const int keyIndex = static_cast<int>(item.CtlID);
    RECT rect = item.rcItem;
    const UINT pushed = keyIndex == m_currentIndex ? DFCS_BUTTONPUSH | DFCS_PUSHED : DFCS_BUTTONPUSH;
    ::DrawFrameControl(item.hDC, &rect, DFC_BUTTON, pushed);
    CString label = LabelOfKey(keyIndex);
    // Disabling comes before the text colour is chosen, so an unavailable key is grey in this same
    // pass.
    if (KeyCodeConverterRegistry::Library().IsUnavailableKeyText(label))
        ::EnableWindow(item.hwndItem, FALSE);
    // Restoring the saved state also brings the old font back, so m_font is not left selected when
    // it is later deleted.
    const int saved = ::SaveDC(item.hDC);
    ::SetBkMode(item.hDC, TRANSPARENT);
    ::SetTextColor(item.hDC, ::GetSysColor(::IsWindowEnabled(item.hwndItem) ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    // A button 32 pixels high starts its label 8 pixels below the top.
    const int quarter = (rect.bottom - rect.top) / 4;
    if (KeyValueTable::IsWordKeyIndex(keyIndex))
    {
        RECT textRect = rect;
        textRect.top += quarter;
        ::DrawTextA(item.hDC, label, label.GetLength(), &textRect, kWordLabelFormat);
    }
    else
    {
        if (m_font != nullptr)
            ::SelectObject(item.hDC, m_font);
        ::TextOutA(item.hDC, rect.left + kLabelIndent, rect.top + quarter, label, label.GetLength());
    }
    ::RestoreDC(item.hDC, saved);
    if ((item.itemState & ODS_FOCUS) != 0)
    {
        RECT focus = rect;
        ::InflateRect(&focus, -kFocusInset, -kFocusInset);
        ::DrawFocusRect(item.hDC, &focus);
    }
}
