// Device data of a command's data frame: items read from or written to controller addresses, with
// the item width and count, four flag bits and up to three addresses (the third, the address that
// holds a variable length, only for a command of kind 0, type code 3).
#pragma once
#include <array>

#include "Records/Settings/CSubCommandRecord.h"

// The stored format codes of the editor's formats 0 to 4, per type code, and the screen kind a use of
// the record's addresses names: the file formats differ here, a row each. Reading a code takes the
// first format that stores it.
struct DeviceDataCodes
{
    std::array<uint8_t, 5> readCodes;  // type code 3
    std::array<uint8_t, 5> writeCodes; // type code 4
    // A format beyond the table is stored as its own code and a code beyond the table read as its
    // own format; otherwise both take format 0.
    bool othersKept;
    int32_t useScreenKind;
    // Whether a read item stores the third address, of the variable length, with its flag bits 2 and 3;
    // without it every item is the 24 bytes of its two addresses and flag bits 0 and 1 (format 2.70).
    bool storesLengthAddress = true;
    // Whether an item without the length address keeps the editor's format option in flag bit 2 (format
    // 2.80's third option); with the length address it is always kept.
    bool storesFormatOption = false;
};

class CDeviceDataSubCommandRecord : public CSubCommandRecord
{
public:
    // The current format: a read command keeps formats 1, 2 and 0, a write command 3, 4 and 0; any
    // other format is stored as format 0.
    static const DeviceDataCodes kCurrentCodes;
    // Format 4.10: every editor format keeps a code of its own both ways, a format beyond the table is
    // stored as itself, and the address uses name screen kind 0 as every other use outside the screens.
    static const DeviceDataCodes k410Codes;
    // Format 2.70: the codes of format 4.10, the uses under kind 9, no length address.
    static const DeviceDataCodes k270Codes;
    // Format 2.80: those of 2.70 with the format option in flag bit 2.
    static const DeviceDataCodes k280Codes;

    static constexpr uint8_t kReadTypeCode = 3;  // a command of kind 0
    static constexpr uint8_t kWriteTypeCode = 4; // a command of any other kind
    static constexpr int32_t kEditorType = 2;

    explicit CDeviceDataSubCommandRecord(const DeviceDataCodes& codes = kCurrentCodes) : m_codes(&codes) {}

    void Serialize(CArchive& ar) override;
    int GetRecordSize() const override { return StoresLengthAddress() ? 32 : 24; }
    void ToEditorObject(int ignored, SubCommand& editor) override;
    int FromEditorObject(int32_t commandKind, const SubCommand& editor) override;
    int GetDataLength() const override { return m_SizeA * m_SizeB; }
    int AddCrossReferences(int ignored, CCrossRefRegistry& registry) override;
    std::unique_ptr<CSubCommandRecord> Clone() const override;
    CDeviceDataSubCommandRecord& AssignFrom(const CDeviceDataSubCommandRecord& other);

    // The editor's mode and the stored mode code of a type code, both ways.
    static uint8_t ModeCodeOf(uint8_t typeCode, int32_t editorMode,
                              const DeviceDataCodes& codes = kCurrentCodes);
    static int32_t EditorModeOf(uint8_t typeCode, uint8_t modeCode,
                                const DeviceDataCodes& codes = kCurrentCodes);

    uint8_t m_ModeCode = 0;
    uint8_t m_SizeA = 5;
    uint8_t m_FlagBits = 0; // bit 0 flag 0, bit 1 a second address, bit 2 flag 2, bit 3 a length address
    uint8_t m_SizeB = 1;
    std::array<uint8_t, 3> m_Reserved = {};
    std::array<UsedTagEntry, 3> m_Addresses;

private:
    bool StoresLengthAddress() const
    {
        return m_SubCommandType == kReadTypeCode && m_codes->storesLengthAddress;
    }

    const DeviceDataCodes* m_codes;
    CString Description(const DeviceDataSubCommand& editor) const;
};
