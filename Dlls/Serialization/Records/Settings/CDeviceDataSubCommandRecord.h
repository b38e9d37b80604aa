// Device data of a command's data frame: items read from or written to controller addresses, with
// the item width and count, four flag bits and up to three addresses (the third, the address that
// holds a variable length, only for a command of kind 0, type code 3).
#pragma once
#include <array>

#include "Records/Settings/CSubCommandRecord.h"

class CDeviceDataSubCommandRecord : public CSubCommandRecord
{
public:
    static constexpr uint8_t kReadTypeCode = 3;  // a command of kind 0
    static constexpr uint8_t kWriteTypeCode = 4; // a command of any other kind
    static constexpr int32_t kEditorType = 2;

    CDeviceDataSubCommandRecord() = default;

    void Serialize(CArchive& ar) override;
    int GetRecordSize() const override { return m_SubCommandType == kReadTypeCode ? 32 : 24; }
    void ToEditorObject(int ignored, PortSetting& editor) override;
    int FromEditorObject(int32_t commandKind, const PortSetting& editor) override;
    int GetDataLength() const override { return m_SizeA * m_SizeB; }
    int AddCrossReferences(int ignored, CCrossRefRegistry& registry) override;
    std::unique_ptr<CSubCommandRecord> Clone() const override;
    CDeviceDataSubCommandRecord& AssignFrom(const CDeviceDataSubCommandRecord& other);

    // The editor's mode and the stored mode code of a type code, both ways.
    static uint8_t ModeCodeOf(uint8_t typeCode, int32_t editorMode);
    static int32_t EditorModeOf(uint8_t typeCode, uint8_t modeCode);

    uint8_t m_ModeCode = 0;
    uint8_t m_SizeA = 5;
    uint8_t m_FlagBits = 0; // bit 0 flag 0, bit 1 a second address, bit 2 flag 2, bit 3 a length address
    uint8_t m_SizeB = 1;
    std::array<uint8_t, 3> m_Reserved = {};
    std::array<UsedTagEntry, 3> m_Addresses;

private:
    CString Description(const Serial2PortSetting& editor) const;
};
