// The large option block of a project, with the thirteen labelled flags of ManyTextSetting whose
// labels come from the string-resource component.
#pragma once

#include <array>
#include <cstddef>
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
    // The 32-bit value the panel settings update stores into the operation-log settings and compares
    // (the memory allocation hands the project's back); no row of the stored settings is named for it.
    uint32_t m_PanelValue = 0;
};

#pragma pack(pop)

// The operation log's twelve address handles in record order: the nine always in use (the log mode,
// groups A, A's detail, B, B's detail and C, output A and options A1 and B1), then the three optional
// ones (options A2, B2 and B3), each in use while its flag below is 1.
namespace OperationLogAddresses
{
constexpr size_t kAlwaysUsed = 9;
constexpr size_t kOptional = 3;
constexpr uint32_t LargeOptionsSetting::*kHandles[kAlwaysUsed + kOptional] = {
    &LargeOptionsSetting::m_OpLogModeTag, &LargeOptionsSetting::m_OpLogTag1,     &LargeOptionsSetting::m_OpLogTag3,
    &LargeOptionsSetting::m_OpLogTag2,    &LargeOptionsSetting::m_OpLogTag4,     &LargeOptionsSetting::m_OpLogGeneralTag,
    &LargeOptionsSetting::m_OutputTag1,   &LargeOptionsSetting::m_OutputTag2,    &LargeOptionsSetting::m_OutputTag3,
    &LargeOptionsSetting::m_Signal1Tag,   &LargeOptionsSetting::m_Signal2Tag,    &LargeOptionsSetting::m_OutputTag4,
};
constexpr uint32_t LargeOptionsSetting::*kOptionalFlags[kOptional] = {
    &LargeOptionsSetting::m_Signal1Enabled, &LargeOptionsSetting::m_Signal2Enabled, &LargeOptionsSetting::m_OutputOption4};
} // namespace OperationLogAddresses

static_assert(sizeof(ManyTextSetting) == 90, "ManyTextSetting layout");
static_assert(sizeof(LargeOptionsSetting) == 262, "LargeOptionsSetting layout");
