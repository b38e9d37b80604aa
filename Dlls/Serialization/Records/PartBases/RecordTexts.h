// The text conversions of the records' CSV columns: colour numbers through the project database,
// patterns, the two states, font types through the font manager and character sets, each by the
// user-interface texts of Format470/RecordTextTables.h. A component that is not registered leaves
// the text empty (and a lookup answers -1).
#pragma once
#include <windows.h>

#include <cstdint>

#include "CString.h"
#include "CodeTextTable.h"

// The user-interface text of a number; empty for 0 or a text the string resources do not hold.
CString UiText(UINT textId);
// Whether the text equals UiText(textId), without a copy of it.
bool IsRecordText(UINT textId, const CString& text);
// The text UiText gives, from the text memo where it holds it, else made in spare: the fixed texts
// of ten thousand rows without a copy each. The same for a colour's text and the colour memo.
const CString& UiTextIn(UINT textId, CString& spare);
const CString& AmbrelTextIn(int colourNumber, CString& spare);
CString GetAmbrelText(int colourNumber);
int FindAmbrelTextNumber(const CString& text);
CString GetPatternText(int code);
int FindPatternCode(const CString& text);
CString GetTwoStateText(int value);
int ParseTwoStateText(const CString& text);
CString GetListedCodeText(int fontNumber);
int FindListedCodeText(const CString& text);
// The same through another table of font-type texts: the text of the font's type, and the font of
// the type whose text it is (-1 for none), so that one table serves both ways.
CString GetListedCodeText(int fontNumber, const CodeTextTable& fontTypeTexts);
int FindListedCodeText(const CString& text, const CodeTextTable& fontTypeTexts);
CString GetCharsetText(uint8_t characterSet);
uint8_t FindCharsetCode(const CString& text);
