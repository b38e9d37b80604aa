// A table of numbered keys of a command's data frame with the address the matched number goes to:
// character keys (sub-kind 0) or byte keys entered as hex text (sub-kind 1). Every byte key of a table
// is stored with the one entry length, so a table whose byte keys differ in length is refused.
#pragma once
#include <vector>

#include "Records/Settings/CSubCommandRecord.h"

#pragma pack(push, 1)
struct KeyTableNumber
{
    int16_t m_Number = 0;
    uint16_t m_Reserved = 0;
};
#pragma pack(pop)
static_assert(sizeof(KeyTableNumber) == 4, "KeyTableNumber layout");

template <bool IsHex> class CKeyTableSubCommandRecord : public CSubCommandRecord
{
public:
    static constexpr uint8_t kTypeCode = 1;
    static constexpr uint8_t kSubKind = IsHex ? 1 : 0;
    static constexpr int32_t kEditorType = IsHex ? 4 : 3;

    CKeyTableSubCommandRecord() { m_SubCommandType = kTypeCode; }

    void Serialize(CArchive& ar) override;
    int GetRecordSize() const override;
    void ToEditorObject(int ignored, SubCommand& editor) override;
    // 0, with the message that says so, for hex keys of different lengths.
    int FromEditorObject(int32_t commandKind, const SubCommand& editor) override;
    int GetDataLength() const override;
    int GetPaddedDataLength() const override;
    int AddCrossReferences(int ignored, CCrossRefRegistry& registry) override;
    std::unique_ptr<CSubCommandRecord> Clone() const override;
    CKeyTableSubCommandRecord& AssignFrom(const CKeyTableSubCommandRecord& other);

    // The stored bytes of one key after its number: the padded text, or the key's bytes padded.
    static uint32_t KeyBlockLength(const CString& key);

    uint8_t m_SubCommandKind = kSubKind;
    uint16_t m_RecordSize = 0;
    uint16_t m_EntryLength = 0;
    uint8_t m_EntryCount = 1;
    uint8_t m_Reserved = 0;
    UsedTagEntry m_Address;
    std::vector<uint32_t> m_Offsets;
    std::vector<CString> m_Texts; // hex texts in a hex table
    std::vector<KeyTableNumber> m_Numbers;

private:
    void StoreKey(CArchive& ar, const CString& key) const;
    CString LoadKey(CArchive& ar) const;
    CString ListText() const;
};

using CCharKeyTableSubCommandRecord = CKeyTableSubCommandRecord<false>;
using CHexKeyTableSubCommandRecord = CKeyTableSubCommandRecord<true>;
