#include "ChartsAndGraphs/AxisTitle.h"

#include <algorithm>

#include "CFont.h"
#include "PartBases/CPartsObject.h"
#include "CStringArray.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/FontManager/PanelFontRequest.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "PartBases/PartFields.h"
#include "Records/Messages/TextFontRecord.h"
#include "SlotTable.h"
#include "Entities/MessageFetch.h"

using namespace AxisTitleFields;

namespace
{
// The colour word that stands for the message's own colour.
constexpr COLORREF kMessageColour = 0xC8D0D4;

bool FromMessages(const PartsRecord& record)
{
    return PartFields::TextSource(record) == 1;
}

TextFontRecord TitleMessageOf(DataLimitBlock& axis)
{
    TextFontRecord message;
    SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_GET_MESSAGE, static_cast<WPARAM>(TitleMessage(axis)),
               reinterpret_cast<LPARAM>(&message));
    return message;
}

LOGFONTA PanelLogFont(int32_t fontNumber)
{
    ScreenRecord query = PanelFontRequest::Make(PanelFontRequest::kOwnTexts, fontNumber, 0);
    SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_LOGFONT, 0, reinterpret_cast<LPARAM>(&query));
    return PanelFontRequest::ReadLogFont(query);
}
} // namespace

AxisTitleLook LookOfAxisTitle(DataPartsRecord& record, DataLimitBlock& axis, bool vertical)
{
    AxisTitleLook look;
    look.text = TitleText(axis);
    look.colour = TitleColour(axis);
    uint32_t fontNumber = TitleFontNumber(axis);
    if (FromMessages(record))
    {
        const TextFontRecord message = TitleMessageOf(axis);
        if (look.colour == kMessageColour)
            look.colour = message.m_TextColour;
        if (HasOwnFont(message))
        {
            look.text = message.m_Text;
            look.logFont = message.m_OwnFont->m_LogFont;
            look.logFont.lfEscapement = vertical ? 900 : 0;
            look.characterExtra = message.m_OwnFont->m_CharacterSpacing;
            look.lineSpacing = message.m_OwnFont->m_LineSpacing;
            return look;
        }
        look.text = message.m_Text.SpanExcluding("\r\n");
        fontNumber = static_cast<uint32_t>(message.m_FontNumber);
    }
    ScreenRecord request =
        PanelFontRequest::Make(PanelFontRequest::kOwnTexts, static_cast<int32_t>(fontNumber), 0);
    SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_PANEL_FONT, 0, reinterpret_cast<LPARAM>(&request));
    const PanelFontDescription description = PanelFontRequest::ReadDescription(request);
    look.logFont.lfHeight = 16;
    look.logFont.lfWidth = 8;
    look.logFont.lfEscapement = vertical ? 900 : 0;
    look.logFont.lfWeight = FW_NORMAL;
    look.logFont.lfCharSet = description.characterSet;
    look.logFont.lfOutPrecision = OUT_CHARACTER_PRECIS;
    look.logFont.lfPitchAndFamily = FIXED_PITCH;
    lstrcpynA(look.logFont.lfFaceName, description.face, LF_FACESIZE);
    return look;
}

void DrawAxisTitleLines(CDC* dc, const AxisTitleLook& look, bool vertical,
                        const std::function<POINT(int halfWidth)>& firstLine)
{
    CFont font;
    font.CreateFontIndirect(&look.logFont);
    HGDIOBJ previousFont = dc->SelectObject(&font);
    const int previousExtra = dc->SetTextCharacterExtra(look.characterExtra);
    const int previousMode = dc->SetBkMode(TRANSPARENT);
    const UINT previousAlign = dc->SetTextAlign(TA_LEFT | TA_TOP);
    const COLORREF previousColour = dc->SetTextColor(look.colour);
    CStringArray lines;
    CScreenEntity::SplitTextLines(look.text, lines);
    int widest = 0;
    for (INT_PTR i = 0; i < lines.GetSize(); ++i)
        widest = std::max<int>(widest, dc->GetTextExtent(lines[i], lines[i].GetLength()).cx);
    const POINT first = firstLine((widest - look.characterExtra) / 2);
    for (INT_PTR i = 0; i < lines.GetSize(); ++i)
    {
        const int height = dc->GetTextExtent(lines[i], lines[i].GetLength()).cy;
        const int step = static_cast<int>(i) * (height + look.lineSpacing);
        dc->TextOut(vertical ? first.x + step : first.x, vertical ? first.y : first.y + step, lines[i],
                    lines[i].GetLength());
    }
    dc->SetTextColor(previousColour);
    dc->SetTextAlign(previousAlign);
    dc->SetBkMode(previousMode);
    dc->SetTextCharacterExtra(previousExtra);
    dc->SelectObject(previousFont);
}

void FillAxisTitleInfo(ObjectTextRecord& info, DataPartsRecord& record, DataLimitBlock& axis)
{
    const bool shown = TitleShown(axis) == 1;
    if (!FromMessages(record))
    {
        if (!shown)
            return;
        info.m_DisplayText = TitleText(axis);
        info.m_Font = PanelLogFont(static_cast<int32_t>(TitleFontNumber(axis)));
        return;
    }
    const TextFontRecord message = TitleMessageOf(axis);
    info.m_MessageNumberText.Format("%d", TitleMessage(axis));
    info.m_MessageText = message.m_Text;
    if (!shown)
        return;
    info.m_DisplayText = message.m_Text;
    ScreenRecord query = PanelFontRequest::Make(PanelFontRequest::kOwnTexts, message.m_FontNumber, 0);
    CString typeName;
    SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_NAME, reinterpret_cast<WPARAM>(&query),
               reinterpret_cast<LPARAM>(&typeName));
    if (typeName.CompareNoCase(FONT_TYPE_NAME_WINDOWS) == 0 && message.m_OwnFont != nullptr)
        info.m_Font = message.m_OwnFont->m_LogFont;
    else
        info.m_Font = PanelLogFont(message.m_FontNumber);
}

int RegisterAxisTitleMessages(DataPartsRecord& record)
{
    if (!FromMessages(record))
        return 1;
    const int first = CPartsObject::AddMessageReference(&TitleMessage(record.m_LimitA), record);
    const int second = CPartsObject::AddMessageReference(&TitleMessage(record.m_LimitB), record);
    return first && second;
}

int ReleaseAxisTitleMessages(DataPartsRecord& record)
{
    if (!FromMessages(record))
        return 1;
    const int first = CPartsObject::ReleaseMessageReference(TitleMessage(record.m_LimitA), record);
    const int second = CPartsObject::ReleaseMessageReference(TitleMessage(record.m_LimitB), record);
    return first && second;
}

int MoveAxisTitleMessages(DataPartsRecord& oldRecord, DataPartsRecord& newRecord)
{
    const bool before = FromMessages(oldRecord);
    const bool after = FromMessages(newRecord);
    if (before && after)
    {
        const int first = CPartsObject::SwapMessageReference(TitleMessage(oldRecord.m_LimitA), oldRecord,
                                                             &TitleMessage(newRecord.m_LimitA), newRecord);
        const int second = CPartsObject::SwapMessageReference(TitleMessage(oldRecord.m_LimitB), oldRecord,
                                                              &TitleMessage(newRecord.m_LimitB), newRecord);
        return first && second;
    }
    if (after)
        return RegisterAxisTitleMessages(newRecord);
    if (before)
        return ReleaseAxisTitleMessages(oldRecord);
    return 1;
}
