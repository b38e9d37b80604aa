/*
 * Makes the texts that tell where a tag is used and recovers numbers from them. Kinds 0 and 1 are
 * screens with a number, 14 to 16 have texts of their own, and for any other Kind the Number is a
 * settings sub-kind looked up in a table. Sub-kinds whose text carries Value1 or Value2 are
 * formatted in one switch and parsed in another, so the two must change together. The wording
 * comes from the UI text library, and parsing cuts off the prefix of the same format that writing
 * used.
 */
#include "TagInfo/CrossReferenceTexts.h"

#include <cstdlib>

#include "Contracts/Serializer/TagInfoTexts.h"
#include "UiText.h"

namespace
{
constexpr int32_t kScreenKindBase = 0;
constexpr int32_t kScreenKindPopup = 1;
constexpr int32_t kKindIdentified = 14;
constexpr int32_t kKindDeviceItemA = 15;
constexpr int32_t kKindDeviceItemB = 16;

// One settings sub-kind and its two texts. A numberText of 0 does not always mean an empty
// location: 3, 4, 6, 18 and 21 are answered in SubKindNumberText before the table is asked.
struct SubKindTexts
{
    int32_t subKind;
    UINT typeText;   // 0: empty
    UINT numberText; // 0: empty (the formats and fixed texts are handled apart)
    bool plainFileOnly;
};

// clang-format off
const SubKindTexts kSubKinds[] = {
    {3,  TXT_UI_TAG_SETTINGS_LOGGING, 0, false},
    {4,  TXT_UI_TAG_SETTINGS_RECIPE, 0, false},
    {6,  0, 0, false},
    {7,  TXT_UI_TAG_SETTINGS_TREND, 0, false},
    {8,  TXT_UI_TAG_SETTINGS_SCRIPT, 0, false},
    {9,  TXT_UI_TAG_SETTINGS_GENERAL, TXT_UI_TAG_LOCATION_SYSTEM, false},
    {10, TXT_UI_TAG_SETTINGS_ACCOUNTS, 0, false},
    {12, TXT_UI_TAG_SETTINGS_NETWORK, 0, false},
    {13, TXT_UI_TAG_SETTINGS_PRINT, 0, false},
    {14, TXT_UI_TAG_SETTINGS_GENERAL, TXT_UI_TAG_LOCATION_STATUS, false},
    {15, TXT_UI_TAG_SETTINGS_GENERAL, TXT_UI_TAG_LOCATION_SCREEN_CHANGE, false},
    {16, TXT_UI_TAG_SETTINGS_GENERAL, TXT_UI_TAG_LOCATION_BACKLIGHT, false},
    {17, TXT_UI_TAG_SETTINGS_ALARM, TXT_UI_TAG_LOCATION_ALARM_WORD, false},
    {18, TXT_UI_TAG_SETTINGS_ALARM, 0, false},
    {19, TXT_UI_TAG_SETTINGS_ALARM, TXT_UI_TAG_LOCATION_ALARM_ACK, false},
    {20, TXT_UI_TAG_SETTINGS_ALARM, TXT_UI_TAG_LOCATION_ALARM_CLEAR, false},
    {21, TXT_UI_TAG_SETTINGS_LOGGING, 0, false},
    {25, TXT_UI_TAG_SETTINGS_GENERAL, TXT_UI_TAG_LOCATION_CLOCK, true},
    {27, TXT_UI_TAG_SETTINGS_MOVIE, TXT_UI_TAG_LOCATION_RECORD_CONTROL, true},
    {28, TXT_UI_TAG_SETTINGS_GENERAL, TXT_UI_TAG_LOCATION_BUZZER, true},
};
// clang-format on

CString Text(UINT number)
{
    CString text;
    // 0 is the table's mark for no text, so the library is not asked for it.
    if (number != 0)
        FetchUiText(number, text);
    return text;
}

// The part of a format text before its first '%'.
CString FormatPrefix(UINT formatText)
{
    CString format = Text(formatText);
    int percent = format.Find('%');
    // With a format such as "Block %d-%d" this gives "Block "; a format without a conversion is
    // all prefix.
    return percent < 0 ? format : format.Left(percent);
}

// Leaves the numbers of a formatted text: "Block 2-7" becomes "2-7" under the format "Block
// %d-%d". A text that lacks the prefix comes back unchanged.
CString WithoutPrefix(const CString& text, UINT formatText)
{
    CString rest = text;
    CString prefix = FormatPrefix(formatText);
    if (!prefix.IsEmpty())
        rest.Replace(prefix, "");
    return rest;
}

// Only a format whose conversions are all integers is used: the texts are another component's.
bool TakesIntegers(const CString& format, int count)
{
    int found = 0;
    for (int i = 0; i < format.GetLength(); ++i)
    {
        if (format[i] != '%')
            continue;
        // A doubled percent sign prints itself and takes no argument, so both characters are
        // passed over.
        if (i + 1 < format.GetLength() && format[i + 1] == '%')
        {
            ++i;
            continue;
        }
        int j = i + 1;
        while (j < format.GetLength() && strchr("-+ #0123456789", format[j]) != nullptr)
            ++j;
        // Length modifiers, precision and a lone percent sign at the end are refused along with
        // text conversions: "%02d" passes, "%ld" and "%s" do not.
        if (j >= format.GetLength() || strchr("diuxX", format[j]) == nullptr)
            return false;
        ++found;
        i = j;
    }
    // Fewer conversions than arguments are fine, since Format ignores the surplus; more would read
    // arguments that were not passed.
    return found <= count;
}

// Passes two numbers in every case, so a format with one conversion shows just the first. A format
// that is refused gives an empty text.
CString Formatted(UINT formatText, int32_t first, int32_t second = 0)
{
    CString format = Text(formatText);
    CString text;
    if (TakesIntegers(format, 2))
        text.Format(static_cast<LPCSTR>(format), first, second);
    return text;
}

// Null both for an unknown sub-kind and for a plain-file row when those are left out; callers turn
// either into an empty text.
const SubKindTexts* FindSubKind(int32_t subKind, bool withPlainFileSubKinds)
{
    for (const SubKindTexts& row : kSubKinds)
        if (row.subKind == subKind && (withPlainFileSubKinds || !row.plainFileOnly))
            return &row;
    return nullptr;
}
} // namespace

CString CrossReferenceTexts::ScreenTypeText(const CrossReferenceEntry& reference) const
{
    switch (reference.Kind)
    {
    case kScreenKindBase:
        return Text(TXT_UI_TAG_SCREEN_BASE);
    case kScreenKindPopup:
        return Text(TXT_UI_TAG_SCREEN_POPUP);
    case kKindIdentified:
    case kKindDeviceItemA:
    case kKindDeviceItemB:
        return Text(TXT_UI_TAG_DEVICE_ITEM);
    default:
        return SubKindTypeText(reference.Number);
    }
}

CString CrossReferenceTexts::ScreenNoText(const CrossReferenceEntry& reference) const
{
    CString text;
    switch (reference.Kind)
    {
    case kScreenKindBase:
    case kScreenKindPopup:
        text.Format("%d", reference.Number);
        return text;
    case kKindIdentified:
        // Number 5 reads "ID5".
        text.Format("ID%d", reference.Number);
        return text;
    case kKindDeviceItemA:
        return Text(TXT_UI_TAG_DEVICE_ITEM_A);
    case kKindDeviceItemB:
        return Text(TXT_UI_TAG_DEVICE_ITEM_B);
    default:
        return SubKindNumberText(reference);
    }
}

CString CrossReferenceTexts::ObjectNoText(const CrossReferenceEntry& reference)
{
    CString text;
    if (reference.Kind == kScreenKindBase || reference.Kind == kScreenKindPopup)
        text.Format("%d", reference.ObjectNo);
    return text;
}

// Must hold for exactly the kinds whose ScreenNoText and ObjectNoText are plain "%d", because the
// markup writer puts digits in place of those texts.
bool CrossReferenceTexts::NumbersAreDecimal(const CrossReferenceEntry& reference)
{
    return reference.Kind == kScreenKindBase || reference.Kind == kScreenKindPopup;
}

// Must give the same wording as ScreenTypeText for these kinds. The text belongs to the memo, so
// the pointer is for use while the memo lives.
const CString* CrossReferenceTexts::HeldScreenTypeText(const CrossReferenceEntry& reference)
{
    if (reference.Kind == kScreenKindBase)
        return MemoizedUiText(TXT_UI_TAG_SCREEN_BASE);
    if (reference.Kind == kScreenKindPopup)
        return MemoizedUiText(TXT_UI_TAG_SCREEN_POPUP);
    return nullptr;
}

CString CrossReferenceTexts::SubKindTypeText(int32_t subKind) const
{
    const SubKindTexts* row = FindSubKind(subKind, m_withPlainFileSubKinds);
    return row == nullptr ? CString() : Text(row->typeText);
}

CString CrossReferenceTexts::SubKindNumberText(const CrossReferenceEntry& reference) const
{
    // Comes before the table lookup, whose rows hold no text for these sub-kinds. Number 4 with
    // Value1 2 and Value2 7 gives "Block 2-7" under a format "Block %d-%d".
    switch (reference.Number)
    {
    case 3:
        return Formatted(TXT_UI_TAG_FORMAT_CHANNEL, reference.Value2);
    case 4:
    case 18:
        return Formatted(TXT_UI_TAG_FORMAT_BLOCK_CHANNEL, reference.Value1, reference.Value2);
    case 6:
        return Formatted(TXT_UI_TAG_FORMAT_BLOCK, reference.Value1);
    case 21:
        return "0";
    default:
        break;
    }
    const SubKindTexts* row = FindSubKind(reference.Number, m_withPlainFileSubKinds);
    return row == nullptr ? CString() : Text(row->numberText);
}

// The inverse of SubKindNumberText. Number must be set beforehand; for sub-kinds without values in
// their text, Value1 and Value2 keep what they had.
void CrossReferenceTexts::ParseScreenNoText(CrossReferenceEntry& reference, const CString& text)
{
    switch (reference.Number)
    {
    case 3:
        reference.Value2 = ReadDecimal(WithoutPrefix(text, TXT_UI_TAG_FORMAT_CHANNEL));
        break;
    case 4:
    case 18:
    {
        // The prefix goes first, as a dash inside it would be taken for the separator.
        CString rest = WithoutPrefix(text, TXT_UI_TAG_FORMAT_BLOCK_CHANNEL);
        int dash = rest.Find('-');
        // "2-7" has its dash at 1, giving Value1 2 and Value2 7. Without a dash the whole text is
        // Value2 and Value1 is 0.
        reference.Value1 = dash < 0 ? 0 : ReadDecimal(rest.Left(dash));
        reference.Value2 = ReadDecimal(dash < 0 ? rest : rest.Mid(dash + 1));
        break;
    }
    case 6:
        reference.Value1 = ReadDecimal(WithoutPrefix(text, TXT_UI_TAG_FORMAT_BLOCK));
        break;
    default:
        break;
    }
}

int32_t CrossReferenceTexts::ReadDecimal(const CString& text)
{
    // strtol stops at the first character that is no digit, so "12 x" gives 12.
    return static_cast<int32_t>(std::strtol(static_cast<LPCSTR>(text), nullptr, 10));
}
