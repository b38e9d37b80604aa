/*
 * Prints a key button either as a part of its own or as one action inside another part's rows.
 * Both entry points share the key name and key value helpers and differ in column, in the
 * character set row and in the appearance block that only Write prints. The font manager supplies
 * the font and the listed names, and a shared table set supplies the key's text.
 */
#include "CKeyButtonReportWriter.h"

#include <algorithm>
#include <iterator>

#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/FontManager/PanelFontInfo.h"
#include "KeyNameTableSet.h"
#include "MessageParam.h"
#include "Records/Fonts/CFontEntryList.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "SlotTable.h"

namespace
{
// The keys that carry a value of their own.
constexpr int32_t kValueKeys[] = {65458, 65459, 65522, 65523};

bool CarriesValue(int32_t keyCode)
{
    return std::find(std::begin(kValueKeys), std::end(kValueKeys), keyCode) != std::end(kValueKeys);
}

// The font manager's name of a font number: the last listed entry of that number; empty when none is.
CString CharsetName(uint8_t number)
{
    CFontEntryList fonts;
    SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_FONT_LIST, 0, Ptr(fonts));
    CString name;
    for (int i = 0; i < fonts.GetSize(); ++i)
    {
        const FontEntry* entry = fonts.GetAt(i);
        // The search goes on after a match, so that a later entry with the same number replaces
        // the name; null entries are skipped.
        if (entry != nullptr && entry->m_FontNumber == number)
            name = entry->m_FirstText;
    }
    return name;
}
} // namespace

void CKeyButtonReportWriter::Write(PartsRecord* record)
{
    BeginPart(record, 4601);
    KeyButtonRecord& key = Record<KeyButtonRecord>();
    PrintTextIdValue(1005, key.NameText(), 0);
    PrintKeyNameRow(key, 0);
    PrintKeyValueRows(key, 1, true);
    PrintButtonAppearanceBlock(key, 3176, KIND1_NOTHING);
}

void CKeyButtonReportWriter::WriteAction(PartsRecord& record)
{
    // The cast is unchecked, so the caller must pass a record that really is a KeyButtonRecord.
    KeyButtonRecord& key = static_cast<KeyButtonRecord&>(record);
    PrintTextIdValue(7900, PrintText(4603), 1);
    PrintTextIdValue(1011, key.NameText(), 2);
    PrintKeyNameRow(key, 2);
    PrintKeyValueRows(key, 2, false);
}

void CKeyButtonReportWriter::PrintKeyNameRow(KeyButtonRecord& key, int column)
{
    PanelFontInfo font;
    font.m_CharsetNumber = key.CharacterSetNumber();
    SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_CHARSET_FONT, 0, Ptr(font));
    KeyNameTableSet& names = KeyNameTableSet::Instance();
    // The table set is a shared instance, so the character set must be selected right before the
    // key text is read; otherwise the text would come from whichever set was chosen last.
    names.SelectCharacterSet(key.CharacterSetNumber());
    const CString name = names.GetKeyText(static_cast<uint32_t>(key.KeyCode()));
    PrintTextIdValueInFace(3132, name, FaceName(font.m_LogFont), column, font.m_LogFont.lfCharSet);
}

void CKeyButtonReportWriter::PrintKeyValueRows(KeyButtonRecord& key, int column, bool withCharset)
{
    const CString value = FormatNumber(static_cast<int32_t>(key.KeyValue()));
    // The same value can appear under two labels. An "Alt" modifier, in any letter case, prints it
    // in row 64, and one of the four value keys prints it in row 7406; Alt with key 65458 prints
    // both.
    if (key.ModifierText().CompareNoCase("Alt") == 0)
        PrintTextIdValue(64, value, column);
    if (withCharset)
        PrintTextIdValue(196, CharsetName(key.CharacterSetNumber()), column);
    if (CarriesValue(key.KeyCode()))
        PrintTextIdValue(7406, value, column);
}
