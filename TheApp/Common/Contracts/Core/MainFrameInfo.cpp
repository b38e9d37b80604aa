/*
 * Copies share the same frame pointer; destruction clears it without deleting the frame.
 */
#include "Contracts/Core/MainFrameInfo.h"

MainFrameInfo::~MainFrameInfo()
{
    m_Frame = nullptr;
}

MainFrameInfo& MainFrameInfo::CopyFrom(const MainFrameInfo& source)
{
    return *this = source;
}
