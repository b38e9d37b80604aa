// The message display of format 2.20: the 2.00 record, whose references (each source's address and both
// control addresses under the comment) are the later display's: its far corner (its style block's size)
// checked against the screen, each source's address read over the words of its code byte, and the
// control addresses read as the control flags switch them: the first (bits 1 and 2) over two words
// when the second (bit 0) is on too, else over one.
#pragma once
#include <algorithm>

#include "Format200/Records/CMessageDisplayFileRecord.h"
#include "Format220/Records/CLaterSteps220.h"
#include "Format220/Records/FarCorner220.h"

namespace ser220
{
class CMessageDisplayFileRecord220 : public CLaterSteps220<ser200::CMessageDisplayFileRecord>
{
protected:
    void AddLaterReferences(CCrossRefRegistry& registry) override
    {
        constexpr uint8_t kFirstControlBits = 0x06, kSecondControlBit = 0x01;
        CheckFarCorner(*this, m_Style.m_Width, m_Style.m_Height, registry);
        const size_t sources = std::min<size_t>(m_Counts.m_SourceCount, m_Slots.size());
        for (size_t i = 0; i < sources; ++i)
            CollectTagRefRange(m_Slots[i].m_Address, kReadUse, registry, m_Slots[i].m_WordCount);
        const bool secondControl = (m_Tail.m_ControlFlags & kSecondControlBit) != 0;
        if ((m_Tail.m_ControlFlags & kFirstControlBits) == kFirstControlBits)
            CollectAddressRange(m_ControlAddress1, kReadUse, registry, secondControl ? 2 : 1);
        if (secondControl)
            CollectAddressRange(m_ControlAddress2, kReadUse, registry, 1);
    }
};
} // namespace ser220
