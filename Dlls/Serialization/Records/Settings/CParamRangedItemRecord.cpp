/*
 * Moves a 32-bit value between the file and an editor entry of the kinds 1 to 4. Both conversions
 * find the value through one helper, and when it returns null they leave the target as it was.
 */
#include "Records/Settings/CParamRangedItemRecord.h"

namespace
{
// The value of an editor entry of the kinds 1 to 4; null for any other kind.
int32_t* RangedValueOf(TypedSetting& entry)
{
    // Each kind is a separate template type, so each needs its own cast.
    if (auto* kind1 = dynamic_cast<RangedTypedSetting<1>*>(&entry))
        return &kind1->m_Value;
    if (auto* kind2 = dynamic_cast<RangedTypedSetting<2>*>(&entry))
        return &kind2->m_Value;
    if (auto* kind3 = dynamic_cast<RangedTypedSetting<3>*>(&entry))
        return &kind3->m_Value;
    if (auto* kind4 = dynamic_cast<RangedTypedSetting<4>*>(&entry))
        return &kind4->m_Value;
    return nullptr;
}
} // namespace

int CParamRangedItemRecord::Serialize(CArchive& ar)
{
    return SerializeRaw(ar, &ItemValue, sizeof ItemValue);
}

void CParamRangedItemRecord::ToEditorObject(TypedSetting& entry)
{
    if (int32_t* value = RangedValueOf(entry))
        *value = ItemValue;
}

void CParamRangedItemRecord::FromEditorObject(const TypedSetting& entry)
{
    // The cast away from const only lets the helper serve both directions; the entry is just read
    // here.
    if (const int32_t* value = RangedValueOf(const_cast<TypedSetting&>(entry)))
        ItemValue = *value;
}

CParamItemRecord& CParamRangedItemRecord::AssignFrom(const CParamItemRecord& other)
{
    // The cast accepts an item of any of the types 1 to 4, so values can pass between different
    // types.
    const auto* ranged = dynamic_cast<const CParamRangedItemRecord*>(&other);
    if (ranged != nullptr && ranged != this)
    {
        ItemValue = ranged->ItemValue;
        FurtherValues[0] = ranged->FurtherValues[0];
        FurtherValues[1] = ranged->FurtherValues[1];
    }
    return *this;
}
