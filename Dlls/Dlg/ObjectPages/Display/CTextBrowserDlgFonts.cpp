// The font side of the message text browser: the panel font list with its "Windows" entry, the
// current and the default Windows font, the text box's font and the Windows font's details.
#include "ObjectPages/Display/CTextBrowserDlg.h"

#include <algorithm>
#include <mbstring.h>

#include <cstdlib>
#include <cstring>

#include "CStringArray.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/FontManager/PanelFontRequest.h"
#include "Contracts/ResourceLibrary/SevaTextBrowserIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/Display/MessageFontTexts.h"
#include "Records/Messages/LabelTable.h"
#include "Records/Fonts/CFontEntryList.h"
#include "Records/Messages/MessageImportRow.h"
#include "Records/ScreenObjects/FontRecord.h"
#include "Records/ScreenObjects/WindowsFontEntry.h"
#include "SlotTable.h"

namespace
{
// the font manager's own-text list, of which the browser leaves out the entries 9 to 12
constexpr WPARAM kOwnTextNames = 2;
constexpr int kFirstLeftOut = 9;
constexpr int kLastLeftOut = 12;
constexpr int kMaximumFaceBytes = 31;

struct FaceSearch
{
    const char* face;
    LOGFONTA* font;
    bool found;
};

// The message file keeps a text's panel font as its type byte and reads it back as the first font of
// that type: a font that is not the first of its type would come back as another, so it is not
// offered. A font manager that answers neither request keeps every font.
bool KeptByTheMessageFile(int fontNumber)
{
    ScreenRecord font = PanelFontRequest::Make(PanelFontRequest::kOwnTexts, fontNumber, 0);
    if (SendToSlot(SLOT_FONT_MANAGER, WM_FONT_DESCRIBE_FONT_TYPE, 0, reinterpret_cast<LPARAM>(&font)) != 1)
        return true;
    int32_t readBack = 0;
    if (SendToSlot(SLOT_FONT_MANAGER, WM_FONT_FIND_NUMBER_OF_TYPE, PanelFontRequest::ReadFontType(font),
                   reinterpret_cast<LPARAM>(&readBack)) != 1)
        return true;
    return readBack == fontNumber;
}

int CALLBACK TakeEqualFace(const LOGFONTA* font, const TEXTMETRICA*, DWORD, LPARAM parameter)
{
    auto* search = reinterpret_cast<FaceSearch*>(parameter);
    if (std::strcmp(font->lfFaceName, search->face) != 0)
        return 1;
    *search->font = *font;
    search->found = true;
    return 0;
}
} // namespace

int CTextBrowserDlg::ScreenDpi() const
{
    HDC dc = ::GetDC(m_hWnd);
    const int dpi = dc != nullptr ? ::GetDeviceCaps(dc, LOGPIXELSY) : 96;
    ::ReleaseDC(m_hWnd, dc);
    return dpi > 0 ? dpi : 96;
}

void CTextBrowserDlg::InitFonts()
{
    MessageFontTexts::ResetLogFont(m_windowsFont);
    SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_CURRENT_WINDOWS_FONT, reinterpret_cast<WPARAM>(&m_windowsFont),
               0);
    ShowWindowsFont(m_windowsFont);
    FillFontList();
    m_fontList.SetCurSel(0);
    MessageFontTexts::ResetLogFont(m_panelFont);
    SetEditFont();
}

// The listed position is the text's font number; the font manager's own number of each listed font
// is kept beside it for the requests (its list holds the same fonts in the same order).
void CTextBrowserDlg::FillFontList()
{
    m_fontList.ResetContent();
    m_managerFontNumbers.clear();
    CStringArray names;
    SendToSlot(SLOT_FONT_MANAGER, WM_FONT_LIST_NAMES, kOwnTextNames, reinterpret_cast<LPARAM>(&names));
    CFontEntryList fonts;
    SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_FONT_LIST, 0, reinterpret_cast<LPARAM>(&fonts));
    const bool numbered = fonts.GetSize() == names.GetSize();
    for (int i = 0; i < names.GetSize(); ++i)
    {
        if (i >= kFirstLeftOut && i <= kLastLeftOut)
            continue;
        const int number =
            numbered ? fonts.GetAt(i)->m_FontNumber : static_cast<int>(m_managerFontNumbers.size());
        if (numbered && !KeptByTheMessageFile(number))
            continue;
        m_fontList.AddString(names[i]);
        m_managerFontNumbers.push_back(number);
    }
}

int CTextBrowserDlg::ManagerFontNumber(int fontNumber) const
{
    return fontNumber >= 0 && fontNumber < static_cast<int>(m_managerFontNumbers.size())
               ? m_managerFontNumbers[static_cast<size_t>(fontNumber)]
               : fontNumber;
}

int CTextBrowserDlg::ListPosition(int managerNumber) const
{
    const auto found = std::find(m_managerFontNumbers.begin(), m_managerFontNumbers.end(), managerNumber);
    return found != m_managerFontNumbers.end() ? static_cast<int>(found - m_managerFontNumbers.begin()) : 0;
}

CString CTextBrowserDlg::FontNameOf(int fontNumber) const
{
    CString name;
    if (fontNumber >= 0 && fontNumber < m_fontList.GetCount())
        m_fontList.GetLBText(fontNumber, name);
    return name;
}

bool CTextBrowserDlg::IsWindowsFontEntry(int fontNumber) const
{
    const CString name = FontNameOf(fontNumber);
    return _mbsicmp(reinterpret_cast<const unsigned char*>(static_cast<LPCSTR>(name)),
                    reinterpret_cast<const unsigned char*>(FONT_TYPE_NAME_WINDOWS)) == 0;
}

bool CTextBrowserDlg::IsWindowsFontChosen() const
{
    return IsWindowsFontEntry(m_fontList.GetCurSel());
}

int CTextBrowserDlg::ChosenFont() const
{
    const int chosen = m_fontList.GetCurSel();
    return chosen >= 0 ? chosen : 0;
}

void CTextBrowserDlg::OnFontChange()
{
    if (IsWindowsFontChosen())
    {
        // a number without a text starts from the default Windows font
        if (TextOf(NumberInBox()) == nullptr)
        {
            m_windowsFont = m_defaultFont;
            m_charSpacing = m_defaultCharSpacing;
            m_lineSpacing = m_defaultLineSpacing;
        }
        ShowWindowsFont(m_windowsFont);
        m_windowsFontFlag = 1;
    }
    else
        m_windowsFontFlag = 0;
    EnableWindowsFontControls();
    SetEditFont();
}

void CTextBrowserDlg::EnableWindowsFontControls()
{
    Enable({IDC_TB_WINDOWS_FONT, IDC_TB_WF_CAPTION_4, IDC_TB_WF_CAPTION_5, IDC_TB_WF_FACE,
            IDC_TB_WF_CAPTION_6, IDC_TB_WF_SIZE, IDC_TB_WF_CAPTION_1, IDC_TB_WF_CHARSET, IDC_TB_WF_CAPTION_7,
            IDC_TB_WF_STYLE, IDC_TB_WF_CAPTION_2, IDC_TB_WF_CHAR_SPACING, IDC_TB_WF_CAPTION_3,
            IDC_TB_WF_LINE_SPACING},
           m_windowsFontFlag == 1);
}

void CTextBrowserDlg::GetPanelFont(LOGFONTA& font, int sizeKind, int fontNumber) const
{
    MessageFontTexts::ResetLogFont(font);
    ScreenRecord request =
        PanelFontRequest::Make(static_cast<uint32_t>(sizeKind), ManagerFontNumber(fontNumber), 0);
    if (SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_LOGFONT, 0, reinterpret_cast<LPARAM>(&request)) != 0)
        font = PanelFontRequest::ReadLogFont(request);
}

void CTextBrowserDlg::SetEditFont()
{
    LOGFONTA font = {};
    if (m_windowsFontFlag == 1)
        font = m_windowsFont;
    else
    {
        GetPanelFont(m_panelFont, PanelFontRequest::kOwnTexts, ChosenFont());
        font = m_panelFont;
    }
    int32_t size = 0;
    SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_CELL_FONT_SIZE, 0, reinterpret_cast<LPARAM>(&size));
    font.lfHeight = -::MulDiv(size, ScreenDpi(), 72);
    HFONT created = ::CreateFontIndirectA(&font);
    ::SendDlgItemMessageA(m_hWnd, IDC_TB_TEXT, WM_SETFONT, reinterpret_cast<WPARAM>(created), TRUE);
    if (m_editFont != nullptr)
        ::DeleteObject(m_editFont);
    m_editFont = created;
}

int CTextBrowserDlg::CodePageOfCharSet(int charSet) const
{
    int32_t codePage = -1;
    SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_CODE_PAGE, static_cast<WPARAM>(charSet),
               reinterpret_cast<LPARAM>(&codePage));
    return codePage;
}

int CTextBrowserDlg::CodePageOfText(const TextFontRecord& text) const
{
    if (text.m_OwnFontFlag == 1 && text.m_OwnFont != nullptr)
        return text.m_OwnFont->m_CodePage & 0xFFFF;
    int32_t codePage = static_cast<int32_t>(::GetACP());
    SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_FONT_CODE_PAGE,
               static_cast<WPARAM>(text.m_FontNumber),
               reinterpret_cast<LPARAM>(&codePage));
    return codePage;
}

void CTextBrowserDlg::ShowWindowsFont(const LOGFONTA& font)
{
    CString number;
    number.Format("%d", -::MulDiv(font.lfHeight, 72, ScreenDpi()));
    ::SetDlgItemTextA(m_hWnd, IDC_TB_WF_SIZE, number);
    ::SetDlgItemTextA(m_hWnd, IDC_TB_WF_FACE, font.lfFaceName);
    ::SetDlgItemTextA(m_hWnd, IDC_TB_WF_STYLE,
                      MessageFontTexts::StyleText(font, MessageFontTexts::StyleSet::Display));
    ::SetDlgItemTextA(m_hWnd, IDC_TB_WF_CHARSET, MessageFontTexts::CharSetText(font.lfCharSet));
    number.Format("%d", m_charSpacing);
    ::SetDlgItemTextA(m_hWnd, IDC_TB_WF_CHAR_SPACING, number);
    number.Format("%d", m_lineSpacing);
    ::SetDlgItemTextA(m_hWnd, IDC_TB_WF_LINE_SPACING, number);
    m_codePage = CodePageOfCharSet(font.lfCharSet);
}

void CTextBrowserDlg::OnWindowsFont()
{
    FontRecord record;
    record.m_LogFont = m_windowsFont;
    record.m_CharacterSpacing = m_charSpacing;
    record.m_LineSpacing = m_lineSpacing;
    if (SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_WINDOWS_FONT,
                   reinterpret_cast<LPARAM>(&record)) != 1)
        return;
    m_windowsFont = record.m_LogFont;
    m_charSpacing = record.m_CharacterSpacing;
    m_lineSpacing = record.m_LineSpacing;
    m_codePage = record.m_CodePage;
    m_defaultFont = record.m_LogFont;
    m_defaultCharSpacing = record.m_CharacterSpacing;
    m_defaultLineSpacing = record.m_LineSpacing;
    OnFontChange();
}

void CTextBrowserDlg::TakeOwnFont(const MessageFont& font)
{
    m_windowsFont = font.m_LogFont;
    m_charSpacing = font.m_CharacterSpacing;
    m_lineSpacing = font.m_LineSpacing;
    m_codePage = font.m_CodePage;
}

void CTextBrowserDlg::StoreOwnFont(TextFontRecord& text)
{
    if (text.m_OwnFont == nullptr)
        text.m_OwnFont = new MessageFont;
    text.m_OwnFontFlag = 1;
    text.m_OwnFont->m_LogFont = m_windowsFont;
    text.m_OwnFont->m_CharacterSpacing = m_charSpacing;
    text.m_OwnFont->m_LineSpacing = m_lineSpacing;
    text.m_OwnFont->m_CodePage = m_codePage;
}

void CTextBrowserDlg::LoadDefaultWindowsFont()
{
    MessageFontTexts::ResetLogFont(m_defaultFont);
    WindowsFontEntry setting;
    SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_WINDOWS_FONT, reinterpret_cast<WPARAM>(&m_defaultFont),
               reinterpret_cast<LPARAM>(&setting));
    ::lstrcpynA(m_defaultFont.lfFaceName, setting.m_FaceName, LF_FACESIZE);
    m_defaultFont.lfCharSet = setting.m_CharacterSet;
    MessageFontTexts::ApplyStyleText(m_defaultFont, setting.m_StyleName);
    m_defaultCharSpacing = setting.m_CharacterSpacing;
    m_defaultLineSpacing = setting.m_LineSpacing;
}

// Only weight 700 counts as bold for the kept default.
void CTextBrowserDlg::StoreDefaultWindowsFont()
{
    WindowsFontEntry setting;
    setting.m_SizeByte = static_cast<uint8_t>(m_defaultFont.lfWidth & 0xFF);
    const bool italic = m_defaultFont.lfItalic != 0;
    const bool bold = m_defaultFont.lfWeight == FW_BOLD;
    if (italic && bold)
        setting.m_StyleName = UiText(TXT_UI_FONT_STYLE_BOLD_ITALIC);
    else if (italic)
        setting.m_StyleName = UiText(TXT_UI_FONT_STYLE_ITALIC);
    else if (bold)
        setting.m_StyleName = UiText(TXT_UI_FONT_STYLE_BOLD);
    else if (m_defaultFont.lfWeight == FW_NORMAL || m_defaultFont.lfWeight == 0)
        setting.m_StyleName = UiText(TXT_UI_FONT_STYLE_REGULAR);
    setting.m_FaceName = m_defaultFont.lfFaceName;
    setting.m_CharacterSet = m_defaultFont.lfCharSet;
    setting.m_CharacterSpacing = static_cast<int16_t>(m_defaultCharSpacing);
    setting.m_LineSpacing = static_cast<int16_t>(m_defaultLineSpacing);
    SendToSlot(SLOT_FONT_MANAGER, WM_FONT_TAKE_WINDOWS_FONT, static_cast<WPARAM>(m_defaultFont.lfHeight),
               reinterpret_cast<LPARAM>(&setting));
}

void CTextBrowserDlg::SetRowFont(int row, const TextFontRecord& text)
{
    LOGFONTA font = {};
    if (text.m_OwnFontFlag == 1 && text.m_OwnFont != nullptr)
        font = text.m_OwnFont->m_LogFont;
    else
        GetPanelFont(font, PanelFontRequest::kOwnTexts, ListPosition(text.m_FontNumber));
    m_list.SetCellFont(font, 3, row);
}

CString CTextBrowserDlg::FileFontName(int fontNumber) const
{
    // the entry of the texts' own Windows fonts goes by its own name, which the import reads as a
    // Windows font with the face, script, size and style fields after it
    if (IsWindowsFontEntry(fontNumber))
        return FONT_TYPE_NAME_WINDOWS;
    ScreenRecord request =
        PanelFontRequest::Make(PanelFontRequest::kOwnTexts, ManagerFontNumber(fontNumber), 0);
    int kind = 0;
    if (SendToSlot(SLOT_FONT_MANAGER, WM_FONT_DESCRIBE_FONT_KIND, 0, reinterpret_cast<LPARAM>(&request)) != 0)
        kind = PanelFontRequest::ReadFontType(request);
    return UiText(MessageFontTexts::FontKindTextId(kind));
}

void CTextBrowserDlg::BuildWindowsFont(LOGFONTA& font, const MessageImportRow& row) const
{
    MessageFontTexts::ResetLogFont(font);
    const CString face = row.m_Texts[4].Left(kMaximumFaceBytes);
    ::lstrcpynA(font.lfFaceName, face, LF_FACESIZE);
    HDC dc = ::GetDC(m_hWnd);
    if (dc != nullptr)
    {
        LOGFONTA wanted = {};
        wanted.lfCharSet = DEFAULT_CHARSET;
        ::lstrcpynA(wanted.lfFaceName, face, LF_FACESIZE);
        FaceSearch search = {face, &font, false};
        ::EnumFontFamiliesExA(dc, &wanted, reinterpret_cast<FONTENUMPROCA>(TakeEqualFace),
                              reinterpret_cast<LPARAM>(&search), 0);
        ::ReleaseDC(m_hWnd, dc);
    }
    font.lfHeight = -::MulDiv(std::atoi(row.m_Texts[6]), ScreenDpi(), 72);
    font.lfCharSet = MessageFontTexts::CharSetFromText(row.m_Texts[5]);
    font.lfWidth = 0;
}
