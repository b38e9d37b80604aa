/*
 * Runs each pass over the owned setting blocks in the order they were added. Taking and storing
 * stop at the first block that answers 0, while applying visits every block and remembers a
 * failure. An empty list has size 0 and succeeds in every pass.
 */
#include "Records/Settings/CStoredSettingList.h"

int CStoredSettingList::GetTotalSize() const
{
    int total = 0;
    for (const auto& record : m_records)
        total += record->GetSize();
    return total;
}

bool CStoredSettingList::AnyConverted() const
{
    for (const auto& record : m_records)
        if (record->m_converted != 0)
            return true;
    return false;
}

int CStoredSettingList::TakeFromAll(void* values)
{
    for (const auto& record : m_records)
        if (record->TakeFrom(values) == 0)
            return 0;
    return 1;
}

int CStoredSettingList::SerializeAll(CArchive& ar, void* values)
{
    for (const auto& record : m_records)
        if (record->Serialize(ar, values) == 0)
            return 0;
    return 1;
}

void CStoredSettingList::SetConverted(uint8_t converted)
{
    for (const auto& record : m_records)
        record->m_converted = converted;
}

// A failing block does not keep later ones from applying, so values may have changed even when the
// answer is 0.
int CStoredSettingList::ApplyToAll(void* values)
{
    int result = 1;
    for (const auto& record : m_records)
        if (record->ApplyTo(values) == 0)
            result = 0;
    return result;
}

void CStoredSettingList::AddCrossReferencesAll(const CString& projectFolder, CCrossRefRegistry& registry)
{
    for (const auto& record : m_records)
        record->AddCrossReferences(projectFolder, registry);
}
