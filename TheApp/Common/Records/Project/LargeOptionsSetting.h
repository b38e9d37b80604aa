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
    uint32_t m_OperationLogNamesNumeric = 0;
    uint32_t m_OutputNamesNumeric = 0;
    std::array<uint16_t, 6> m_OutputNumbers = {1, 1, 1, 1, 1, 1}; // OutputNumber1 to OutputNumber6
    std::array<CString, 6> m_OutputNames;                         // OutputName1 to OutputName6
    std::array<uint16_t, 7> m_OperationLogNumbers = {1, 1, 1, 1, 1, 1, 1};
    std::array<CString, 7> m_OperationLogNames;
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
    // as the operation-log settings: flags count as on only when 1, tags are device-manager handles
    uint32_t m_OpLogMarker = 0;
    uint32_t m_OpLogEnabled = 0;
    uint32_t m_OpLogMode = 0; // 0 or 1
    uint32_t m_OpLogModeTag = 0;
    std::array<uint32_t, 6> m_OutputNameEnabled = {}; // OutputName1Enabled to OutputName6Enabled
    uint32_t m_OpLogTag1 = 0;
    uint32_t m_OpLogTag1Enabled = 0;
    uint32_t m_OpLogTag3Enabled = 0;
    uint32_t m_OpLogTag3 = 0;
    uint32_t m_OpLogTag2Enabled = 0;
    uint32_t m_OpLogTag2 = 0;
    uint32_t m_OpLogTag4Enabled = 0;
    uint32_t m_OpLogTag4 = 0;
    uint32_t m_OpLogValueB = 1;
    uint32_t m_OpLogValueA = 90;
    uint32_t m_OpLogGeneralOption = 0;
    uint32_t m_OpLogGeneralTag = 0;
    uint32_t m_LogSize = 1024;
    uint32_t m_OutputTag1 = 0;
    CString m_CardOutputAAddressText;
    uint32_t m_FileName1Enabled = 0;
    uint32_t m_FileName2Enabled = 0;
    uint32_t m_OutputOption2 = 0;
    uint32_t m_OutputTag2 = 0;
    uint32_t m_OutputOption3 = 0;
    uint32_t m_OutputTag3 = 0;
    CString m_FileName1;
    CString m_FileName2;
    uint32_t m_Signal1Enabled = 0;
    uint32_t m_Signal2Enabled = 0;
    uint32_t m_OutputOption4 = 0;
    uint32_t m_Signal1Tag = 0;
    uint32_t m_Signal2Tag = 0;
    uint32_t m_OutputTag4 = 0;
    uint32_t m_Signal1Width = 0;
    uint32_t m_Signal2Width = 0;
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
