/*
 * Stamps the figure record with the picture type code and copies it member by member through the
 * defaulted assignment.
 */
#include "Records/ScreenObjects/PictureFigureRecord.h"

#include "Records/ScreenObjects/ScreenObjectTypes.h"

PictureFigureRecord::PictureFigureRecord()
{
    m_TypeCode = TYPE_PICTURE;
}

PictureFigureRecord::~PictureFigureRecord() = default;

PictureFigureRecord& PictureFigureRecord::CopyFrom(const PictureFigureRecord& source)
{
    return *this = source;
}
