// The large option block of a project, with the thirteen labelled flags of ManyTextSetting whose
// labels come from the string-resource component.
#pragma once

#include <array>
#include <cstdint>

#include "CString.h"

#pragma pack(push, 1)

class ManyTextSetting
{
public:
    // construction: the thirteen labels are fetched when the string-resource component is loaded
    ManyTextSetting();
    ManyTextSetting(const ManyTextSetting& source) = default;
    ManyTextSetting& operator=(const ManyTextSetting& source) = default;
    virtual ~ManyTextSetting();

    // operations
    virtual ManyTextSetting& CopyFrom(const ManyTextSetting& source);

    // attributes
    std::array<uint32_t, 2> m_field1 = {};
    std::array<uint16_t, 6> m_FirstFlags = {1, 1, 1, 1, 1, 1};
    std::array<CString, 6> m_FirstTexts;
    std::array<uint16_t, 7> m_SecondFlags = {1, 1, 1, 1, 1, 1, 1};
    std::array<CString, 7> m_SecondTexts;
};

class LargeOptionsSetting
{
public:
    // construction
    LargeOptionsSetting() = default;
    LargeOptionsSetting(const LargeOptionsSetting& source) = default;
    LargeOptionsSetting& operator=(const LargeOptionsSetting& source) = default;
    virtual ~LargeOptionsSetting();

    // operations
    virtual LargeOptionsSetting& CopyFrom(const LargeOptionsSetting& source);

    // attributes
    std::array<uint32_t, 13> m_field1 = {};
    std::array<uint32_t, 5> m_field2 = {};
    uint32_t m_field3 = 1;
    uint32_t m_field4 = 90;
    std::array<uint32_t, 2> m_field5 = {};
    uint32_t m_field6 = 1024;
    uint32_t m_field7 = 0;
    CString m_field8;
    std::array<uint32_t, 6> m_field9 = {};
    std::array<CString, 2> m_field10 = {};
    std::array<uint32_t, 8> m_field11 = {};
    ManyTextSetting m_Texts;
    // As the operation-log settings: nine addresses, three optional ones with their flags, and the
    // 32-bit value the memory allocation hands over with the panel settings.
    std::array<uint32_t, 9> m_Addresses = {};
    std::array<uint32_t, 3> m_OptionalAddressFlags = {};
    std::array<uint32_t, 3> m_OptionalAddresses = {};
    uint32_t m_PanelValue = 0;
};

#pragma pack(pop)

static_assert(sizeof(ManyTextSetting) == 90, "ManyTextSetting layout");
static_assert(sizeof(LargeOptionsSetting) == 322, "LargeOptionsSetting layout");
