// The refit of a part's messages into its room: the message manager's table is fetched, every
// language's entry of the part's messages is fitted, and the changed entries go back marked.
#include "PartBases/CPartsObject.h"

#include <algorithm>

#include "CStringArray.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Records/Messages/LabelTable.h"
#include "Records/Messages/TextFontRecord.h"
#include "Records/ScreenObjects/ConditionTextRecord.h"
#include "SlotTable.h"

namespace
{
// The margin is taken once from the width and once from the height: a part from x 10 to x 110
// leaves 97 for its text.
constexpr int kFrameInset = 3;

// The message's own font fitted like a part's own font: through a font record of its values.
void FitMessageFont(CDC* dc, MessageFont& font, const CString& text, int width, int height)
{
    // FitFontToFrame works on a FontRecord, so the message's values go in and the fitted ones come
    // back. The code page only steers the measuring and is not copied back. A text with nothing to
    // fit brings the old values back unchanged.
    FontRecord fitted;
    fitted.m_LogFont = font.m_LogFont;
    PartFields::CharacterExtra(fitted) = font.m_CharacterSpacing;
    PartFields::LineSpacing(fitted) = font.m_LineSpacing;
    PartFields::CodePage(fitted) = font.m_CodePage;
    CStringArray lines;
    CScreenEntity::SplitTextLines(text, lines);
    CPartsObject::FitFontToFrame(dc, fitted, lines, width, height);
    font.m_LogFont = fitted.m_LogFont;
    font.m_CharacterSpacing = PartFields::CharacterExtra(fitted);
    font.m_LineSpacing = PartFields::LineSpacing(fitted);
}

// A message without a font of its own takes its size from the part's magnification, so this fit
// changes the part's record and leaves the message alone.
void FitMagnification(PartsRecord& record, const CString& text, int width, int height)
{
    CStringArray lines;
    CScreenEntity::SplitTextLines(text, lines);
    CString longest;
    for (int i = 0; i < lines.GetSize(); ++i)
        if (lines.GetAt(i).GetLength() > longest.GetLength())
            longest = lines.GetAt(i);
    if (lines.GetSize() == 0 || longest.IsEmpty())
        return;
    CScreenEntity::FitTextMagnification(&PartFields::MagnificationX(record), &PartFields::MagnificationY(record),
                                        static_cast<int>(lines.GetSize()), width, height, longest, 0, FALSE);
}
} // namespace

int CPartsObject::FitStateMessageFonts(CDC* dc, PartsRecord& record, const PartStateTexts& texts)
{
    if (dc == nullptr || !texts.IsPresent())
        return 0;
    const int32_t numbers[2] = {*texts.onMessage, *texts.offMessage};
    const int width = record.m_EndPoint.x - record.m_StartPoint.x - kFrameInset;
    const int height = record.m_EndPoint.y - record.m_StartPoint.y - kFrameInset;
    return FitMessageFonts(dc, record, numbers, 2, width, height);
}

// The result is the manager's answer to the import, or 0 when there is no device context or the
// table could not be fetched. The numbers may come in any order, since each message of the table
// is looked up among them.
int CPartsObject::FitMessageFonts(CDC* dc, PartsRecord& record, const int32_t* numbers, int count, int width,
                                  int height)
{
    if (dc == nullptr)
        return 0;
    ConditionListRecord table;
    if (SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_EXPORT_TABLE, 0, reinterpret_cast<LPARAM>(&table)) == 0)
        return 0;
    int32_t languages = 0;
    // The count starts at 0, so without an answer no entry is fitted and the table goes back
    // unmarked.
    SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_GET_LANGUAGE_COUNT, reinterpret_cast<WPARAM>(&languages), 0);
    for (int i = 0; i < table.m_Elements.GetSize(); ++i)
    {
        auto* message = static_cast<LabelTable*>(table.m_Elements[i]);
        if (message == nullptr || std::find(numbers, numbers + count, message->m_Number) == numbers + count)
            continue;
        for (int32_t language = 0; language < languages; ++language)
        {
            TextFontRecord* entry = message->Item(language);
            if (entry == nullptr)
                continue;
            if (entry->m_OwnFontFlag != 1 || entry->m_OwnFont == nullptr)
            {
                // Nothing is marked here, because only the part's record has changed.
                FitMagnification(record, entry->m_Text, width, height);
                continue;
            }
            FitMessageFont(dc, *entry->m_OwnFont, entry->m_Text, width, height);
            // Both levels are marked: the entry of this language and the message that holds it.
            entry->m_EditState = TEXT_ITEM_CHANGED;
            message->m_Kind = LABEL_CHANGED;
        }
    }
    return static_cast<int>(SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_IMPORT_TABLE, 0, reinterpret_cast<LPARAM>(&table)));
}
