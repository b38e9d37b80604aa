#include "InputsAndDisplays/CMessageDisplay.h"

#include <algorithm>
#include <cstdlib>

#include "CFont.h"
#include "CStringArray.h"
#include "MessageBox.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/FontManager/PanelFontRequest.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "MessageMarkers.h"
#include "Records/Messages/TextFontRecord.h"
#include "Records/ScreenObjects/ObjectTextRecord.h"
#include "Entities/MessageFetch.h"

using namespace MessageDisplayFields;

namespace
{
// The display text colour that stands for the message's own colour.
constexpr uint32_t kMessageColour = 0xC8D0D4;

template <class T> LPARAM Param(T* pointer)
{
    return reinterpret_cast<LPARAM>(pointer);
}

int FontCodePage(int32_t fontNumber)
{
    int32_t codePage = 0;
    SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_FONT_CODE_PAGE, static_cast<WPARAM>(fontNumber), Param(&codePage));
    return codePage;
}

// The font, spacings, code page and colour the text is drawn with.
struct DisplayFont
{
    LOGFONTA logFont = {};
    int characterExtra = 0;
    int lineSpacing = 0;
    int codePage = -1;
    bool ownFont = false;
    COLORREF messageColour = 0;
};
} // namespace

CMessageDisplay::CMessageDisplay(int mode, const MessageDisplayRecord& record)
{
    Build(mode, record);
}

std::vector<int> CMessageDisplay::ValueWordCounts()
{
    std::vector<int> counts;
    for (int i = 0; i < m_record.m_Variables.GetSize(); ++i)
        counts.push_back(m_record.m_Variables[i].Number());
    return counts;
}

PartAddressSet CMessageDisplay::AddressSet(MessageDisplayRecord& record)
{
    PartAddressSet set;
    for (int i = 0; i < record.m_Variables.GetSize(); ++i)
        set.Add(record.m_Variables[i].AddressHandle());
    set.Add(MonitoredAddress(record));
    set.Add(MessageAddress(record));
    set.Add(SecondAddress(record));
    return set;
}

void CMessageDisplay::CheckKindAddresses(ObjectListsRecord& check, int32_t& problem)
{
    for (int i = 0; i < m_record.m_Variables.GetSize(); ++i)
    {
        MessageItem& value = m_record.m_Variables[i];
        if (CheckUsedAddress(value.AddressHandle(), check, problem))
            CollectAddress(&value.AddressHandle(), 1, check, value.Number());
    }
    const bool twoWords = WordCountFlag(m_record) == 1;
    if (MessageAddressFlag(m_record) == 1 && CheckUsedAddress(MessageAddress(m_record), check, problem))
        CollectAddress(&MessageAddress(m_record), 1, check, twoWords ? 2 : 1);
    if (twoWords && CheckUsedAddress(SecondAddress(m_record), check, problem))
        CollectAddress(&SecondAddress(m_record), 1, check, 1);
}

// The message shown in message mode is the display's message use; the manager may renumber it.
int CMessageDisplay::ChangeMessageUse(MessageDisplayRecord& record, bool add)
{
    if (PartFields::TextSource(record) != 1)
        return 1;
    return add ? AddMessageReference(&MessageNumber(record), record)
               : ReleaseMessageReference(MessageNumber(record), record);
}

void CMessageDisplay::MoveKindReferences(MessageDisplayRecord& oldRecord, MessageDisplayRecord& newRecord)
{
    ChangeMessageUse(oldRecord, false);
    ChangeMessageUse(newRecord, true);
}

int CMessageDisplay::RegisterReferences()
{
    const int common = CRecordPart::RegisterReferences();
    return ChangeMessageUse(m_record, true) != 0 ? common : 0;
}

int CMessageDisplay::ReleaseReferences()
{
    const int common = CRecordPart::ReleaseReferences();
    return ChangeMessageUse(m_record, false) != 0 ? common : 0;
}

// A display named from a library is left-aligned with its own pictures, else right-aligned after
// asking the project database.
void CMessageDisplay::PrepareNewRecord(MessageDisplayRecord& record, int mode)
{
    if (mode != CREATION_NAMED)
        return;
    if (record.m_PictureImportFlag == 1)
        PartFields::HorizontalAlignment(record) = 1;
    else
    {
        TakeProjectDatabaseFlag(record);
        PartFields::HorizontalAlignment(record) = 2;
    }
}

void CMessageDisplay::TakeNamedKindDefaults(MessageDisplayRecord& record)
{
    MessageDisplayRecord defaults(record);
    if (RequestKindDefaults(defaults) != 1)
        return;
    NumericPartFields::StyleWord(record) = NumericPartFields::StyleWord(defaults);
    PartFields::MagnificationX(record) = PartFields::MagnificationX(defaults);
    PartFields::MagnificationY(record) = PartFields::MagnificationY(defaults);
    PartFields::VerticalAlignment(record) = PartFields::VerticalAlignment(defaults);
    PartFields::TextSizeByte(record) = PartFields::TextSizeByte(defaults);
    DisplayTextColour(record) = DisplayTextColour(defaults);
    if (record.m_PictureImportFlag != 1 || ScreenObjectSeries().namedTextFramesTakeDefaultsFirst)
        PartFields::HorizontalAlignment(record) = PartFields::HorizontalAlignment(defaults);
}

int CMessageDisplay::TextCodePage()
{
    if (PartFields::TextSource(m_record) == 1)
        return FontCodePage(FetchMessage(0).m_FontNumber);
    return FontCodePage(PartFields::PanelFontNumber(m_record));
}

void CMessageDisplay::ShowError(int textNumber)
{
    CString text;
    SendToSlot(SLOT_STRING_RESOURCES, WM_STR_GET_MESSAGE_TEXT, static_cast<WPARAM>(textNumber), Param(&text));
    AfxMessageBox(text, MB_OK | MB_ICONERROR);
}

// The record is never changed here: the caller takes the text on 1.
int CMessageDisplay::ApplyText(const CString& text)
{
    int markers = 0;
    if (!MessageMarkers::Scan(text, TextCodePage(), &markers))
    {
        ShowError(TXT_MSG_DISPLAY_TEXT_MARKER_SYNTAX);
        return kTextRefused;
    }
    if (text.GetLength() - markers > kLongestDisplayText)
    {
        ShowError(TXT_MSG_DISPLAY_TEXT_TOO_LONG);
        return kTextRefused;
    }
    if (markers != m_record.m_Variables.GetSize())
    {
        ShowError(TXT_MSG_DISPLAY_TEXT_MARKER_COUNT);
        return kTextRefused;
    }
    return kTextAccepted;
}

int CMessageDisplay::Apply(void* data)
{
    return data != nullptr ? ApplyText(*static_cast<const CString*>(data)) : kTextRefused;
}

int CMessageDisplay::SelectStartPage(int item)
{
    StartPage(m_record) = item >= 1 && item <= 3 ? item : 0;
    return 1;
}

int CMessageDisplay::Query(int code, void* data)
{
    int answer = 0;
    if (!BeginDisplayQuery(code, data, answer))
        return answer;
    auto& info = *static_cast<ObjectTextRecord*>(data);
    uint32_t* firstValue =
        m_record.m_Variables.GetSize() > 0 ? &m_record.m_Variables[0].AddressHandle() : nullptr;
    FillPartTexts(info, firstValue, false);
    int32_t fontNumber = PartFields::PanelFontNumber(m_record);
    if (PartFields::TextSource(m_record) == 1)
    {
        const TextFontRecord message = FetchMessage(MessageNumber(m_record));
        info.m_MessageNumberText.Format("%d", MessageNumber(m_record));
        info.m_MessageText = info.m_DisplayText = message.m_Text;
        if (HasOwnFont(message))
        {
            info.m_Font = message.m_OwnFont->m_LogFont;
            return 1;
        }
        fontNumber = message.m_FontNumber;
    }
    else
        info.m_DisplayText = DirectText(m_record);
    ScreenRecord request = PanelFontRequest::Make(PanelFontRequest::kOwnTexts, fontNumber, 0);
    if (SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_LOGFONT, 0, Param(&request)) != 0)
        info.m_Font = PanelFontRequest::ReadLogFont(request);
    return 1;
}

int CMessageDisplay::UpdateFromRecord(int code, void* data)
{
    if (code == kQueryListNumbers)
        return UpdateDisplayListNumber(data);
    return UpdatePartFromRecord(m_record, code, data);
}

int CMessageDisplay::Draw(CDC* dc, EditorViewOptions* options)
{
    if (options == nullptr)
        return 0;
    if (!PassesListFilter(*options, m_record))
        return 1;
    if (dc == nullptr)
        return 0;
    const int result = DrawPartDesign(dc, *options, m_record);
    DrawDisplayText(dc, *options);
    m_RefitPending = 0;
    DrawLabelsBelow(dc, *options);
    return result;
}

// Name and first value's address, the first condition and the display group; there is no second
// condition label.
void CMessageDisplay::DrawLabelsBelow(CDC* dc, const EditorViewOptions& view)
{
    RECT rect;
    GetNormalizedRect(m_record, &rect);
    rect.left += 2;
    const uint32_t firstValue =
        m_record.m_Variables.GetSize() > 0 ? m_record.m_Variables[0].AddressHandle() : 0;
    DrawNameAndAddressLabels(dc, view, m_record, &rect, firstValue, FALSE);
    DrawTriggerTextLabel(dc, view, m_record, &rect, 1);
    if (view.m_ViewKind == 0 && view.m_ShowListNumber1 == 1)
        DrawListNumberLabel(dc, view, &rect, PartFields::ListNumber1(m_record));
}

// After a resize, while the user asks for it, the display's message is fitted in every text set and
// handed back to the message manager; the display's one message stands for both states.
void CMessageDisplay::FitMessageTexts(CDC* dc)
{
    PartStateTexts texts;
    texts.offText = texts.onText = &DirectText(m_record);
    texts.offColour = texts.onColour = &DisplayTextColour(m_record);
    texts.offMessage = texts.onMessage = &MessageNumber(m_record);
    texts.extent = &m_TextExtent;
    FitStateMessageFonts(dc, m_record, texts);
}

void CMessageDisplay::DrawDisplayText(CDC* dc, const EditorViewOptions& view)
{
    const bool messageMode = PartFields::TextSource(m_record) == 1;
    if (messageMode && VerticalTextFlag(m_record) == 0 && IsTextRefitRequested(nullptr) != 0)
        FitMessageTexts(dc);
    DisplayFont font;
    int32_t fontNumber = PartFields::PanelFontNumber(m_record);
    if (messageMode)
    {
        const TextFontRecord message = FetchMessage(MessageNumber(m_record));
        DirectText(m_record) = message.m_Text;
        font.messageColour = message.m_TextColour;
        fontNumber = message.m_FontNumber;
        if (HasOwnFont(message))
        {
            font.ownFont = true;
            font.logFont = message.m_OwnFont->m_LogFont;
            font.characterExtra = message.m_OwnFont->m_CharacterSpacing;
            font.lineSpacing = message.m_OwnFont->m_LineSpacing;
            font.codePage = message.m_OwnFont->m_CodePage;
        }
    }
    if (!font.ownFont)
    {
        ScreenRecord request = PanelFontRequest::Make(messageMode ? PanelFontRequest::kMessageTexts
                                                                  : PanelFontRequest::kOwnTexts,
                                                      fontNumber, PartFields::TextSizeByte(m_record));
        if (SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_PANEL_FONT, 0, Param(&request)) != 0)
        {
            const PanelFontDescription description = PanelFontRequest::ReadDescription(request);
            BuildPanelFont(description, &view, PartFields::MagnificationX(m_record),
                           PartFields::MagnificationY(m_record), &font.logFont);
            font.codePage = description.codePage;
        }
    }
    RECT area;
    if (LayoutDesignRect(view, m_record, &area) == 0)
        return;

    const int saved = dc->SaveDC();
    CFont created;
    created.CreateFontIndirect(&font.logFont);
    dc->SelectObject(&created);
    const CString shown = MessageMarkers::Reduce(DirectText(m_record), font.codePage);
    const CString measured = MessageMarkers::Measured(DirectText(m_record), font.codePage, ValueWordCounts());
    CStringArray lines;
    SplitTextLines(measured, lines);
    m_TextExtent = {0, 0};
    for (int i = 0; i < lines.GetSize(); ++i)
    {
        const CSize line = dc->GetTextExtent(lines[i], lines[i].GetLength());
        m_TextExtent.cx = std::max<LONG>(m_TextExtent.cx, line.cx);
        m_TextExtent.cy += line.cy + (i > 0 ? font.lineSpacing : 0);
    }
    if (view.m_ViewKind == 0)
    {
        dc->SelectStockObject(NULL_BRUSH);
        dc->SelectStockObject(BLACK_PEN);
        dc->Rectangle(area.left, area.top, area.right, area.bottom);
    }
    const uint32_t colour = DisplayTextColour(m_record);
    dc->SetTextColor(colour == kMessageColour ? font.messageColour : colour);
    dc->SetBkMode(TRANSPARENT);
    const int oldExtra = dc->SetTextCharacterExtra(font.characterExtra);
    const int alignment = static_cast<int>(PartFields::HorizontalAlignment(m_record));
    const int height = std::abs(font.logFont.lfHeight);
    if (font.ownFont)
        DrawTextLines(dc, area.left, area.top, area.right, area.bottom, shown, alignment, height, TRUE,
                      font.characterExtra, font.lineSpacing, font.codePage);
    else if (VerticalTextFlag(m_record) == 1)
        DrawVerticalText(dc, area.top, area.right, shown, 0, 0, font.codePage, 0);
    else
        DrawTextLines(dc, area.left, area.top, area.right, area.bottom, shown, alignment, height, TRUE, 0, 0,
                      font.codePage);
    dc->SetTextCharacterExtra(oldExtra);
    dc->RestoreDC(saved);
}
