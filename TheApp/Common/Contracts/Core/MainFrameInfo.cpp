#include "Contracts/Core/MainFrameInfo.h"

MainFrameInfo::MainFrameInfo(const MainFrameInfo& source)
{
    CopyFrom(source);
}

MainFrameInfo::~MainFrameInfo()
{
    m_Frame = nullptr;
}

MainFrameInfo& MainFrameInfo::CopyFrom(const MainFrameInfo& source)
{
    m_Frame = source.m_Frame;
    m_FrameResourceId = source.m_FrameResourceId;
    m_IconId = source.m_IconId;
    return *this;
}
