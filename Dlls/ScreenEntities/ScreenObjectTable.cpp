/*
 * Keeps a hash map and a vector of the same object pointers in step: changes go to both, while
 * Lookup reads the vector for references in its range and the map for the rest. The pointers are
 * not owned, and nothing here deletes an object.
 */
#include "ScreenObjectTable.h"

namespace
{
constexpr uint32_t kFirstReference = 101;
constexpr uint32_t kIndexedReferences = 1u << 24; // far beyond any screen set; others use the map
} // namespace

bool ScreenObjectTable::IndexOf(uint32_t reference, size_t& index)
{
    // Reference 101 takes slot 0 and 16777316 the last possible slot; 100 and 16777317 live in the
    // map alone.
    if (reference < kFirstReference || reference - kFirstReference >= kIndexedReferences)
        return false;
    index = reference - kFirstReference;
    return true;
}

BOOL ScreenObjectTable::Lookup(uint32_t reference, CScreenEntity*& object) const
{
    size_t index = 0;
    if (!IndexOf(reference, index))
        return m_map.Lookup(reference, object);
    if (index >= m_byReference.size() || m_byReference[index] == nullptr)
        return FALSE;
    object = m_byReference[index];
    return TRUE;
}

void ScreenObjectTable::SetAt(uint32_t reference, CScreenEntity* object)
{
    m_map.SetAt(reference, object);
    size_t index = 0;
    if (!IndexOf(reference, index))
        return;
    // Grows just far enough for this reference: 150 as the first entry makes 50 slots, 49 of them
    // null.
    if (index >= m_byReference.size())
        m_byReference.resize(index + 1, nullptr);
    m_byReference[index] = object;
}

BOOL ScreenObjectTable::RemoveKey(uint32_t reference)
{
    size_t index = 0;
    // The slot is set to null and not erased, since erasing would shift the slots of all later
    // references.
    if (IndexOf(reference, index) && index < m_byReference.size())
        m_byReference[index] = nullptr;
    return m_map.RemoveKey(reference);
}

void ScreenObjectTable::RemoveAll()
{
    m_map.RemoveAll();
    m_byReference.clear();
}
