// The core's answer to the main-frame creation: the constructed frame object and the resource
// and icon numbers the main program creates its window from. The record never owns the frame.
#pragma once

#include <cstdint>

class CFrameWnd;

#pragma pack(push, 1)

class MainFrameInfo
{
public:
    // construction
    MainFrameInfo() = default;
    MainFrameInfo(const MainFrameInfo& source) = default;
    MainFrameInfo& operator=(const MainFrameInfo& source) = default;
    ~MainFrameInfo();

    // operations
    virtual MainFrameInfo& CopyFrom(const MainFrameInfo& source);

    // attributes
    CFrameWnd* m_Frame = nullptr;
    uint32_t m_FrameResourceId = 0;
    uint32_t m_IconId = 0;
};

#pragma pack(pop)

static_assert(sizeof(MainFrameInfo) == 16, "MainFrameInfo layout");
