#include "CMessageFontSection.h"

#include <memory>

#include "COutputDevice.h"
#include "CheckedFormat.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "MessageParam.h"
#include "PanelFontLookup.h"
#include "Records/Messages/MessageFontTable.h"
#include "SlotTable.h"

namespace
{
// The message manager's language names have at most 20 characters.
constexpr int kLanguageNameBuffer = 21;
// A message's font under the parts' font label: 1503 names the popup's title font.
constexpr int kMessageFontLabel = 3021;

int ScreenPixelsPerInch()
{
    HDC screen = GetDC(nullptr);
    const int pixels = screen != nullptr ? GetDeviceCaps(screen, LOGPIXELSY) : 96;
    if (screen != nullptr)
        ReleaseDC(nullptr, screen);
    return pixels > 0 ? pixels : 96;
}
} // namespace

void CMessageFontSection::Print()
{
    auto fonts = std::make_unique<MessageFontTable>();
    if (SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_GET_FONT_TABLE, 0, Ptr(*fonts)) != 0)
    {
        NewPage();
        DrawRule(RULE_DOUBLE_ABOVE);
        PrintTextIdLine(1501, 0);
        DrawRule(RULE_DOUBLE_BELOW);
        NewLines(1);
        int languages = 0;
        SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_GET_LANGUAGE_COUNT, reinterpret_cast<WPARAM>(&languages), 0);
        for (int32_t language = 0; language < languages; ++language)
        {
            PrintTextIdValue(10006, LanguageName(language), 0);
            for (int t = 0; t < fonts->m_Tables.GetSize(); ++t)
            {
                const auto* table = static_cast<const TextFontTable*>(fonts->m_Tables[t]);
                const TextFontRecord* entry = table != nullptr ? table->Item(language) : nullptr;
                if (entry != nullptr)
                    PrintFontBlock(*table, *entry);
            }
        }
    }
    DrawRule(RULE_SINGLE);
}

CString CMessageFontSection::LanguageName(int32_t language)
{
    char name[kLanguageNameBuffer] = {};
    SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_GET_LANGUAGE_NAME, static_cast<WPARAM>(language),
               reinterpret_cast<LPARAM>(name));
    name[kLanguageNameBuffer - 1] = '\0';
    return CString(name);
}

void CMessageFontSection::PrintFontBlock(const TextFontTable& table, const TextFontRecord& entry)
{
    DrawRule(RULE_SINGLE);
    BeginTable();
    // The table's number is the message's.
    PrintTextIdValue(1502, FormatNumber(table.m_Number), 0);
    // An entry that says it has a font of its own but carries none is shown by its panel font.
    if (entry.m_OwnFontFlag != 0 && entry.m_OwnFont != nullptr)
        PrintOwnFontRows(entry);
    else
        PrintPanelFontRows(entry);
    DrawRule(RULE_SINGLE);
    EndTable();
}

// The message fonts keep no style name: its place in the row stays empty.
void CMessageFontSection::PrintOwnFontRows(const TextFontRecord& entry)
{
    const MessageFont& own = *entry.m_OwnFont;
    const int pointSize = MulDiv(-own.m_LogFont.lfHeight, 72, ScreenPixelsPerInch());
    PrintTextIdValue(kMessageFontLabel,
                     CheckedFormat::Format(PrintText(10007),
                                           {FaceName(own.m_LogFont), int32_t{pointSize}, CString(),
                                            CharsetText(own.m_LogFont.lfCharSet),
                                            int32_t{own.m_CharacterSpacing}, int32_t{own.m_LineSpacing}}),
                     0);
    PrintColourRow(1504, static_cast<uint32_t>(entry.m_TextColour), 0);
    LOGFONTA sample = own.m_LogFont;
    sample.lfHeight = m_reportFont.lfHeight;
    sample.lfWidth = m_reportFont.lfWidth;
    PrintTextIdValueInFont(1505, entry.m_Text, sample, 0);
}

void CMessageFontSection::PrintPanelFontRows(const TextFontRecord& entry)
{
    const auto fontNumber = static_cast<uint32_t>(entry.m_FontNumber);
    const LOGFONTA font = PanelFontLookup::Font(fontNumber);
    // The message's font by its number, as the message windows name it: the font manager's name list
    // is in its table's order, not numbered from 0.
    PrintTextIdValue(kMessageFontLabel, PanelFontLookup::NameOf(fontNumber), 0);
    PrintColourRow(1504, static_cast<uint32_t>(entry.m_TextColour), 0);
    PrintTextIdValueInFace(1505, entry.m_Text, FaceName(font), 0, font.lfCharSet);
}
