/*
 * Moves a 32-bit value between the file and an editor entry of kind 0 or 5. The item holds it
 * signed and the entry unsigned, so each conversion casts it. An entry of another kind is left
 * alone, and so is the item when it reads from one.
 */
#include "Records/Settings/CParamValueItemRecord.h"

namespace
{
// The editor's value entries of the kinds 0 and 5 hold the value unsigned; the bits are the same.
ValueTypedSetting<0>* AsKind0(TypedSetting& entry)
{
    return dynamic_cast<ValueTypedSetting<0>*>(&entry);
}
ValueTypedSetting<5>* AsKind5(TypedSetting& entry)
{
    return dynamic_cast<ValueTypedSetting<5>*>(&entry);
}
} // namespace

int CParamValueItemRecord::Serialize(CArchive& ar)
{
    return SerializeRaw(ar, &ItemValue, sizeof ItemValue);
}

void CParamValueItemRecord::ToEditorObject(TypedSetting& entry)
{
    // An item value of -1 becomes 4294967295 in the entry, and FromEditorObject turns it back into
    // -1.
    if (auto* kind0 = AsKind0(entry))
        kind0->m_Value = static_cast<uint32_t>(ItemValue);
    else if (auto* kind5 = AsKind5(entry))
        kind5->m_Value = static_cast<uint32_t>(ItemValue);
}

void CParamValueItemRecord::FromEditorObject(const TypedSetting& entry)
{
    auto& editable = const_cast<TypedSetting&>(entry);
    if (auto* kind0 = AsKind0(editable))
        ItemValue = static_cast<int32_t>(kind0->m_Value);
    else if (auto* kind5 = AsKind5(editable))
        ItemValue = static_cast<int32_t>(kind5->m_Value);
}

CParamItemRecord& CParamValueItemRecord::AssignFrom(const CParamItemRecord& other)
{
    // An item of another class, or the item itself, changes nothing.
    if (const auto* value = dynamic_cast<const CParamValueItemRecord*>(&other);
        value != nullptr && value != this)
        ItemValue = value->ItemValue;
    return *this;
}
