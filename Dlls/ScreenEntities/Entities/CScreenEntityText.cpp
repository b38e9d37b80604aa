// The root's text services: panel fonts from the font manager's descriptions, message texts of the
// message manager drawn line by line or at a point, vertical text, and the overhang of a line.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "CFont.h"
#include "Entities/CScreenEntity.h"
#include "CStringArray.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/FontManager/PanelFontRequest.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Records/Editor/EditorViewOptions.h"
#include "Records/Messages/TextFontRecord.h"
#include "ScreenObjectSeries.h"
#include "SlotTable.h"

namespace
{
constexpr COLORREF kMessageOwnColour = 0xC8D0D4;
constexpr COLORREF kNoOverride = static_cast<COLORREF>(-1);
constexpr int kCellOnlyMode = 8;

bool HasFixedCell(uint8_t code)
{
    return code == 0x22 || code == 0x32 || code == 0x42;
}

double MagnificationFactor(int magnification)
{
    return magnification == 0 ? 0.5 : static_cast<double>(magnification);
}

int Scaled(int32_t size, double zoom, int magnification)
{
    return static_cast<int>(static_cast<double>(size) * zoom * MagnificationFactor(magnification));
}

double ZoomOf(const EditorViewOptions* options)
{
    return options != nullptr ? static_cast<double>(options->m_Zoom) : 1.0;
}

void SetFixedFontSettings(LOGFONTA& font, const PanelFontDescription& description)
{
    font.lfWeight = description.boldWord == PanelFontRequest::kBoldWord ? FW_BOLD : FW_NORMAL;
    font.lfCharSet = description.characterSet;
    font.lfOutPrecision = OUT_CHARACTER_PRECIS;
    font.lfClipPrecision = 0;
    font.lfQuality = DRAFT_QUALITY;
    font.lfPitchAndFamily = FIXED_PITCH;
    std::strncpy(font.lfFaceName, description.face, LF_FACESIZE - 1);
}

// The message of a number as the message manager keeps it; an empty record when it does not answer.
TextFontRecord FetchMessage(int32_t messageNumber)
{
    TextFontRecord message;
    SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_GET_MESSAGE, static_cast<WPARAM>(messageNumber),
               reinterpret_cast<LPARAM>(&message));
    return message;
}

bool HasOwnFont(const TextFontRecord& message)
{
    return message.m_OwnFontFlag != 0 && message.m_OwnFont != nullptr;
}

CString FirstLine(const CString& text)
{
    int end = 0;
    while (end < text.GetLength() && text[end] != '\r' && text[end] != '\n')
        ++end;
    return text.Left(end);
}

bool IsLeadByte(int codePage, unsigned char byte)
{
    return codePage != -1 && IsDBCSLeadByteEx(static_cast<UINT>(codePage), byte) != FALSE;
}

// The byte length of the character at index: 2 for a lead byte of the code page followed by a byte.
int CharacterLength(const char* line, int index, int length, int codePage)
{
    bool pair = index + 1 < length && IsLeadByte(codePage, static_cast<unsigned char>(line[index]));
    return pair ? 2 : 1;
}
} // namespace

void CScreenEntity::BuildPanelFont(const PanelFontDescription& description, const EditorViewOptions* options,
                                   int magnificationX, int magnificationY, LOGFONTA* out)
{
    if (out == nullptr)
        return;
    std::memset(out, 0, sizeof *out);
    if (HasFixedCell(description.code) && ScreenObjectSeries().fixedSizeFontCodes)
    {
        out->lfHeight = 2 * description.cell;
        out->lfWidth = description.cell;
    }
    else
    {
        out->lfHeight = Scaled(description.height, ZoomOf(options), magnificationY);
        out->lfWidth = Scaled(description.width, ZoomOf(options), magnificationX);
    }
    SetFixedFontSettings(*out, description);
}

void CScreenEntity::BuildPanelFontCell(const PanelFontDescription& description, const EditorViewOptions* options,
                                       int magnificationX, int magnificationY, int mode, LOGFONTA* out,
                                       SIZE* cell)
{
    BuildPanelFont(description, options, magnificationX, magnificationY, out);
    if (mode == kCellOnlyMode || cell == nullptr)
        return;
    cell->cx = Scaled(description.width, ZoomOf(options), magnificationX);
    cell->cy = Scaled(description.height, ZoomOf(options), magnificationY);
}

void CScreenEntity::BuildFontFromEntry(const PanelFontDescription& entry, const float* zoom, int magnificationX,
                                       int magnificationY, LOGFONTA* out)
{
    if (out == nullptr)
        return;
    std::memset(out, 0, sizeof *out);
    double scale = zoom != nullptr ? static_cast<double>(*zoom) : 1.0;
    out->lfHeight = Scaled(entry.height, scale, magnificationY);
    out->lfWidth = Scaled(entry.width, scale, magnificationX);
    SetFixedFontSettings(*out, entry);
}

void CScreenEntity::SplitTextLines(const char* text, CStringArray& lines)
{
    CString whole(text != nullptr ? text : "");
    TextSplitRequest request;
    request.m_Value = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(&lines));
    request.m_Text = whole;
    if (SendToSlot(SLOT_HUB, WM_HUB_SPLIT_LINES, 0, reinterpret_cast<LPARAM>(&request)) == 0 &&
        lines.GetSize() == 0 && !whole.IsEmpty())
        lines.Add(whole);
}

int CScreenEntity::DrawMessageText(CDC* dc, int32_t messageNumber, const POINT* point, COLORREF colour,
                                   BOOL firstLineOnly, COLORREF overrideColour)
{
    if (dc == nullptr || point == nullptr)
        return 1;
    TextFontRecord message = FetchMessage(messageNumber);
    LOGFONTA logFont = {};
    int characterExtra = 0;
    if (HasOwnFont(message))
    {
        logFont = message.m_OwnFont->m_LogFont;
        characterExtra = message.m_OwnFont->m_CharacterSpacing;
    }
    else
    {
        ScreenRecord request = PanelFontRequest::Make(PanelFontRequest::kMessageTexts, message.m_FontNumber, 0);
        if (SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_LOGFONT, 0, reinterpret_cast<LPARAM>(&request)) != 0)
            logFont = PanelFontRequest::ReadLogFont(request);
    }
    CFont font;
    font.CreateFontIndirect(&logFont);
    HGDIOBJ oldFont = dc->SelectObject(&font);
    COLORREF textColour = colour == kMessageOwnColour ? message.m_TextColour : colour;
    COLORREF oldColour = dc->SetTextColor(overrideColour != kNoOverride ? overrideColour : textColour);
    int oldExtra = dc->SetTextCharacterExtra(characterExtra);
    CString text = firstLineOnly ? FirstLine(message.m_Text) : message.m_Text;
    dc->TextOut(point->x, point->y, text, text.GetLength());
    dc->SetTextCharacterExtra(oldExtra);
    dc->SetTextColor(oldColour);
    dc->SelectObject(oldFont);
    return 1;
}

int CScreenEntity::DrawMessageTextAligned(CDC* dc, int32_t messageNumber, const RECT* rect,
                                          const EditorViewOptions* options, int magnificationX, int magnificationY,
                                          uint32_t requestKind, COLORREF colour, int alignment, BOOL firstLineOnly)
{
    if (dc == nullptr || rect == nullptr)
        return 0;
    int savedState = dc->SaveDC();
    TextFontRecord message = FetchMessage(messageNumber);
    LOGFONTA logFont = {};
    int characterExtra = 0;
    int lineSpacing = 0;
    int codePage = -1;
    int result = 1;
    bool ownFont = HasOwnFont(message);
    if (ownFont)
    {
        logFont = message.m_OwnFont->m_LogFont;
        characterExtra = message.m_OwnFont->m_CharacterSpacing;
        lineSpacing = message.m_OwnFont->m_LineSpacing;
        codePage = message.m_OwnFont->m_CodePage;
    }
    else
    {
        ScreenRecord request = PanelFontRequest::Make(requestKind, message.m_FontNumber, 0);
        result = SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_PANEL_FONT, 0, reinterpret_cast<LPARAM>(&request)) != 0;
        if (result != 0)
        {
            PanelFontDescription description = PanelFontRequest::ReadDescription(request);
            BuildPanelFont(description, options, magnificationX, magnificationY, &logFont);
            codePage = description.codePage;
        }
    }
    CFont font;
    font.CreateFontIndirect(&logFont);
    HGDIOBJ oldFont = dc->SelectObject(&font);
    LOGFONTA selected = logFont;
    GetObjectA(static_cast<HFONT>(font.GetSafeHandle()), sizeof selected, &selected);
    dc->SetTextColor(colour == kMessageOwnColour ? message.m_TextColour : colour);
    dc->SetBkMode(TRANSPARENT);
    CString text = firstLineOnly ? FirstLine(message.m_Text) : message.m_Text;
    int oldExtra = dc->SetTextCharacterExtra(characterExtra);
    DrawTextLines(dc, rect->left, rect->top, rect->right, rect->bottom, text, alignment, std::abs(selected.lfHeight),
                  !ownFont, characterExtra, lineSpacing, codePage);
    dc->SetTextCharacterExtra(oldExtra);
    dc->SelectObject(oldFont);
    dc->RestoreDC(savedState);
    return result;
}

int CScreenEntity::DrawTextLines(CDC* dc, int left, int top, int right, int, const char* text, int alignment,
                                 int fontHeight, BOOL alignmentEnabled, int characterExtra, int lineSpacing,
                                 int codePage)
{
    if (dc == nullptr || text == nullptr || *text == '\0')
        return 1;
    CStringArray lines;
    SplitTextLines(text, lines);
    int result = 1;
    for (int i = 0; i < lines.GetSize(); ++i)
    {
        CString line = lines.GetAt(i);
        CSize extent = dc->GetTextExtent(line, line.GetLength());
        int height = 0;
        int overhang = 0;
        MeasureTrailingOverhang(dc->GetSafeHdc(), &height, &overhang, line, line.GetLength(), codePage);
        int width = extent.cx + overhang - characterExtra;
        int lineHeight = extent.cy > 0 ? extent.cy : fontHeight;
        int x = left;
        if (alignmentEnabled && alignment == 1)
            x = left + (right - left) / 2 - width / 2;
        else if (alignmentEnabled && alignment == 2)
            x = right - width;
        result = dc->TextOut(x, top + i * (lineHeight + lineSpacing), line, line.GetLength());
    }
    return result;
}

int CScreenEntity::DrawVerticalText(CDC* dc, int top, int rightX, const char* text, int rowSpacing,
                                    int columnSpacing, int codePage, int offsetFlag)
{
    if (dc == nullptr || text == nullptr)
        return 1;
    CStringArray lines;
    SplitTextLines(text, lines);
    int widest = 0;
    for (int i = 0; i < lines.GetSize(); ++i)
    {
        CString line = lines.GetAt(i);
        for (int index = 0; index < line.GetLength();)
        {
            int length = CharacterLength(line, index, line.GetLength(), codePage);
            widest = std::max<int>(widest, dc->GetTextExtent(static_cast<const char*>(line) + index, length).cx);
            index += length;
        }
    }
    bool multiByte = IsDbcsCodePage(codePage) != 0;
    int columnX = rightX;
    int result = 1;
    for (int i = 0; i < lines.GetSize(); ++i)
    {
        CString line = lines.GetAt(i);
        int columnWidest = 0;
        int row = 0;
        for (int index = 0; index < line.GetLength(); ++row)
        {
            int length = CharacterLength(line, index, line.GetLength(), codePage);
            const char* character = static_cast<const char*>(line) + index;
            CSize size = dc->GetTextExtent(character, length);
            columnWidest = std::max<int>(columnWidest, size.cx);
            int width = length == 1 && multiByte ? widest : columnWidest;
            int x = columnX + (offsetFlag == 1 ? 2 : 0) - width;
            result = dc->TextOut(x, top + (size.cy + rowSpacing) * row, character, length);
            index += length;
        }
        columnX -= widest + columnSpacing;
    }
    return result;
}

int CScreenEntity::MeasureTrailingOverhang(HDC dc, int* height, int* overhang, const char* text, int length,
                                           int codePage)
{
    TEXTMETRICA metrics = {};
    GetTextMetricsA(dc, &metrics);
    int measured = 0;
    if (text != nullptr)
        length = std::min<int>(length, static_cast<int>(std::strlen(text)));
    if ((metrics.tmPitchAndFamily & TMPF_TRUETYPE) == 0 || text == nullptr || length <= 0)
        measured = metrics.tmOverhang;
    else
    {
        int reach = 0;
        for (int index = length - 1; index >= 0; --index)
        {
            ABC widths = {};
            UINT character = static_cast<UINT>(static_cast<int>(static_cast<signed char>(text[index])));
            if (!GetCharABCWidthsA(dc, character, character, &widths))
            {
                if (codePage == -1 || index == 0 || !IsLeadByte(codePage, static_cast<unsigned char>(text[index - 1])))
                    break;
                --index;
                UINT pair = static_cast<unsigned char>(text[index]) * 256u + static_cast<unsigned char>(text[index + 1]);
                if (!GetCharABCWidthsA(dc, pair, pair, &widths))
                    break;
            }
            int beyond = -widths.abcC + (metrics.tmItalic != 0 && widths.abcC != 0 ? 1 : 0);
            if (beyond <= reach)
                break;
            measured += beyond - reach;
            reach = static_cast<int>(widths.abcB) + widths.abcC + beyond;
        }
    }
    if (height != nullptr)
        *height = metrics.tmHeight;
    if (overhang != nullptr)
        *overhang = measured;
    return 1;
}
