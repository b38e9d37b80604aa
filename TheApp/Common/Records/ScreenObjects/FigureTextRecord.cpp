#include "Records/ScreenObjects/FigureTextRecord.h"

#include "Records/RecordListCopy.h"

ValuePairEntry& ValuePairEntry::CopyFrom(const ValuePairEntry& source)
{
    m_First = source.m_First;
    m_Second = source.m_Second;
    return *this;
}

TextValuesEntry& TextValuesEntry::CopyFrom(const TextValuesEntry& source)
{
    m_Text = source.m_Text;
    m_Values = source.m_Values;
    return *this;
}

IndexedTextEntry& IndexedTextEntry::CopyFrom(const IndexedTextEntry& source)
{
    m_Index = source.m_Index;
    m_Text = source.m_Text;
    return *this;
}

SingleValueEntry& SingleValueEntry::CopyFrom(const SingleValueEntry& source)
{
    m_Value = source.m_Value;
    return *this;
}

FigureTextRecord::FigureTextRecord(const FigureTextRecord& source) : FigureRecord()
{
    CopyFrom(source);
}

FigureTextRecord::~FigureTextRecord() = default;

FigureTextRecord& FigureTextRecord::CopyFrom(const FigureTextRecord& source)
{
    if (&source == this)
        return *this;
    FigureRecord::CopyFrom(source);
    m_field1 = source.m_field1;
    m_field2 = source.m_field2;
    m_field3 = source.m_field3;
    m_field4 = source.m_field4;
    m_field5 = source.m_field5;
    m_OwnerWindow = source.m_OwnerWindow && IsWindow(source.m_OwnerWindow) ? source.m_OwnerWindow : nullptr;
    CopyRecordArray(m_FirstPairs, source.m_FirstPairs);
    CopyRecordArray(m_FirstTexts, source.m_FirstTexts);
    CopyRecordArray(m_FirstIndexed, source.m_FirstIndexed);
    CopyRecordArray(m_SecondPairs, source.m_SecondPairs);
    CopyRecordArray(m_SecondTexts, source.m_SecondTexts);
    CopyRecordArray(m_SecondIndexed, source.m_SecondIndexed);
    CopyRecordArray(m_FirstFlags, source.m_FirstFlags);
    CopyRecordArray(m_SecondFlags, source.m_SecondFlags);
    return *this;
}
