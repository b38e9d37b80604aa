#include "Records/ScreenObjects/VideoDisplayRecord.h"

#include "Records/ScreenObjects/ScreenObjectTypes.h"

VideoDisplayRecord::VideoDisplayRecord()
{
    m_KindName = "VideoDisplay";
    m_TypeCode = TYPE_VIDEO_DISPLAY;
}

VideoDisplayRecord::~VideoDisplayRecord() = default;

VideoDisplayRecord& VideoDisplayRecord::CopyFrom(const VideoDisplayRecord& source)
{
    return *this = source;
}
