// The texts of one screen object as the text view and the workspace exchange them: groups of
// texts and words and the LOGFONT of the text.
#pragma once

#include <windows.h>

#include <array>
#include <cstdint>

#include "CString.h"

#pragma pack(push, 1)

class ObjectTextRecord
{
public:
    // construction
    ObjectTextRecord();
    ObjectTextRecord(const ObjectTextRecord& source) = default;
    ObjectTextRecord& operator=(const ObjectTextRecord& source) = default;
    virtual ~ObjectTextRecord();

    // operations
    virtual ObjectTextRecord& CopyFrom(const ObjectTextRecord& source);

    // The members the screen objects' information query fills, by what they hold.
    CString& Name() { return m_field1[0]; }
    CString& KindName() { return m_field1[1]; }
    CString& AddressText() { return m_field1[2]; }
    int32_t& TypeCode() { return m_field2[0]; }
    uint32_t& ShadeFlag() { return m_field9[1]; } // 1 for an object found outside its screen

    // attributes
    std::array<CString, 5> m_field1;
    std::array<int32_t, 2> m_field2 = {-1, -1};
    std::array<uint32_t, 4> m_field3 = {};
    std::array<CString, 5> m_field4;
    std::array<uint32_t, 2> m_field5 = {};
    std::array<CString, 2> m_field6;
    LOGFONTA m_TextLogFont;
    CString m_field8;
    std::array<uint32_t, 4> m_field9 = {0, 0, 0, 2};
    std::array<CString, 2> m_field10;
    int32_t m_field11 = -1;
    std::array<uint32_t, 3> m_field12 = {};
    std::array<CString, 2> m_field13;
};

#pragma pack(pop)

static_assert(sizeof(LOGFONTA) == 60, "the text's LOGFONT is a 60-byte block");
