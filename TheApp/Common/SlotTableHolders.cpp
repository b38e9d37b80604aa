#include "SlotTableHolders.h"

#include <string>

#include "SlotTable.h"

// One entry a library of the process; a process loads a few dozen.
struct HolderList
{
    SlotTableHolders::DropFunction volatile drops[256];
};

namespace
{
std::string ListName()
{
    return std::string(SlotTableName()) + ".holders";
}

bool Claim(HolderList& list, SlotTableHolders::DropFunction drop)
{
    for (auto& entry : list.drops)
    {
        void* volatile* target = reinterpret_cast<void* volatile*>(&entry);
        if (InterlockedCompareExchangePointer(target, reinterpret_cast<void*>(drop), nullptr) == nullptr)
            return true;
    }
    return false;
}
} // namespace

SlotTableHolders::~SlotTableHolders()
{
    Leave();
}

bool SlotTableHolders::Join(DropFunction drop)
{
    if (m_joined == drop)
        return true;
    if (m_list == nullptr)
    {
        m_mapping = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, sizeof(HolderList),
                                       ListName().c_str());
        if (m_mapping == nullptr)
            return false;
        m_list = static_cast<HolderList*>(MapViewOfFile(m_mapping, FILE_MAP_WRITE, 0, 0, sizeof(HolderList)));
        if (m_list == nullptr)
        {
            CloseHandle(m_mapping);
            m_mapping = nullptr;
            return false;
        }
    }
    if (!Claim(*m_list, drop))
        return false;
    m_joined = drop;
    return true;
}

void SlotTableHolders::Leave()
{
    if (m_list != nullptr && m_joined != nullptr)
    {
        for (auto& entry : m_list->drops)
        {
            void* volatile* target = reinterpret_cast<void* volatile*>(&entry);
            InterlockedCompareExchangePointer(target, nullptr, reinterpret_cast<void*>(m_joined));
        }
    }
    m_joined = nullptr;
    if (m_list != nullptr)
        UnmapViewOfFile(m_list);
    m_list = nullptr;
    if (m_mapping != nullptr)
        CloseHandle(m_mapping);
    m_mapping = nullptr;
}

void SlotTableHolders::DropAll()
{
    HANDLE mapping = OpenFileMappingA(FILE_MAP_READ, FALSE, ListName().c_str());
    if (mapping == nullptr)
        return; // no library holds a view
    auto* list = static_cast<const HolderList*>(MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, sizeof(HolderList)));
    if (list != nullptr)
    {
        for (auto drop : list->drops)
        {
            if (drop != nullptr)
                drop();
        }
        UnmapViewOfFile(list);
    }
    CloseHandle(mapping);
}
