#include "UseEntries.h"

std::unique_ptr<IndexedTextRecord> UsageItem::Make(int16_t screenNumber, int32_t screenKind,
                                                   int32_t objectNumber, const CString& partName)
{
    auto item = std::make_unique<IndexedTextRecord>();
    item->m_Index = screenKind;
    item->m_ScreenNumber = static_cast<uint32_t>(static_cast<int32_t>(screenNumber)); // widened with its sign
    item->m_ObjectNumber = static_cast<uint32_t>(objectNumber);
    item->m_Text = partName;
    return item;
}
