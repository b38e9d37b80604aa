// The device addresses a format-2.60 binary project file uses, for the usage update.
#include "CCrossRefRegistry.h"
#include "CrossReferenceUses.h"
#include "Format260/Files/CProjectDatFile.h"
#include "Format470/ProjectFileAddress.h"

namespace ser260
{
namespace
{
// Block 19's byte 3 bit 1 and blocks 29 and 31's bit 0 tell that the address after them is in use.
constexpr uint8_t kBlock19AddressBit = 0x02;
constexpr uint8_t kAlarmOptionAddressBit = 0x01;
// The stored trigger modes the trigger-mode map makes the bit triggers (4 and 5).
constexpr uint8_t kBitTriggerModes[] = {0, 1};

bool IsBitTrigger(uint8_t storedMode)
{
    for (uint8_t mode : kBitTriggerModes)
        if (mode == storedMode)
            return true;
    return false;
}
} // namespace

void CProjectDatFile::ForwardAddress(CCrossRefRegistry& collector, const TagRefSpec& stored,
                                     const SerializerSeries& series)
{
    if (stored.device == 0)
        return;
    collector.ForwardTagReference(
        TagUseOf(ProjectFileAddress::ToDeviceAddress(stored, ProjectFileAddress::Bits::Kept, series)));
}

void CProjectDatFile::CollectAddresses(CCrossRefRegistry& collector, const SerializerSeries& series) const
{
    auto use = [&](const TagRefSpec& stored) { ForwardAddress(collector, stored, series); };
    const FixedPart& f = m_fixed;
    if (f.optionBits.addressUsed == 1)
        use(f.addressC);
    use(f.addressA);
    use(f.addressB);
    for (const ser270::ListEntry& entry : f.logging)
    {
        use(entry.addressA);
        if (entry.mode != 0)
            use(entry.addressB);
        if (entry.flag == 1)
            use(entry.addressC);
        use(entry.addressD);
    }
    if ((f.block272[3] & kBlock19AddressBit) != 0)
        use(f.addressD);
    if ((f.alarmOptions1.bits0 & kAlarmOptionAddressBit) != 0)
        use(f.alarmOptions1.address);
    if ((f.alarmOptions2.bits0 & kAlarmOptionAddressBit) != 0)
        use(f.alarmOptions2.address);
    use(f.addressE);
    use(f.addressF);
    for (const AlarmChannel& channel : m_channels)
        use(channel.address);
    use(f.messageFormat.address);
    if (f.startupScript.enabled == 1 && IsBitTrigger(f.trigger.mode))
        use(f.trigger.address);
}
} // namespace ser260
