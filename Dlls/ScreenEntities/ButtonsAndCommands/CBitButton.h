// The bit button (type code 501): a touch button that operates one bit of a device. Its addresses
// are the target bit, the common address and the address a kind-5 operation reads.
#pragma once
#include "PartBases/CRecordPart.h"
#include "Records/ScreenObjects/BitButtonRecord.h"

// The bit button's own words of its record.
namespace BitButtonFields
{
using namespace PartEditorFields;
inline uint32_t& TargetAddress(BitButtonRecord& r) { return r.m_TargetAddress; }
inline uint32_t& SourceAddress(BitButtonRecord& r) { return r.m_SourceAddress; }
inline uint8_t& SourceWordCount(BitButtonRecord& r) { return r.m_SourceWordCount; }
inline uint32_t& CommonAddress(PartsRecord& r) { return r.m_ReferenceHandle; }
inline uint32_t& ExtendedSettings(PartsRecord& r) { return r.m_CommentFlag; }
inline int32_t& OperationKind(PartsRecord& r) { return PartFields::PartsOption1(r); }
inline uint32_t& CommonAddressMode(PartsRecord& r) { return r.m_InputFlag; }
} // namespace BitButtonFields

class CBitButton : public CRecordPart<BitButtonRecord>
{
public:
    // construction: creation modes 1, 2, 4, 7 and 159; any other mode keeps the defaults
    CBitButton() = default;
    CBitButton(int mode, const BitButtonRecord& record) { Build(mode, record); }

    // overridables
    int Query(int code, void* data) override;
    int UpdateFromRecord(int code, void* data) override;
    int Draw(CDC* dc, EditorViewOptions* options) override;
    int SelectStartPage(int item) override;
    int ApplyRecordSettings(DataRecord* record) override;

protected:
    PartAddressSet AddressSet(BitButtonRecord& record) override;
    void CheckKindAddresses(ObjectListsRecord& check, int32_t& problem) override;

private:
    int FillObjectInfo(ObjectTextRecord& info);
};
