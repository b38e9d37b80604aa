// The host link's protocol parameters and link values by their roles, over the record's seven
// host-link words (items 3 and 1, three link words, the item-4 flag and item 2).
#pragma once
#include <cstdint>

#include "Records/Project/ProjectSettings.h"

inline uint16_t& HostParameter1(ProjectSettings& r)
{
    return r.m_HostLinkValue2;
}
inline int16_t& HostParameter2(ProjectSettings& r)
{
    return r.HostLinkValue7();
}
inline uint16_t& HostParameter3(ProjectSettings& r)
{
    return r.m_HostLinkValue1;
}
inline uint32_t& HostParameter4(ProjectSettings& r)
{
    return r.HostLinkValue6();
}
// The link values of edits 1016, 1009 and 1017.
inline uint16_t& LinkValue1016(ProjectSettings& r)
{
    return r.m_HostLinkValue5;
}
inline uint16_t& LinkValue1009(ProjectSettings& r)
{
    return r.m_HostLinkValue4;
}
inline uint16_t& LinkValue1017(ProjectSettings& r)
{
    return r.m_HostLinkValue3;
}
