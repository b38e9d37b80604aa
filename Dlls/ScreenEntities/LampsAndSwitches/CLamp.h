// The pilot lamp (type code 509): a display part with an off and an on look. It monitors one bit
// while its address mode is 2; in address mode 0 the address may stay in the record but is neither
// registered, nor moved, nor checked. A display part holds no object serial number, shows any
// non-zero editor state as on and has one list number, the display group.
#pragma once
#include "PartBases/CRecordPart.h"
#include "Records/ScreenObjects/LampRecord.h"

namespace LampFields
{
using namespace PartEditorFields;
inline uint32_t& MonitoredAddress(PartsRecord& r) { return r.m_ReferenceHandle; }
inline uint32_t& AddressMode(LampRecord& r) { return r.m_AddressMode; }
inline int32_t& NoShapeWhenOn(PartsRecord& r) { return PartFields::PartsOption2(r); }
inline uint32_t& ExtendedSettings(PartsRecord& r) { return r.m_CommentFlag; }
} // namespace LampFields

constexpr uint32_t LAMP_ADDRESS_UNUSED = 0;
constexpr uint32_t LAMP_ADDRESS_MONITORED = 2;

class CLamp : public CRecordPart<LampRecord>
{
public:
    // construction: creation modes 1, 2, 4, 7 and 159; new lamps carry a condition of kind 1
    CLamp() = default;
    CLamp(int mode, const LampRecord& record);

    // overridables
    int Query(int code, void* data) override;
    int UpdateFromRecord(int code, void* data) override;
    int Draw(CDC* dc, EditorViewOptions* options) override;
    int SelectStartPage(int item) override;

protected:
    PartAddressSet AddressSet(LampRecord& record) override;
    void CheckKindAddresses(ObjectListsRecord& check, int32_t& problem) override;
    void CheckConditions(ObjectListsRecord& check, int32_t& problem) override;
    bool TakesObjectSerial() const override { return false; }
};
