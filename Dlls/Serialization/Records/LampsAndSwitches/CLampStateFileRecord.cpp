#include "Records/LampsAndSwitches/CLampStateFileRecord.h"

size_t CLampStateFileRecord::StoredColourEntryCount() const
{
    // The state's option bit says nothing of its design: a plain state with the option set carries
    // its two entries too, or its data would be read out of step.
    if (!m_CountedEntriesOnly && m_Head.m_ColourCount == 0 && (m_Head.m_StateFlags & ~kOptionBit) == kPlainStateFlags)
        return kPlainColourEntries;
    return m_Head.m_ColourCount;
}

void CLampStateFileRecord::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        // Exactly as many entries as a load reads back.
        m_ColourEntries.resize(StoredColourEntryCount());
        ar.Write(&m_Head, sizeof m_Head);
        if (!m_ColourEntries.empty())
            ar.Write(m_ColourEntries.data(),
                     static_cast<UINT>(m_ColourEntries.size() * sizeof(LampColourEntry)));
        ar.Write(&m_Tail, sizeof m_Tail);
        return;
    }
    ar.ReadExact(&m_Head, sizeof m_Head);
    m_ColourEntries.assign(StoredColourEntryCount(), LampColourEntry());
    if (!m_ColourEntries.empty())
        ar.ReadExact(m_ColourEntries.data(),
                     static_cast<UINT>(m_ColourEntries.size() * sizeof(LampColourEntry)));
    ar.ReadExact(&m_Tail, sizeof m_Tail);
}
