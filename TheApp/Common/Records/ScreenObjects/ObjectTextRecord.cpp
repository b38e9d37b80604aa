/*
 * Gives a new text record a defined font and copies records by memberwise assignment.
 */
#include "Records/ScreenObjects/ObjectTextRecord.h"

#include <cstring>

ObjectTextRecord::ObjectTextRecord()
{
    // m_Font has no initializer of its own, so it is zeroed before single fields are set.
    std::memset(&m_Font, 0, sizeof(m_Font));
    m_Font.lfOutPrecision = 2;
    m_Font.lfClipPrecision = 0;
    m_Font.lfQuality = 1;
    m_Font.lfPitchAndFamily = 1;
}

ObjectTextRecord::~ObjectTextRecord() = default;

ObjectTextRecord& ObjectTextRecord::CopyFrom(const ObjectTextRecord& source)
{
    return *this = source;
}
