/*
 * Copies figure texts and their list entries: the entry classes by defaulted assignment, the
 * record itself member by member. Copy construction and assignment of the record both end in
 * FigureTextRecord::CopyFrom, so a new member must be added there or copies lose it.
 */
#include "Records/ScreenObjects/FigureTextRecord.h"

#include "Records/RecordListCopy.h"

ValuePairEntry& ValuePairEntry::CopyFrom(const ValuePairEntry& source)
{
    return *this = source;
}

TextValuesEntry& TextValuesEntry::CopyFrom(const TextValuesEntry& source)
{
    return *this = source;
}

IndexedTextEntry& IndexedTextEntry::CopyFrom(const IndexedTextEntry& source)
{
    return *this = source;
}

SingleValueEntry& SingleValueEntry::CopyFrom(const SingleValueEntry& source)
{
    return *this = source;
}

// The base starts from its defaults because CopyFrom fills that level too.
FigureTextRecord::FigureTextRecord(const FigureTextRecord& source) : FigureRecord()
{
    CopyFrom(source);
}

FigureTextRecord::~FigureTextRecord() = default;

// Takes the owner window only while it still exists.
FigureTextRecord& FigureTextRecord::CopyFrom(const FigureTextRecord& source)
{
    if (&source == this)
        return *this;
    // The qualified name selects the base copy; an unqualified call would come back to this method
    // without end.
    FigureRecord::CopyFrom(source);
    m_FirstConditionText = source.m_FirstConditionText;
    m_FirstDataType = source.m_FirstDataType;
    m_SecondConditionText = source.m_SecondConditionText;
    m_SecondDataType = source.m_SecondDataType;
    m_SecondConditionMarker = source.m_SecondConditionMarker;
    m_FirstConditionMarker = source.m_FirstConditionMarker;
    // A copy of a record whose window has been destroyed gets null here, so it can differ from its
    // source.
    m_OwnerWindow = source.m_OwnerWindow && IsWindow(source.m_OwnerWindow) ? source.m_OwnerWindow : nullptr;
    m_FirstPairs = source.m_FirstPairs;
    m_FirstTexts = source.m_FirstTexts;
    m_FirstIndexed = source.m_FirstIndexed;
    m_SecondPairs = source.m_SecondPairs;
    m_SecondTexts = source.m_SecondTexts;
    m_SecondIndexed = source.m_SecondIndexed;
    m_FirstFlags = source.m_FirstFlags;
    m_SecondFlags = source.m_SecondFlags;
    return *this;
}
