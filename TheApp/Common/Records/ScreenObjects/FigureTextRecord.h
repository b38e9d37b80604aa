// The texts of a figure that the text view and the screen monitor pass to the screen-object
// library: two texts with words, the owning window and two sets of entry arrays. Each entry kind
// has CopyFrom first and the destructor second.
// As the condition request of the trigger-condition library (its contract says how the lists are
// read): the two condition texts and data types, the markers of the condition it concerns (first 0,
// second 66; -1 when not), the window that hears the library's refusals, and per condition its
// operands (m_FirstTexts), operators (m_FirstIndexed), flags (m_FirstFlags) and tokens (m_FirstPairs).
// The library takes the request as an object, so the members keep their order and element sizes.
#pragma once

#include <windows.h>

#include <array>
#include <cstdint>

#include "CArray.h"
#include "CString.h"
#include "Records/ScreenObjects/FigureRecord.h"

#pragma pack(push, 1)

class ValuePairEntry
{
public:
    // construction
    ValuePairEntry(uint32_t first = 0, uint32_t second = 0) : m_First(first), m_Second(second) {}
    ValuePairEntry(const ValuePairEntry& source) = default;
    ValuePairEntry& operator=(const ValuePairEntry& source) = default;

    // operations
    virtual ValuePairEntry& CopyFrom(const ValuePairEntry& source);
    virtual ~ValuePairEntry() = default;

    // attributes
    uint32_t m_First = 0;
    uint32_t m_Second = 0;
};

class TextValuesEntry
{
public:
    // construction
    TextValuesEntry() = default;
    TextValuesEntry(const TextValuesEntry& source) = default;
    TextValuesEntry& operator=(const TextValuesEntry& source) = default;

    // operations
    virtual TextValuesEntry& CopyFrom(const TextValuesEntry& source);
    virtual ~TextValuesEntry() = default;

    // attributes
    CString m_Text;
    std::array<int32_t, 5> m_Values = {0, 0, -1, 0, 0};
};

class IndexedTextEntry
{
public:
    // construction
    IndexedTextEntry() = default;
    IndexedTextEntry(const IndexedTextEntry& source) = default;
    IndexedTextEntry& operator=(const IndexedTextEntry& source) = default;

    // operations
    virtual IndexedTextEntry& CopyFrom(const IndexedTextEntry& source);
    virtual ~IndexedTextEntry() = default;

    // attributes
    int32_t m_Index = -1;
    CString m_Text;
};

class SingleValueEntry
{
public:
    // construction
    SingleValueEntry() = default;
    SingleValueEntry(const SingleValueEntry& source) = default;
    SingleValueEntry& operator=(const SingleValueEntry& source) = default;

    // operations
    virtual SingleValueEntry& CopyFrom(const SingleValueEntry& source);
    virtual ~SingleValueEntry() = default;

    // attributes
    uint8_t m_Value = 0;
};

class FigureTextRecord : public FigureRecord
{
public:
    // construction
    FigureTextRecord() = default;
    // A condition request that a window sends: the library's refusals go to that window.
    explicit FigureTextRecord(HWND owner) : m_OwnerWindow(owner) {}
    FigureTextRecord(const FigureTextRecord& source);
    FigureTextRecord& operator=(const FigureTextRecord& source) { return FigureTextRecord::CopyFrom(source); }
    ~FigureTextRecord() override;

    // operations: the owner window is carried only while it is still a window
    virtual FigureTextRecord& CopyFrom(const FigureTextRecord& source);
    // As a trigger condition: the data type of its values (2, 3, 5 and 6 take two words per item).
    uint32_t DataType() const { return m_FirstDataType; }

    // attributes
    CString m_FirstConditionText;
    uint32_t m_FirstDataType = 0;
    CString m_SecondConditionText;
    uint32_t m_SecondDataType = 0;
    int32_t m_SecondConditionMarker = -1;
    int32_t m_FirstConditionMarker = -1;
    HWND m_OwnerWindow = nullptr;
    CArray<ValuePairEntry, const ValuePairEntry&> m_FirstPairs;
    CArray<TextValuesEntry, const TextValuesEntry&> m_FirstTexts;
    CArray<IndexedTextEntry, const IndexedTextEntry&> m_FirstIndexed;
    CArray<ValuePairEntry, const ValuePairEntry&> m_SecondPairs;
    CArray<TextValuesEntry, const TextValuesEntry&> m_SecondTexts;
    CArray<IndexedTextEntry, const IndexedTextEntry&> m_SecondIndexed;
    CArray<SingleValueEntry, const SingleValueEntry&> m_FirstFlags;
    CArray<SingleValueEntry, const SingleValueEntry&> m_SecondFlags;
};

#pragma pack(pop)

static_assert(sizeof(HWND) == 4, "window handles are 32-bit words");
// The condition request's element sizes: operand 28, operator 12, token 12 bytes.
static_assert(sizeof(TextValuesEntry) == 28, "TextValuesEntry: a condition operand");
static_assert(sizeof(IndexedTextEntry) == 12, "IndexedTextEntry: a condition operator");
static_assert(sizeof(ValuePairEntry) == 12, "ValuePairEntry: a condition token");
