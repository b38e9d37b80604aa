// The header's width and height, which every 2.20 screen gives its request.
#pragma once
#include "Documents/ScreenHeader.h"
#include "Records/Screens/ScreenFileRequest.h"

namespace ser220
{
inline void GiveScreenSize(const ScreenHeader& header, ScreenFileRequest& request)
{
    request.m_Width = header.m_Width;
    request.m_Height = header.m_Height;
}
} // namespace ser220
