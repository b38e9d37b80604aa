/*
 * Orders grid rows by typed keys taken from their texts. PrepareKey parses a text once, stores the
 * result in the record and sets a flag; Compare uses the stored values where the flag is set and
 * otherwise parses the text on the spot, so unprepared records can be compared too. Both must be
 * given the same type, because the stored fields are filled for that type alone. Text columns need
 * no preparation.
 */
#include "Controls/GridColumnSort.h"
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mbstring.h>

namespace
{
// The value a date column compares: a time of day wrapping at a valid reference counts one day
// later before it, so that after midnight sorts after the evening.
double DateKey(const GridDateTime& date, const GridDateTime& reference, bool wrapAtReference)
{
    // With a reference of 06:00 (0.25), 22:00 stays 0.917 while 02:00 becomes 0.083 + 1 = 1.083
    // and sorts after it. A time equal to the reference is not moved. Without a valid reference
    // the whole value counts, date included.
    if (!wrapAtReference || !reference.valid)
        return date.value;
    const double time = date.TimeOfDay();
    return time + (time < reference.TimeOfDay() ? 1.0 : 0.0);
}

int CompareDates(const GridRowRecord& a, const GridRowRecord& b, bool wrapAtReference)
{
    if (a.textDateRead && b.textDateRead)
    {
        if (!a.textDate.valid || !b.textDate.valid)
            return 0;
        return a.realKey < b.realKey ? -1 : 1;
    }
    // A record that was not prepared is parsed now. Both keys then use a's reference time, so the
    // two records must carry the same one.
    GridDateTime dateA = a.textDateRead ? a.textDate : GridDateTime::Parse(a.text);
    GridDateTime dateB = b.textDateRead ? b.textDate : GridDateTime::Parse(b.text);
    if (!dateA.valid || !dateB.valid)
        return 0;
    const double keyA = DateKey(dateA, a.referenceTime, wrapAtReference);
    const double keyB = DateKey(dateB, a.referenceTime, wrapAtReference);
    return keyA < keyB ? -1 : 1;
}

// The defaults stand for numbers that are absent. A second of -1 places "Pump 5" before "Pump
// 5-0".
struct NamedNumber
{
    int first = 0;
    int second = -1;
};

// "Pump 12-3" gives 12 and 3, "Pump 12" gives 12 and -1. The name ends at the first blank, so
// "Main Pump 5" fails at the first number and keeps 0 and -1.
NamedNumber ReadNamedNumber(const CString& text)
{
    NamedNumber number;
    char name[256] = "";
    // The name buffer holds 255 characters and the terminator; a text of 256 or more is not parsed
    // and keeps the defaults.
    if (text.GetLength() >= static_cast<int>(sizeof(name)))
        return number;
    if (text.Find('-') >= 0)
        std::sscanf(text, "%255s %d-%d", name, &number.first, &number.second);
    else
        std::sscanf(text, "%255s %d", name, &number.first);
    return number;
}

NamedNumber NamedNumberOf(const GridRowRecord& record)
{
    return record.numbersRead ? NamedNumber{record.integerKey, record.secondKey} : ReadNamedNumber(record.text);
}

// Category decides first, then sub-key, first number and second number. The name in the text is
// not compared.
int CompareNamedNumbers(const GridRowRecord& a, const GridRowRecord& b)
{
    if (a.category != b.category)
        return a.category != 0 ? -1 : 1;
    if (a.subKey != b.subKey)
        return static_cast<int>(a.subKey) - static_cast<int>(b.subKey);
    NamedNumber numberA = NamedNumberOf(a);
    NamedNumber numberB = NamedNumberOf(b);
    if (numberA.first != numberB.first)
        return numberA.first - numberB.first;
    return numberA.second - numberB.second;
}

// atoi reads leading digits, so "12 kW" counts as 12 and a text without a number as 0.
int IntegerOf(const GridRowRecord& record)
{
    return record.numbersRead ? record.integerKey : std::atoi(record.text);
}

double RealOf(const GridRowRecord& record)
{
    return record.numbersRead ? record.realKey : std::atof(record.text);
}

// Two texts compared by their multi-byte characters, case-sensitive. Up to the first byte of 0x80 or
// above, which may begin a multi-byte character, that is a comparison of bytes, made here: most texts
// hold no such byte, and the runtime's multi-byte comparison costs three times as much.
int CompareMultiByteTexts(const CString& a, const CString& b)
{
    // The bytes must be unsigned, or those of 0x80 and above would be negative and miss the test
    // below.
    const auto* first = reinterpret_cast<const unsigned char*>(static_cast<LPCSTR>(a));
    const auto* second = reinterpret_cast<const unsigned char*>(static_cast<LPCSTR>(b));
    for (size_t i = 0;; ++i)
    {
        // The runtime compares from the start again, which changes nothing, as the bytes before
        // this one were equal.
        if (first[i] >= 0x80 || second[i] >= 0x80)
            return _mbscmp(first, second);
        if (first[i] != second[i])
            return first[i] < second[i] ? -1 : 1;
        if (first[i] == 0)
            return 0;
    }
}

// An unnamed colour needs a callable namer here; Compare checks for that before it calls.
CString ColourNameOf(const GridRowRecord& record, const GridColumnSort::ColourNamer& colourName)
{
    return record.colourNamed ? record.colourName : colourName(static_cast<COLORREF>(std::atoi(record.text)));
}
} // namespace

namespace GridColumnSort
{
void PrepareKey(char type, GridRowRecord& record, GridDateReader& dates, const ColourNamer& colourName)
{
    // Without a namer colourNamed stays unset, and Compare must then be given one to order the
    // colours.
    if (type == '8' && colourName)
    {
        record.colourName = colourName(static_cast<COLORREF>(std::atoi(record.text)));
        record.colourNamed = true;
    }
    if (type == '3' || type == '6')
    {
        record.textDate = dates.Read(record.text);
        record.realKey = DateKey(record.textDate, record.referenceTime, type == '6');
        record.textDateRead = true;
    }
    else if (type == '2' || type == '5' || type == '7')
    {
        // One flag covers all three number fields, though each type fills only its own: after '2'
        // realKey is 0, so comparing that record as '5' would see 0 and not its text.
        const NamedNumber named = type == '7' ? ReadNamedNumber(record.text) : NamedNumber{};
        record.integerKey = type == '2' ? std::atoi(record.text) : named.first;
        record.secondKey = named.second;
        record.realKey = type == '5' ? std::atof(record.text) : 0;
        record.numbersRead = true;
    }
}

int Compare(char type, const GridRowRecord& a, const GridRowRecord& b, const ColourNamer& colourName)
{
    switch (type)
    {
    case '0':
        return CompareMultiByteTexts(a.text, b.text);
    case '1':
        return _mbsicmp(reinterpret_cast<const unsigned char*>(static_cast<LPCSTR>(a.text)),
                        reinterpret_cast<const unsigned char*>(static_cast<LPCSTR>(b.text)));
    case '2':
    {
        // The difference is taken in 64 bits: 2000000000 minus -2000000000 is 4000000000, which
        // does not fit an int.
        long long difference = static_cast<long long>(IntegerOf(a)) - IntegerOf(b);
        return difference < 0 ? -1 : (difference > 0 ? 1 : 0);
    }
    case '3':
        return CompareDates(a, b, false);
    case '5':
        return RealOf(b) > RealOf(a) ? -1 : 1;
    case '6':
        return CompareDates(a, b, true);
    case '7':
        return CompareNamedNumbers(a, b);
    case '8':
        if (!colourName && !(a.colourNamed && b.colourNamed))
            return 0;
        return ColourNameOf(a, colourName).Compare(ColourNameOf(b, colourName)) < 0 ? -1 : 1;
    default:
        return 0;
    }
}
} // namespace GridColumnSort
