#include "Records/Project/TextListSetting.h"

TextListSetting::TextListSetting(const TextListSetting& source)
{
    *this = source;
}

TextListSetting& TextListSetting::operator=(const TextListSetting& source)
{
    if (&source == this)
        return *this;
    m_field1 = source.m_field1;
    m_field2.Copy(source.m_field2);
    m_field3.Copy(source.m_field3);
    m_field4 = source.m_field4;
    m_field5 = source.m_field5;
    m_field6 = source.m_field6;
    return *this;
}

TextListSetting::~TextListSetting() = default;
