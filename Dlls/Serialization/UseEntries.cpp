/*
 * Builds usage items and turns them into address uses, reading through the header's accessors so
 * that the mapping of fields stays in one place.
 */
#include "UseEntries.h"

std::unique_ptr<IndexedTextRecord> UsageItem::Make(int16_t screenNumber, int32_t screenKind,
                                                   int32_t objectNumber, const CString& partName)
{
    auto item = std::make_unique<IndexedTextRecord>();
    item->m_Index = screenKind;
    // Screen number -1 is stored as 0xFFFFFFFF, and ScreenNumber casts it back to -1.
    item->m_ScreenNumber = static_cast<uint32_t>(static_cast<int32_t>(screenNumber)); // widened with its sign
    item->m_ObjectNumber = static_cast<uint32_t>(objectNumber);
    item->m_Text = partName;
    return item;
}

std::unique_ptr<AddressUseEntry> UsageItem::ToAddressUse(const IndexedTextRecord& item)
{
    auto use = std::make_unique<AddressUseEntry>();
    use->m_ScreenKind = ScreenKind(item);
    use->m_ScreenNumber = ScreenNumber(item);
    use->m_ObjectNumber = ObjectNumber(item);
    use->m_Name = item.m_Text;
    return use;
}
