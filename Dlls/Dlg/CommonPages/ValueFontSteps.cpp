/*
 * Supplies the value pages with steps for their font controls: list filling and selection, point
 * sizes by spin or typing, and lookups between font names, numbers and types. The lookups go from
 * a listed name to its number and from there to its type by a request to the font manager, with 0
 * for nothing found at each stage. They share a font list owned by the caller, which is requested
 * only while it is empty, so a filled list is reused as it is. Typed sizes are judged by the hub
 * and by the size limits before they reach the record.
 */
#include "CommonPages/ValueFontSteps.h"

#include <cstdlib>

#include "CWnd.h"
#include "CommonPages/CharacterScales.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/FontManager/PanelFontRequest.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogLibraryState.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "MessageBox.h"
#include "Records/Fonts/CFontEntryList.h"
#include "SlotTable.h"

namespace
{
// The order gives the list positions: 0 is regular, 1 is bold. The count passed in FillWeights
// must match.
constexpr UINT kWeightTexts[] = {TXT_UI_VALUE_WEIGHT_REGULAR, TXT_UI_VALUE_WEIGHT_BOLD};

void AddTexts(CWnd& page, int list, const UINT* texts, int count)
{
    for (int i = 0; i < count; ++i)
        ::SendDlgItemMessageA(page.GetSafeHwnd(), list, CB_ADDSTRING, 0,
                              reinterpret_cast<LPARAM>(LPCSTR(UiText(static_cast<int>(texts[i])))));
}
} // namespace

// The texts of the bound series' character-scale codes, in its order.
void ValueFontSteps::FillMagnifications(CWnd& page, int list)
{
    CharacterScales::FillTexts(page.GetSafeHwnd(), list, CharacterScales::ObjectPageScales(DialogLibraryState::Series()));
}

void ValueFontSteps::FillWeights(CWnd& page, int list)
{
    AddTexts(page, list, kWeightTexts, 2);
}

// Gives -1 without a selection, and Select takes the same -1 to clear it.
int ValueFontSteps::Position(CWnd& page, int list)
{
    return static_cast<int>(::SendDlgItemMessageA(page.GetSafeHwnd(), list, CB_GETCURSEL, 0, 0));
}

void ValueFontSteps::Select(CWnd& page, int list, int position)
{
    ::SendDlgItemMessageA(page.GetSafeHwnd(), list, CB_SETCURSEL, static_cast<WPARAM>(position), 0);
}

// Moves by one whatever the size of delta, and a delta of 0 counts as down. With a range of 0 to
// 10, 10 stays 10 going up and 0 stays 0 going down.
int ValueFontSteps::StepWithin(int value, int delta, int minimum, int maximum)
{
    if (delta > 0)
        return value + 1 > maximum ? maximum : value + 1;
    // A value above the range steps down from the maximum: 15 in a range of 0 to 10 gives 9, where
    // a plain step would give 14 and still be outside.
    if (value > maximum)
        return maximum - 1;
    return value - 1 < minimum ? minimum : value - 1;
}

void ValueFontSteps::StepPointSize(CWnd& page, int editId, int delta, uint8_t& recordSize)
{
    const int size = GeneralPageSteps::NumberOf(page, editId) + (delta > 0 ? 1 : -1);
    // A step that would leave the range changes neither the edit nor the record.
    if (!InRange(size))
        return;
    GeneralPageSteps::SetNumber(page, editId, size);
    recordSize = static_cast<uint8_t>(size);
}

void ValueFontSteps::PointSizeChanged(CWnd& page, int editId, int& pageSize, uint8_t& recordSize)
{
    const CString text = GeneralPageSteps::TextOf(page, editId);
    // An emptied edit is no error, so the engineer can clear it before typing a new size.
    if (text.IsEmpty())
        return;
    // Starts at 0, so a text the hub does not confirm is refused.
    int32_t isInteger = 0;
    SendToSlot(SLOT_HUB, WM_HUB_VALIDATE_INTEGER, reinterpret_cast<WPARAM>(&text), reinterpret_cast<LPARAM>(&isInteger));
    // Set before the checks, so the page's size follows the edit even when the text is refused:
    // "12a" leaves 12 here while the record keeps its old size.
    pageSize = std::atoi(text);
    if (isInteger == 0 || pageSize > kMaximumPointSize)
    {
        RefuseRange(page, editId, kMinimumPointSize, kMaximumPointSize);
        return;
    }
    // A size below the range gets no message, as it may be the start of a longer number; the
    // record just keeps its former size.
    if (InRange(pageSize))
        recordSize = static_cast<uint8_t>(pageSize);
}

void ValueFontSteps::RefuseRange(CWnd& page, int editId, int minimum, int maximum)
{
    CString message;
    message.Format(MessageText(TXT_MSG_VALUE_RANGE_FORMAT), minimum, maximum);
    AfxShowMessageBox(page.GetSafeHwnd(), message, nullptr, MB_OK | MB_ICONSTOP, 0);
    // Comes after the message box has closed, so that the focus ends up in the edit with its text
    // ready to be overtyped.
    GeneralPageSteps::FocusAndSelect(page, editId);
}

// The comparison is exact, and the first entry with the name wins. The result 0 means no such
// font, which FontTypeOfNumber answers with type 0.
uint8_t ValueFontSteps::FontNumberOfListedName(CFontEntryList& fonts, const CString& name)
{
    if (fonts.GetSize() == 0)
        SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_FONT_LIST, 0, reinterpret_cast<LPARAM>(&fonts));
    for (int i = 0; i < fonts.GetSize(); ++i)
        if (fonts.GetAt(i)->m_FirstText == name)
            return fonts.GetAt(i)->m_FontNumber;
    return 0;
}

int ValueFontSteps::ListedPositionOfNumber(CWnd& page, int list, CFontEntryList& fonts, uint32_t number)
{
    if (fonts.GetSize() == 0)
        SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_FONT_LIST, 0, reinterpret_cast<LPARAM>(&fonts));
    // The number is first turned into a name and the name is looked up in the control, since its
    // order need not be that of the font list. The search starts at the top (-1) and ignores case;
    // a missing name gives CB_ERR, the same -1 as an unknown number.
    for (int i = 0; i < fonts.GetSize(); ++i)
        if (fonts.GetAt(i)->m_FontNumber == number)
            return static_cast<int>(::SendDlgItemMessageA(page.GetSafeHwnd(), list, CB_FINDSTRINGEXACT,
                                                          static_cast<WPARAM>(-1),
                                                          reinterpret_cast<LPARAM>(LPCSTR(fonts.GetAt(i)->m_FirstText))));
    return -1;
}

int ValueFontSteps::FontTypeOfNumber(int number, uint32_t requestKind)
{
    static_assert(kOwnTextsRequest == PanelFontRequest::kOwnTexts, "the pages' own-text request kind");
    if (number == 0)
        return 0;
    // The record carries the question to the font manager and the answer back, so the type is read
    // from it only after a non-zero result.
    ScreenRecord request = PanelFontRequest::Make(requestKind, number, 0);
    if (SendToSlot(SLOT_FONT_MANAGER, WM_FONT_DESCRIBE_FONT_KIND, 0, reinterpret_cast<LPARAM>(&request)) == 0)
        return 0;
    const uint8_t type = PanelFontRequest::ReadFontType(request);
    return type == PanelFontRequest::kUnknownFontType ? 0 : type;
}

// True when the font manager, asked for a font of this one's type with code 0, comes back with the
// same number.
bool ValueFontSteps::KeptByType(CFontEntryList& fonts, const CString& name)
{
    const uint8_t number = FontNumberOfListedName(fonts, name);
    const int type = FontTypeOfNumber(number);
    int32_t found = 0;
    // The order matters: an unlisted name has type 0 and stops before the request, and found is
    // compared only after the request has filled it.
    return type != 0 &&
           SendToSlot(SLOT_FONT_MANAGER, WM_FONT_FIND_NUMBER_OF_TYPE, FontTypeAndCode(static_cast<uint8_t>(type), 0),
                      reinterpret_cast<LPARAM>(&found)) == 1 &&
           found == number;
}

int ValueFontSteps::FontTypeOfListedName(CFontEntryList& fonts, const CString& name)
{
    return FontTypeOfNumber(FontNumberOfListedName(fonts, name));
}
