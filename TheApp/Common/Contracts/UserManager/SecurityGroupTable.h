// The security groups of a project as slots, each with a group number and a name (an empty name is
// a free slot): what the security component hands out and takes back (WM_SEC_GET_GROUP_TABLE,
// WM_SEC_SET_GROUP_TABLE) and what a serializer reads from another project (WM_SER_LOAD_SECURITY_FILE).
#pragma once

#include <cstdint>

#include "CArray.h"
#include "CString.h"

struct SecurityGroupSlot
{
    uint32_t m_Group = 0;
    CString m_Name;
};

struct SecurityGroupTable
{
    CArray<SecurityGroupSlot, const SecurityGroupSlot&> m_Slots;
};
