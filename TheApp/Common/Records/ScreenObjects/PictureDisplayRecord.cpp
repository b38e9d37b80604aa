/*
 * Builds and copies the record of a picture display part; copying goes through
 * PartsRecord::operator=, so the destination keeps its m_TransientIndex.
 */
#include "Records/ScreenObjects/PictureDisplayRecord.h"

#include "Records/ScreenObjects/ScreenObjectTypes.h"

PictureDisplayRecord::PictureDisplayRecord()
{
    // The kind name is written directly here, without SetKind's table lookup.
    m_KindName = "PictureDisplay";
    m_TypeCode = TYPE_PICTURE_DISPLAY;
    m_CommentFlag = 0;
}

PictureDisplayRecord::~PictureDisplayRecord() = default;

PictureDisplayRecord& PictureDisplayRecord::CopyFrom(const PictureDisplayRecord& source)
{
    return *this = source;
}
