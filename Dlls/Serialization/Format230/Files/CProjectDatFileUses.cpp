// The uses a format-2.30 binary project file makes, for the usage update.
#include "CCrossRefRegistry.h"
#include "CrossReferenceUses.h"
#include "Format230/Files/CProjectDatFile.h"

namespace ser230
{
void CProjectDatFile::CollectUses(CCrossRefRegistry& collector, const SerializerSeries& series) const
{
    const FixedPart& f = m_fixed230;
    if (f.option.addressUsed == 1)
        ForwardAddress(collector, f.addressC, series);
    ForwardAddress(collector, f.addressA, series);
    ForwardAddress(collector, f.addressB, series);
    for (const ser270::ListEntry& entry : f.logging)
    {
        ForwardAddress(collector, entry.addressA, series);
        // Mode 0 keeps a plain value where the second address would stand.
        if (entry.mode != 0)
            ForwardAddress(collector, entry.addressB, series);
    }
    ForwardAddress(collector, f.addressE, series);
    ForwardAddress(collector, f.addressF, series);
    for (const ser260::AlarmChannel& channel : m_channels)
        ForwardAddress(collector, channel.address, series);
    for (const ser260::AlarmBitPair& pair : m_pairs)
        collector.ForwardMessageReference({pair.first, CString()});
}
} // namespace ser230
