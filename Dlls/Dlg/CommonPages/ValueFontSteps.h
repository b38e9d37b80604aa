// The steps the display and format pages share for the font of a value or text: the magnification
// texts of the series' character-scale codes (nine, 0 to 8, or six, 0 to 4 and 8), the weight texts, and the point size of fonts sized in points
// (8 to 128) with its spin, its check while typing and its refusal (message 48 with the range).
#pragma once
#include <windows.h>

#include <cstdint>

class CWnd;
class CFontEntryList;
class CString;

class ValueFontSteps
{
public:
    static constexpr int kMinimumPointSize = 8;
    static constexpr int kMaximumPointSize = 128;
    // The panel-font request kind of a page's own texts (PanelFontRequest::kOwnTexts).
    static constexpr uint32_t kOwnTextsRequest = 2;

    static void FillMagnifications(CWnd& page, int list);
    static void FillWeights(CWnd& page, int list);
    static int Position(CWnd& page, int list);
    static void Select(CWnd& page, int list, int position);

    // A number field's spin step: up adds 1 up to the maximum, down takes 1 down to the minimum, and a
    // value above the maximum steps down to one below it.
    static int StepWithin(int value, int delta, int minimum, int maximum);
    // The spin's step of the field: a new size within the range reaches the record.
    static void StepPointSize(CWnd& page, int editId, int delta, uint8_t& recordSize);
    // A change of the field: the page's size takes its number; a text that is no integer or lies above
    // the range is refused at once; a size within the range reaches the record.
    static void PointSizeChanged(CWnd& page, int editId, int& pageSize, uint8_t& recordSize);
    static bool InRange(int size) { return size >= kMinimumPointSize && size <= kMaximumPointSize; }
    // Message 48 formatted with the range, the focus in the field with its text selected.
    static void RefuseRange(CWnd& page, int editId, int minimum, int maximum);

    // The font number listed under that name (exact comparison, the first entry wins) in the font
    // manager's font list, which is asked for while the list is still empty; 0 when no entry has it.
    static uint8_t FontNumberOfListedName(CFontEntryList& fonts, const CString& name);
    // The list's entry that names the font of that number (the font list asked for while still empty);
    // -1 when the list does not offer it.
    static int ListedPositionOfNumber(CWnd& page, int list, CFontEntryList& fonts, uint32_t number);
    // The font manager's kind of a font number (the pages' request: 9 and 10 for the fonts sized in
    // points), asked with that request kind; 0 for number 0 and when the manager does not know the font.
    static int FontTypeOfNumber(int number, uint32_t requestKind = kOwnTextsRequest);
    // The type of the font listed under that name; 0 when no entry has the name.
    static int FontTypeOfListedName(CFontEntryList& fonts, const CString& name);
    // Whether a file that keeps only the font's type keeps the listed font: a type reads back as the
    // first font of that type, so a font sharing its type with an earlier one, or one of no panel type
    // (a Windows font), cannot be kept.
    static bool KeptByType(CFontEntryList& fonts, const CString& name);
};
