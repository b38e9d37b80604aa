#include "Records/Values/TextItemRecord.h"

TextItemRecord::TextItemRecord(const TextItemRecord& source)
{
    CopyFrom(source);
}

TextItemRecord::~TextItemRecord() = default;

TextItemRecord& TextItemRecord::CopyFrom(const TextItemRecord& source)
{
    if (&source == this)
        return *this;
    m_field1 = source.m_field1;
    m_Text = source.m_Text;
    m_field3 = source.m_field3;
    return *this;
}

StyledTextItemRecord::StyledTextItemRecord(const StyledTextItemRecord& source) : DataRecord()
{
    CopyFrom(source);
}

StyledTextItemRecord::~StyledTextItemRecord() = default;

StyledTextItemRecord& StyledTextItemRecord::CopyFrom(const StyledTextItemRecord& source)
{
    if (&source == this)
        return *this;
    m_field1 = source.m_field1;
    m_Colour = source.m_Colour;
    m_field3 = source.m_field3;
    m_field4 = source.m_field4;
    m_TextItem.CopyFrom(source.m_TextItem);
    return *this;
}
