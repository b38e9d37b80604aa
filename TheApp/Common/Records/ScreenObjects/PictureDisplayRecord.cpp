#include "Records/ScreenObjects/PictureDisplayRecord.h"

#include "Records/ScreenObjects/ScreenObjectTypes.h"

PictureDisplayRecord::PictureDisplayRecord()
{
    m_KindName = "PictureDisplay";
    m_TypeCode = TYPE_PICTURE_DISPLAY;
    m_CommentFlag = 0;
}

PictureDisplayRecord::PictureDisplayRecord(const PictureDisplayRecord& source) : PartsRecord()
{
    CopyFrom(source);
}

PictureDisplayRecord::~PictureDisplayRecord() = default;

PictureDisplayRecord& PictureDisplayRecord::CopyFrom(const PictureDisplayRecord& source)
{
    if (&source == this)
        return *this;
    PartsRecord::CopyFrom(source);
    m_field1 = source.m_field1;
    m_field2 = source.m_field2;
    m_field3 = source.m_field3;
    m_field4 = source.m_field4;
    m_PictureNumbers.Copy(source.m_PictureNumbers);
    return *this;
}
