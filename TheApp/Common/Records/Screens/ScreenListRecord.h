// The screen list (type code 66) that the project manager fills for the core: references to the
// screens it lists, each a ScreenViewInfo, valid during the call.
#pragma once

#include <windows.h>

#include <array>
#include <cstdint>

#include "CDWordArray.h"
#include "CString.h"
#include "Records/ScreenObjects/ScreenObjectRecord.h"

#pragma pack(push, 1)

// One screen as the project manager lists it; the last word is the lister's own and not copied.
struct ScreenViewInfo
{
    ScreenViewInfo() = default;
    ScreenViewInfo(const ScreenViewInfo& source) { *this = source; }
    ScreenViewInfo& operator=(const ScreenViewInfo& source);

    uint32_t m_field1 = 0;
    CString m_field2;
    uint32_t m_ScreenKey = 0; // the key under which the project tree files the screen
    uint32_t m_field4 = 0;
    CString m_field5;
    std::array<uint32_t, 3> m_field6 = {};
    uint32_t m_Listed = 0; // the project tree shows only listed screens
    uint32_t m_field8 = 0;
    SIZE m_field9 = {0, 0};
    uint32_t m_field10 = 0;
};

constexpr int32_t SCREEN_LIST_TYPE_CODE = 66;

class ScreenListRecord : public ScreenObjectRecord
{
public:
    // construction
    ScreenListRecord() = default;
    ScreenListRecord(const ScreenListRecord& source) = default;
    ScreenListRecord& operator=(const ScreenListRecord& source) = default;
    ~ScreenListRecord() override;

    // operations
    virtual ScreenListRecord& CopyFrom(const ScreenListRecord& source);

    // attributes
    int32_t m_TypeCode = SCREEN_LIST_TYPE_CODE;
    CDWordArray m_Screens; // ScreenViewInfo references
    CDWordArray m_field3;
    std::array<uint32_t, 4> m_field4 = {};
};

#pragma pack(pop)
