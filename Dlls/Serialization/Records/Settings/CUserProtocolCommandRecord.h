// One command of a user-communication protocol as the binary files store it: a head (number, kind,
// body offset) in the table before the bodies, and a body with the command's two addresses, a summary
// of its data frame, its trigger condition and its sub-commands, ended by the end marker and the name.
// Its editor side is a UserCommSetting.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "CArchive.h"
#include "CByteArray.h"
#include "CString.h"
#include "Records/Communication/UserCommSetting.h"
#include "Records/PartBases/PartRecordBlocks.h"
#include "Records/Settings/CDeviceDataSubCommandRecord.h"
#include "Records/Settings/CSubCommandRecord.h"

class CCrossRefRegistry;

#pragma pack(push, 1)
struct CommandHead
{
    uint16_t m_Number = 1;
    int16_t m_Kind = 0;
    uint32_t m_BodyOffset = 0; // from the first body
};

struct FrameSummary
{
    uint8_t m_ByteA = 0;
    uint8_t m_ByteB = 0;
    uint16_t m_TotalDataLength = 0;
    // bit 0 a fixed string starts the frame, bit 1 one ends it, bit 2 a check value follows the last
    // fixed string, bit 3 some device data has a variable length, bit 4 the command's option
    uint8_t m_Flags = 0;
    uint8_t m_StartByte = 0;
    uint8_t m_EndByte = 0;
    uint8_t m_ValueSize = 0;
};
#pragma pack(pop)
static_assert(sizeof(CommandHead) == 8, "CommandHead layout");

// A trigger condition code a file format maps otherwise than the part records do, a row per
// difference: a writing row turns the editor kind into the stored code, a reading row the stored
// code into the editor kind.
struct ConditionCodeDifference
{
    bool writing;
    int32_t from;
    int32_t to;
};

struct ConditionCodeTable
{
    const ConditionCodeDifference* rows;
    size_t count;
};
static_assert(sizeof(FrameSummary) == 8, "FrameSummary layout");

struct SerializerSeries;

class CUserProtocolCommandRecord
{
public:
    // construction
    CUserProtocolCommandRecord() = default;
    CUserProtocolCommandRecord(const CUserProtocolCommandRecord& other) { Assign(other); }
    CUserProtocolCommandRecord& operator=(const CUserProtocolCommandRecord&) = delete;
    virtual ~CUserProtocolCommandRecord() = default;

    // overridables, in slot order
    virtual CUserProtocolCommandRecord& Assign(const CUserProtocolCommandRecord& other);
    // The head and the body go through their own operations; this answers only the direction.
    virtual int Serialize(CArchive& ar) { return ar.IsStoring() ? 1 : 0; }
    // The addresses and those of every sub-command; 0 at the first sub-command that fails.
    virtual int AddCrossReferences(int ignored, CCrossRefRegistry& registry);

    // operations
    void SerializeHead(CArchive& ar);
    static int GetHeadSize() { return sizeof(CommandHead); }
    void SerializeBody(CArchive& ar);
    int GetBodySize() const;
    void SetCommandPosition(uint16_t number, uint32_t offset);
    void ToEditorObject(UserCommSetting& editor);
    // 0 when a sub-command refuses its editor record.
    int FromEditorObject(const UserCommSetting& editor);

    static std::unique_ptr<CSubCommandRecord>
    CreateSubCommandByFileType(uint8_t typeCode, uint8_t subKind,
                               const DeviceDataCodes& codes = CDeviceDataSubCommandRecord::kCurrentCodes);
    static std::unique_ptr<CSubCommandRecord>
    CreateSubCommandByEditorType(int32_t editorType,
                                 const DeviceDataCodes& codes = CDeviceDataSubCommandRecord::kCurrentCodes);
    // The editor record of the layout a file type code implies; null for none.
    static SubCommand* CreateEditorSubCommand(uint8_t typeCode);
    static uint8_t FirstOrLastDataByte(const CString& text, int32_t editorType, bool last);
    int GetConditionSize() const;

    // attributes
    UsedTagEntry m_Address1;
    UsedTagEntry m_Address2;
    ConditionBlock m_Condition;
    uint16_t m_ConditionSize = 0;
    uint16_t m_Reserved = 0;
    CString m_Name;
    int32_t m_EndMarker = -1;
    CString m_ConditionExpression;
    CString m_ConditionText;
    uint16_t m_ExpressionLength = 0;
    uint16_t m_TextLength = 0;
    CommandHead m_Head;
    FrameSummary m_Summary;
    CByteArray m_ConditionCode;
    std::vector<std::unique_ptr<CSubCommandRecord>> m_SubCommands;
    // The device-data codes of the file format the command is stored in.
    const DeviceDataCodes* m_DeviceDataCodes = &CDeviceDataSubCommandRecord::kCurrentCodes;
    // The condition codes of that format that differ from the part records' (the current format: none).
    static const ConditionCodeTable kCurrentConditionCodes;
    const ConditionCodeTable* m_ConditionCodes = &kCurrentConditionCodes;
    // The hex-data items report their bytes padded to a word, at most 255 (CommSettingsLayout).
    bool m_HexDataPadded = false;
    // The series whose address rule the condition's address follows (a kind-2 device's number in the
    // upper word where its row says so); none: the current format's Seva rule.
    const SerializerSeries* m_AddressSeries = nullptr;
    static constexpr int kMostPaddedDataLength = 255;

private:
    uint8_t StoredConditionCode(int32_t editorKind) const;
    int32_t EditorConditionKind(uint8_t storedCode) const;
    void SerializeCondition(CArchive& ar);
    void LoadSubCommands(CArchive& ar);
    void BuildFrameSummary(const UserCommSetting& editor);
    void ConditionToEditor(TriggerConditionSetting& setting);
    void ConditionFromEditor(const TriggerConditionSetting& setting);
    bool HasExpressionCode() const { return m_Condition.m_Type == 2 || m_Condition.m_Type == 6; }
    bool HasConditionText() const { return (m_Condition.m_Flags & 0x01) != 0; }
};
