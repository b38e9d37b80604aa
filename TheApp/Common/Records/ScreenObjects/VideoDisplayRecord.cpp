#include "Records/ScreenObjects/VideoDisplayRecord.h"

#include "Records/ScreenObjects/ScreenObjectTypes.h"

VideoDisplayRecord::VideoDisplayRecord()
{
    m_KindName = "VideoDisplay";
    m_TypeCode = TYPE_VIDEO_DISPLAY;
}

VideoDisplayRecord::VideoDisplayRecord(const VideoDisplayRecord& source) : PartsRecord()
{
    CopyFrom(source);
}

VideoDisplayRecord::~VideoDisplayRecord() = default;

VideoDisplayRecord& VideoDisplayRecord::CopyFrom(const VideoDisplayRecord& source)
{
    if (&source == this)
        return *this;
    PartsRecord::CopyFrom(source);
    m_field1 = source.m_field1;
    m_field2 = source.m_field2;
    m_field3 = source.m_field3;
    m_field4 = source.m_field4;
    return *this;
}
