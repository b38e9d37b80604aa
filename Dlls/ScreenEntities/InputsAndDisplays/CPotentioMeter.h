// The potentiometer (type code 506): a slider that sets a numeric value of one device address
// between two limits. The editor draws the design and the knob at its start, along the left or the
// top edge of the design's knob area; the design's areas can be edited one by one.
#pragma once
#include "PartBases/CAreaEditedPart.h"
#include "Records/ScreenObjects/PotentioMeterRecord.h"

namespace PotentioMeterFields
{
using namespace PartEditorFields;
inline int32_t& Direction(PotentioMeterRecord& r)
{
    return reinterpret_cast<int32_t&>(r.m_Direction);
}
inline int32_t& DataType(PotentioMeterRecord& r)
{
    return reinterpret_cast<int32_t&>(r.m_DataType);
}
inline uint32_t& ValueAddress(PotentioMeterRecord& r)
{
    return r.m_Address;
}
inline int32_t& AreaEditMode(PotentioMeterRecord& r)
{
    return reinterpret_cast<int32_t&>(r.m_AreaEditMode);
}
inline uint32_t& KnobColour(PartsRecord& r)
{
    return r.PartColour();
}
inline uint32_t& CommonAddress(PartsRecord& r)
{
    return r.m_ReferenceHandle;
}
inline uint32_t& ExtendedSettings(PartsRecord& r)
{
    return r.m_CommentFlag;
}
} // namespace PotentioMeterFields

class CPotentioMeter : public CAreaEditedPart<PotentioMeterRecord>
{
public:
    // construction: creation modes 1, 2, 4, 7 and 159
    CPotentioMeter() = default;
    // A serializer's copy is checked as a loaded part is.
    CPotentioMeter(int mode, const PotentioMeterRecord& record)
    {
        BuildWithLayout(mode, record, true);
        if (mode == CREATION_SERIALIZER_COPY)
        {
            m_saved = m_record;
            RunStoredCheck();
        }
    }

    // overridables
    int Query(int code, void* data) override;
    int Draw(CDC* dc, EditorViewOptions* options) override;
    int SelectStartPage(int item) override;

    // The knob in the zoomed knob area: 7 units wide along the left edge (direction 0) or 7 high
    // along the top edge (direction 1); empty at (0, 0) for any other direction.
    static RECT KnobRect(const RECT& area, int32_t direction);

protected:
    PartAddressSet AddressSet(PotentioMeterRecord& record) override;
    void CheckKindAddresses(ObjectListsRecord& check, int32_t& problem) override;
    bool TakesObjectSerial() const override { return false; }
    void PrepareNewRecord(PotentioMeterRecord& record, int mode) override;
    void TakeNamedKindDefaults(PotentioMeterRecord& record) override;
    int32_t& AreaEditMode(PotentioMeterRecord& record) override
    {
        return PotentioMeterFields::AreaEditMode(record);
    }

private:
    int DrawKnob(CDC* dc, const EditorViewOptions& view);
};
