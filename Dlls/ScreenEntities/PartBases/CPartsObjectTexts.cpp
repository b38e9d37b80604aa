// The state text of a part: from its own texts and fonts or from the message library, placed by the
// part's alignments, refitted into a fixed frame after a resize while the user asks for it.
#include "PartBases/CPartsObject.h"

#include <algorithm>
#include <vector>
#include <cstdlib>

#include "CFont.h"
#include "CFontDialog.h"
#include "CStringArray.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/Core/WorkspaceValueId.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/FontManager/PanelFontRequest.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Records/Editor/EditorViewOptions.h"
#include "Records/Messages/TextFontRecord.h"
#include "Records/ScreenObjects/ConditionTextRecord.h"
#include "SlotTable.h"
#include "Entities/MessageFetch.h"
#include "Entities/ScreenFontCache.h"

namespace
{
// A state colour equal to this value is not drawn as such: it stands for the message's own colour,
// or for black when the part has its own texts.
constexpr COLORREF kMessageColour = 0xC8D0D4;
// Upper bound for both the fitted character spacing and the fitted line spacing.
constexpr int kFitLimit = 100;
// Start of the search for the smallest spacing. It lies above kFitLimit, so the limit decides when
// every line has plenty of room.
constexpr int kFirstCharacterExtra = 200;
constexpr int kFrameInset = 3;
constexpr int kLargestMagnification = 8;

// A record's magnification outside the dialogs' range draws at the nearest one.
int Magnification(int32_t value)
{
    // For example 12 draws as 8 and -1 as 0; the record itself keeps its value.
    return std::clamp<int>(value, 0, kLargestMagnification);
}

template <class T> LPARAM Param(T* pointer)
{
    return reinterpret_cast<LPARAM>(pointer);
}

// The request record carries the question out and the description back. On failure out is left
// untouched, so callers go on with the values their description started with.
bool PanelFont(uint32_t kind, int32_t number, uint8_t styleByte, PanelFontDescription& out)
{
    ScreenRecord request = PanelFontRequest::Make(kind, number, styleByte);
    if (SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_PANEL_FONT, 0, Param(&request)) == 0)
        return false;
    out = PanelFontRequest::ReadDescription(request);
    return true;
}

// The font, spacings and text a state text is drawn with.
struct StateFont
{
    LOGFONTA logFont = {};
    int characterExtra = 0;
    int lineSpacing = 0;
    // Stays -1 when the font manager has no description for the panel font.
    int codePage = -1;
    bool messageOwnFont = false;
    CString text;
    COLORREF colour = 0;
};

// Width (extent and trailing overhang) and height of one line in the selected font.
SIZE MeasureLine(CDC* dc, const CString& line, int codePage)
{
    const CSize extent = dc->GetTextExtent(line, line.GetLength());
    int height = 0;
    int overhang = 0;
    CScreenEntity::MeasureTrailingOverhang(dc->GetSafeHdc(), &height, &overhang, line, line.GetLength(), codePage);
    // The height comes from the text extent; the one measured along with the overhang is not used.
    return {extent.cx + overhang, extent.cy};
}

// The index of the widest line (the first of equal ones) in the selected font; -1 for no lines.
int WidestLine(CDC* dc, const CStringArray& lines, int codePage, SIZE* size)
{
    int widest = -1;
    SIZE best = {0, 0};
    for (int i = 0; i < lines.GetSize(); ++i)
    {
        const SIZE line = MeasureLine(dc, lines.GetAt(i), codePage);
        // The first line is taken even at width 0, so -1 comes back only for an empty array. The
        // strict comparison keeps the first of equally wide lines.
        if (widest < 0 || line.cx > best.cx)
        {
            widest = i;
            best = line;
        }
    }
    if (size != nullptr)
        *size = best;
    return widest;
}

// The font comes by value, so the trial height never reaches the caller's record. The negative
// height asks GDI for the character height without internal leading, and width 0 lets it choose
// the width that suits that height.
SIZE MeasureAtHeight(CDC* dc, LOGFONTA font, int height, const CString& line, int codePage)
{
    font.lfHeight = -height;
    font.lfWidth = 0;
    CFont trial;
    trial.CreateFontIndirect(&font);
    HGDIOBJ previous = dc->SelectObject(&trial);
    const SIZE size = MeasureLine(dc, line, codePage);
    // The old font has to go back before trial is destroyed, because GDI does not delete a font
    // that is still selected.
    dc->SelectObject(previous);
    return size;
}

// Alignments 1 and 5 both centre but round differently: in a frame from 0 to 10 a text 5 wide
// starts at 5 - 2 = 3 with 1 and at 5 / 2 = 2 with 5. The right and the default left placement
// keep 2 free at the edge.
int PlacedX(const RECT& frame, int width, uint32_t alignment)
{
    switch (alignment)
    {
    case 1:
        return frame.left + (frame.right - frame.left) / 2 - width / 2;
    case 2:
        return frame.right - width - 2;
    case 5:
        return (frame.right + frame.left - width) / 2;
    default:
        return frame.left + 2;
    }
}

int PlacedY(const RECT& frame, int lines, int lineHeight, int spacing, uint32_t alignment)
{
    // The spacing counts only between lines: three lines of 10 with spacing 4 make 10 + 2 * 14 =
    // 38. The bottom case subtracts the same sum in another form, plus a margin of 2.
    const int total = lines <= 1 ? lines * lineHeight : lineHeight + (lines - 1) * (lineHeight + spacing);
    switch (alignment)
    {
    case 1:
    case 8:
        return frame.top + (frame.bottom - frame.top) / 2 - total / 2;
    case 4:
        return frame.bottom - (lines - 1) * spacing - lines * lineHeight - 2;
    default:
        return frame.top + 2;
    }
}

RECT FrameOf(const PartsRecord& record)
{
    return {record.m_StartPoint.x, record.m_StartPoint.y, record.m_EndPoint.x, record.m_EndPoint.y};
}

// The line count and longest line (in characters, the first of equal ones) over the state texts.
void LongestOverStates(const CString* const* texts, int count, int& lines, CString& longest)
{
    lines = 0;
    longest.Empty();
    for (const CString* text : std::vector<const CString*>(texts, texts + count))
    {
        CStringArray split;
        CScreenEntity::SplitTextLines(*text, split);
        // Line count and longest line are gathered separately and may come from different states:
        // a text of three short lines and one of a single long line give 3 and the long line.
        lines = std::max(lines, static_cast<int>(split.GetSize()));
        for (int i = 0; i < split.GetSize(); ++i)
            if (split.GetAt(i).GetLength() > longest.GetLength())
                longest = split.GetAt(i);
    }
}
} // namespace

// The out value is the user's setting alone, while the result also needs a pending refit of this
// part. The setting reads as off when the core does not answer.
int CPartsObject::IsTextRefitRequested(int* out)
{
    int32_t autoResize = 0;
    SendToSlot(SLOT_CORE, WM_CORE_GET_VALUE, WSV_TEXT_AUTO_RESIZE, Param(&autoResize));
    if (out != nullptr)
        *out = autoResize;
    return autoResize != 0 && m_RefitPending != 0;
}

// One magnification serves all the texts passed in, so it is fitted to the largest line count
// together with the longest line. If all texts are empty the record keeps its magnification.
void CPartsObject::FitPanelMagnification(PartsRecord& record, const CString* const* texts, int count, int charWidth)
{
    int lines = 0;
    CString longest;
    LongestOverStates(texts, count, lines, longest);
    if (lines != 0 && !longest.IsEmpty())
        FitTextMagnification(&PartFields::MagnificationX(record), &PartFields::MagnificationY(record), lines,
                             record.m_EndPoint.x - record.m_StartPoint.x - kFrameInset,
                             record.m_EndPoint.y - record.m_StartPoint.y - kFrameInset, longest, charWidth, FALSE);
}

int CPartsObject::PanelFontWidth(PartsRecord& record)
{
    PanelFontDescription description;
    const uint8_t styleByte = PartFields::TextSizeByte(record);
    return PanelFont(PanelFontRequest::kOwnTexts, PartFields::PanelFontNumber(record), styleByte, description)
               ? description.width
               : 0;
}

// The fit runs in three steps that build on each other: the largest height at which the widest
// line and the line count fit, then the character spacing that fills the width at that height,
// then the line spacing that fills what is left of the frame's height. The device context must not
// be null; its font is put back after each measurement.
void CPartsObject::FitFontToFrame(CDC* dc, FontRecord& font, const CStringArray& lines, int width, int height)
{
    const int codePage = PartFields::CodePage(font);
    const ScreenFontCache::Lease current = ScreenFontCache::Shared().Font(font.m_LogFont);
    HGDIOBJ previous = dc->SelectObject(current.Get());
    // The widest line is found once, in the font as it stands, and then represents all lines
    // during the search for the height.
    const int widest = WidestLine(dc, lines, codePage, nullptr);
    dc->SelectObject(previous);
    const int count = static_cast<int>(lines.GetSize());
    // Without any visible width to fit, the font record stays exactly as it was.
    if (widest < 0 || lines.GetAt(widest).IsEmpty())
        return;
    const CString& longest = lines.GetAt(widest);
    // Both comparisons are strict: two lines of height 20 need a frame higher than 40.
    auto fits = [&](int k) {
        const SIZE size = MeasureAtHeight(dc, font.m_LogFont, k, longest, codePage);
        return size.cx < width && count * size.cy < height;
    };
    // Each trial is one size larger; the first that no longer fits ends the search, and the frame's
    // height bounds it, so an odd font metric cannot keep it running.
    const int cap = std::max(1, height);
    // Size 1 is taken without a trial, so even a frame too small for any text gets a valid height.
    int k = 1;
    while (k < cap && fits(k + 1))
        ++k;
    font.m_LogFont.lfHeight = -k;
    font.m_LogFont.lfWidth = 0;

    int extra = kFirstCharacterExtra;
    for (int i = 0; i < count; ++i)
    {
        const CString& line = lines.GetAt(i);
        // The spacing is shared among the gaps between characters, so a line of length 5 has 4
        // gaps; a single character counts as one gap to avoid dividing by zero.
        const int m = line.GetLength() == 1 ? 1 : line.GetLength() - 1;
        if (m < 1)
        {
            // An empty line has a length of 0 and so no gap at all; it brings the spacing of the
            // whole text down to 0.
            extra = std::min(extra, 0);
            continue;
        }
        // With width 100, a line measured at 80 and 4 gaps, each gap can take 20 / 4 = 5. The
        // smallest value over the lines wins, since one spacing applies to them all.
        const int c = (width - MeasureAtHeight(dc, font.m_LogFont, k, line, codePage).cx) / m;
        if (c >= 0)
            extra = std::min(extra, c);
    }
    PartFields::CharacterExtra(font) = std::min(extra, kFitLimit);

    const int lineHeight = MeasureAtHeight(dc, font.m_LogFont, k, longest, codePage).cy;
    int spacing = 0;
    // The rest of the height is spread over the gaps between lines: height 100 with three lines of
    // 20 gives 40 / 2 = 20. A single line, or lines higher than the frame, get 0.
    if (count > 1 && height >= count * lineHeight)
        spacing = (height - count * lineHeight) / (count - 1);
    PartFields::LineSpacing(font) = std::min(spacing, kFitLimit);
}

// Each state's font is fitted to its own text, so the two states can end up with different sizes.
void CPartsObject::FitStateFonts(CDC* dc, PartsRecord& record, const PartStateTexts& texts)
{
    if (dc == nullptr || !texts.IsPresent())
        return;
    const int width = record.m_EndPoint.x - record.m_StartPoint.x - kFrameInset;
    const int height = record.m_EndPoint.y - record.m_StartPoint.y - kFrameInset;
    CStringArray onLines;
    SplitTextLines(*texts.onText, onLines);
    FitFontToFrame(dc, PartFields::OnFont(record), onLines, width, height);
    CStringArray offLines;
    SplitTextLines(*texts.offText, offLines);
    FitFontToFrame(dc, PartFields::OffFont(record), offLines, width, height);
}

// The extent covers both states: width and height are each the larger of the two and may come from
// different states.
void CPartsObject::MeasureStateText(CDC* dc, PartsRecord& record, const PartStateTexts& texts)
{
    if (dc == nullptr || !texts.IsPresent())
        return;
    SIZE measured[2] = {};
    FontRecord* fonts[2] = {&PartFields::OnFont(record), &PartFields::OffFont(record)};
    const CString* stateTexts[2] = {texts.onText, texts.offText};
    for (int state = 0; state < 2; ++state)
    {
        const ScreenFontCache::Lease font = ScreenFontCache::Shared().Font(fonts[state]->m_LogFont);
        HGDIOBJ previous = dc->SelectObject(font.Get());
        CStringArray lines;
        SplitTextLines(*stateTexts[state], lines);
        SIZE longest = {0, 0};
        WidestLine(dc, lines, PartFields::CodePage(*fonts[state]), &longest);
        dc->SelectObject(previous);
        const int n = static_cast<int>(lines.GetSize());
        const int spacing = PartFields::LineSpacing(*fonts[state]);
        // Every line counts with the height of the widest one: two lines of 20 with spacing 5 make
        // 45.
        measured[state] = {longest.cx, n * longest.cy + std::max(0, n - 1) * spacing};
    }
    texts.extent->cx = std::max(measured[0].cx, measured[1].cx);
    texts.extent->cy = std::max(measured[0].cy, measured[1].cy);
}

// The text and font come from one of three sources: the message library, the part's own Windows
// fonts, or a panel font scaled by the magnification. A requested refit changes the record or the
// message before its values are read for drawing. From there on all sources share the same
// measuring, placing and drawing.
int CPartsObject::DrawStateText(CDC* dc, const EditorViewOptions& view, PartsRecord& record,
                                const PartStateTexts& texts, BOOL onState)
{
    // Both early returns leave m_RefitPending set, so a refit waits for a draw that gets through.
    if (PartFields::NoTextFlag(record) == 1 || !texts.IsPresent())
        return 1;
    if (dc == nullptr)
        return 0;
    // A refit measures in fonts of its own, with the whole state saved around it. Otherwise the text
    // sets back the font, background mode, colour and spacing it changes, and selects a font only
    // when there is text to draw in it: under Wine selecting a font, or restoring a saved state,
    // which selects its font again, costs more than the text itself.
    const bool refit = IsTextRefitRequested(nullptr) != 0;
    const int saved = refit ? dc->SaveDC() : 0;
    const bool fromLibrary = PartFields::TextSource(record) == 1;
    const bool fixedFrame = PartFields::WindowsFontFlag(record) == 1;

    // This has to precede FetchMessage below: the fitted fonts go back to the message manager, and
    // the fetch then reads them from there.
    if (refit && fromLibrary)
        FitStateMessageFonts(dc, record, texts);

    StateFont chosen;
    TextFontRecord message;
    if (fromLibrary)
    {
        message = FetchMessage(onState ? *texts.onMessage : *texts.offMessage);
        chosen.text = message.m_Text;
        if (HasOwnFont(message))
        {
            chosen.messageOwnFont = true;
            chosen.logFont = message.m_OwnFont->m_LogFont;
            chosen.characterExtra = message.m_OwnFont->m_CharacterSpacing;
            chosen.lineSpacing = message.m_OwnFont->m_LineSpacing;
            chosen.codePage = message.m_OwnFont->m_CodePage;
        }
        else
        {
            // Without an answer the description keeps its initial values, and the font is still
            // built from them.
            PanelFontDescription description;
            if (PanelFont(PanelFontRequest::kMessageTexts, message.m_FontNumber, 0, description))
                chosen.codePage = description.codePage;
            BuildPanelFont(description, &view, Magnification(PartFields::MagnificationX(record)),
                           Magnification(PartFields::MagnificationY(record)), &chosen.logFont);
        }
    }
    else if (fixedFrame)
    {
        // The fit writes into the record's fonts, so it must run before the values are copied from
        // them.
        if (refit)
            FitStateFonts(dc, record, texts);
        FontRecord& font = onState ? PartFields::OnFont(record) : PartFields::OffFont(record);
        chosen.logFont = font.m_LogFont;
        chosen.characterExtra = PartFields::CharacterExtra(font);
        chosen.lineSpacing = PartFields::LineSpacing(font);
        chosen.codePage = PartFields::CodePage(font);
        chosen.text = onState ? *texts.onText : *texts.offText;
    }
    else
    {
        const uint8_t styleByte = PartFields::TextSizeByte(record);
        PanelFontDescription description;
        if (PanelFont(PanelFontRequest::kOwnTexts, PartFields::PanelFontNumber(record), styleByte, description))
            chosen.codePage = description.codePage;
        PartFields::TextSizeByte(record) = styleByte;
        if (refit)
        {
            // Both texts take part whichever state is drawn, so the size does not change when the
            // state switches. BuildPanelFont below already reads the new magnification.
            const CString* both[2] = {texts.onText, texts.offText};
            FitPanelMagnification(record, both, 2, description.width);
        }
        BuildPanelFont(description, &view, Magnification(PartFields::MagnificationX(record)),
                       Magnification(PartFields::MagnificationY(record)), &chosen.logFont);
        chosen.text = onState ? *texts.onText : *texts.offText;
    }
    const COLORREF colour = onState ? *texts.onColour : *texts.offColour;
    // An explicit state colour wins over the message's colour.
    chosen.colour = colour != kMessageColour ? colour : (fromLibrary ? message.m_TextColour : 0);

    const bool drawsText = !chosen.text.IsEmpty();
    ScreenFontCache::Lease font;
    HGDIOBJ previousFont = nullptr;
    if (drawsText)
    {
        font = ScreenFontCache::Shared().Font(chosen.logFont);
        previousFont = dc->SelectObject(font.Get());
    }
    const int previousBkMode = dc->SetBkMode(TRANSPARENT);
    const COLORREF previousColour = dc->SetTextColor(chosen.colour);
    CStringArray lines;
    SplitTextLines(chosen.text, lines);
    // The spacing must be set before the lines are measured, because the text extent includes it.
    const int previousExtra = dc->SetTextCharacterExtra(chosen.characterExtra);
    SIZE longest = {0, 0};
    WidestLine(dc, lines, chosen.codePage, &longest);
    // GDI adds the spacing after every character, the last one too. Four characters with spacing 5
    // are measured 20 wider, but only 15 lie between them, so one spacing is taken off before the
    // text is placed.
    const int w = longest.cx - chosen.characterExtra;
    const int n = static_cast<int>(lines.GetSize());
    const RECT frame = FrameOf(record);
    const int x = PlacedX(frame, w, PartFields::HorizontalAlignment(record));
    const int y = PlacedY(frame, n, longest.cy, chosen.lineSpacing, PartFields::VerticalAlignment(record));
    // Only a part with its own Windows fonts reports an extent; for the others it is reset to
    // zero.
    if (fixedFrame)
        MeasureStateText(dc, record, texts);
    else
        *texts.extent = {0, 0};
    const int result = DrawTextLines(dc, x, y, x + w, y + n * longest.cy + std::max(0, n - 1) * chosen.lineSpacing,
                                     chosen.text, static_cast<int>(PartFields::HorizontalAlignment(record)),
                                     std::abs(chosen.logFont.lfHeight), !chosen.messageOwnFont, chosen.characterExtra,
                                     chosen.lineSpacing, chosen.codePage);
    if (chosen.messageOwnFont)
        RegisterWindowsFont(chosen.logFont, chosen.characterExtra, chosen.lineSpacing);
    dc->SetTextCharacterExtra(previousExtra);
    dc->SetTextColor(previousColour);
    dc->SetBkMode(previousBkMode);
    // The old font returns to the device context while the lease still holds the cached one, since
    // the lease ends with this method.
    if (drawsText)
        dc->SelectObject(previousFont);
    // The value is 0 without a refit and also when SaveDC failed; in both cases there is no state
    // to restore.
    if (saved != 0)
        dc->RestoreDC(saved);
    // The request is cleared even if the user's setting was off, so switching the setting on later
    // does not refit an earlier resize.
    m_RefitPending = 0;
    return result;
}

// The dialog offers no colour, underline or strike-out: those belong to the message, not its font.
int CPartsObject::EditStateMessageFont(int32_t messageNumber, void*)
{
    TextFontRecord message;
    const LRESULT answer = SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_GET_MESSAGE, static_cast<WPARAM>(messageNumber),
                                      Param(&message));
    // The font may only be touched once the message was found and has one; otherwise the manager's
    // answer goes back to the caller as it is.
    if (answer != 1 || !HasOwnFont(message))
        return static_cast<int>(answer);
    CFontDialog dialog(&message.m_OwnFont->m_LogFont, CF_SCREENFONTS | CF_EFFECTS);
    dialog.m_cf.Flags &= ~static_cast<DWORD>(CF_EFFECTS);
    // The answer is 1 at this point, so a cancelled dialog returns the same value as a changed
    // font.
    if (dialog.DoModal() != IDOK)
        return static_cast<int>(answer);
    // The choice lands in the local copy of the message and takes effect only by sending that copy
    // back.
    dialog.GetCurrentFont(&message.m_OwnFont->m_LogFont);
    SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_SET_MESSAGE, static_cast<WPARAM>(messageNumber), Param(&message));
    return 1;
}

int CPartsObject::ChooseStateMessage(int32_t* messageNumber, const PartsRecord&)
{
    if (messageNumber == nullptr)
        return 0;
    // The message manager copies the whole list record from lParam.
    ConditionListRecord request;
    // A part without a message yet opens the list at number 1.
    request.m_MessageNumber = *messageNumber != 0 ? *messageNumber : 1;
    request.SetMode(static_cast<int32_t>(MSGM_EDIT_PICK));
    const LRESULT answer = SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_EDIT_MESSAGE, MSGM_EDIT_PICK, Param(&request));
    // If nothing was chosen the caller's number stays as it was, and the manager's own answer is
    // passed on.
    if (answer != MSGM_BROWSER_CHOSEN)
        return static_cast<int>(answer);
    *messageNumber = request.m_MessageNumber;
    return 1;
}

int CPartsObject::MessageHasOwnFont(int32_t messageNumber, const PartsRecord& record)
{
    // With its own texts a part refers to no message, so the number is not looked up. A failed
    // lookup also counts as no own font.
    if (PartFields::TextSource(record) != 1)
        return 0;
    TextFontRecord message;
    if (SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_GET_MESSAGE, static_cast<WPARAM>(messageNumber), Param(&message)) != 1)
        return 0;
    return message.m_OwnFontFlag == 1;
}
