#include "Records/ScreenObjects/ObjectTextRecord.h"

#include <cstring>

ObjectTextRecord::ObjectTextRecord()
{
    std::memset(&m_TextLogFont, 0, sizeof(m_TextLogFont));
    m_TextLogFont.lfOutPrecision = 2;
    m_TextLogFont.lfClipPrecision = 0;
    m_TextLogFont.lfQuality = 1;
    m_TextLogFont.lfPitchAndFamily = 1;
}

ObjectTextRecord::~ObjectTextRecord() = default;

ObjectTextRecord& ObjectTextRecord::CopyFrom(const ObjectTextRecord& source)
{
    return *this = source;
}
