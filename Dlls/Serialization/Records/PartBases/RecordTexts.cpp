/*
 * Turns codes, colours, fonts and character sets into display texts and finds them again from a
 * text. Fixed codes go through code tables whose text ids UiText resolves, colours through the
 * project database with the current ColourTextMemo in front, and fonts through the font manager's
 * type. Searches that find nothing return -1, except the character set search, which returns 0.
 */
#include "Records/PartBases/RecordTexts.h"

#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/FontManager/PanelFontRequest.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Format470/CsvTextIds.h"
#include "Format470/RecordTextTables.h"
#include "Records/PartBases/ColourTextMemo.h"
#include "SlotTable.h"
#include "UiText.h"

CString UiText(UINT textId)
{
    CString text;
    if (textId != 0)
        FetchUiText(textId, text);
    return text;
}

// Mirrors UiText: text id 0 stands for the empty text, so only an empty text matches it.
bool IsRecordText(UINT textId, const CString& text)
{
    return textId == 0 ? text.IsEmpty() : IsUiText(textId, text);
}

// Avoids a copy when the text is memoized. Otherwise the result refers to spare, which must
// outlive the use of the reference.
const CString& UiTextIn(UINT textId, CString& spare)
{
    if (const CString* held = textId != 0 ? MemoizedUiText(textId) : nullptr)
        return *held;
    return spare = UiText(textId);
}

namespace
{

CString TextOfCode(const CodeTextTable& table, int code)
{
    return UiText(table.TextIdOf(code));
}

// The code of the first row whose text equals the given one exactly; -1 when none does.
int CodeOfText(const CodeTextTable& table, const CString& text)
{
    for (size_t i = 0; i < table.count; ++i)
    {
        if (IsRecordText(table.entries[i].textId, text))
            return table.entries[i].code;
    }
    return -1;
}
} // namespace

namespace
{
CString AskColourText(int colourNumber)
{
    CString text;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_COLOUR_TEXT, static_cast<WPARAM>(colourNumber),
               reinterpret_cast<LPARAM>(&text));
    return text;
}

int AskColourNumber(const CString& text)
{
    const CString unpadded = UiText(TXT_UI_SER_COLOUR_UNPADDED);
    CString key = text;
    // Pads with zeros to three characters, so "7" is looked up as "007". Padding stops at once
    // when the key equals the one text that is kept short.
    while (key.GetLength() < 3 && key != unpadded)
        key = "0" + key;
    int32_t number = -1;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_FIND_COLOUR_TEXT, reinterpret_cast<WPARAM>(&key),
               reinterpret_cast<LPARAM>(&number));
    return number;
}
} // namespace

// The reference points either into the memo or to spare, so it must not be used after the one it
// refers to is gone.
const CString& AmbrelTextIn(int colourNumber, CString& spare)
{
    ColourTextMemo* memo = ColourTextMemo::Current();
    if (memo == nullptr)
        return spare = AskColourText(colourNumber);
    const auto known = memo->m_texts.find(colourNumber);
    return known != memo->m_texts.end() ? known->second
                                        : (memo->m_texts[colourNumber] = AskColourText(colourNumber));
}

CString GetAmbrelText(int colourNumber)
{
    CString spare;
    return AmbrelTextIn(colourNumber, spare);
}

int FindAmbrelTextNumber(const CString& text)
{
    ColourTextMemo* memo = ColourTextMemo::Current();
    if (memo == nullptr)
        return AskColourNumber(text);
    // The key is the text before padding, so "7" and "007" take separate entries; a failed search
    // is remembered as -1 too.
    const std::string key(static_cast<LPCSTR>(text), static_cast<size_t>(text.GetLength()));
    const auto known = memo->m_numbers.find(key);
    return known != memo->m_numbers.end() ? known->second : (memo->m_numbers[key] = AskColourNumber(text));
}

CString GetPatternText(int code)
{
    return TextOfCode(kPatternTexts, code);
}

int FindPatternCode(const CString& text)
{
    return CodeOfText(kPatternTexts, text);
}

CString GetTwoStateText(int value)
{
    return TextOfCode(kTwoStateTexts, value);
}

int ParseTwoStateText(const CString& text)
{
    return CodeOfText(kTwoStateTexts, text);
}

CString GetListedCodeText(int fontNumber)
{
    return GetListedCodeText(fontNumber, kFontTypeTexts);
}

int FindListedCodeText(const CString& text)
{
    return FindListedCodeText(text, kFontTypeTexts);
}

CString GetListedCodeText(int fontNumber, const CodeTextTable& fontTypeTexts)
{
    ScreenRecord request = PanelFontRequest::Make(PanelFontRequest::kOwnTexts, fontNumber, 0);
    // The type is preset to unknown because the reply is not checked: if the font manager writes
    // nothing, the unknown type is what gets looked up.
    PanelFontRequest::WriteFontType(request, PanelFontRequest::kUnknownFontType);
    SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_LOGFONT, 0, reinterpret_cast<LPARAM>(&request));
    return TextOfCode(fontTypeTexts, PanelFontRequest::ReadFontType(request));
}

// Goes from text to type code and then to the font manager's number for that type. A text without
// a row is still asked for, with type 255.
int FindListedCodeText(const CString& text, const CodeTextTable& fontTypeTexts)
{
    int typeByte = 255;
    for (size_t i = 0; i < fontTypeTexts.count; ++i)
    {
        if (IsRecordText(fontTypeTexts.entries[i].textId, text))
            typeByte = fontTypeTexts.entries[i].code; // the later match wins
    }
    int32_t fontNumber = -1;
    if (SendToSlot(SLOT_FONT_MANAGER, WM_FONT_FIND_NUMBER_OF_TYPE, static_cast<WPARAM>(typeByte),
                   reinterpret_cast<LPARAM>(&fontNumber)) != 1)
        return -1;
    return fontNumber;
}

CString GetCharsetText(uint8_t characterSet)
{
    const UINT textId = kCharsetTexts.TextIdOf(characterSet);
    // A character set without a row gets the common "other" text, which FindCharsetCode turns into
    // 0, so its own number does not survive the way through the text.
    return UiText(textId != 0 ? textId : TXT_UI_SER_CHARSET_OTHER);
}

// Ignores case, unlike the table search in CodeOfText, and tests the "other" text before any row.
uint8_t FindCharsetCode(const CString& text)
{
    if (text.CompareNoCase(UiText(TXT_UI_SER_CHARSET_OTHER)) == 0)
        return 0;
    for (size_t i = 0; i < kCharsetTexts.count; ++i)
    {
        if (text.CompareNoCase(UiText(kCharsetTexts.entries[i].textId)) == 0)
            return static_cast<uint8_t>(kCharsetTexts.entries[i].code);
    }
    return 0;
}
