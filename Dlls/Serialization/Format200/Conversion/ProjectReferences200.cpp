/*
 * Walks a transfer body that has already been read and forwards its device addresses and message
 * numbers to the registry. The caller sets the registry's position first, because no place is
 * passed along with a use.
 */
#include "Format200/Conversion/ProjectReferences200.h"

#include "CCrossRefRegistry.h"
#include "CrossReferenceUses.h"
#include "Format200/Files/CProjectDatFile.h"
#include "Format470/ProjectFileAddress.h"

namespace ser200
{
void AddProjectReferences(const CProjectDatFile& reader, CCrossRefRegistry& registry,
                          const SerializerSeries& series)
{
    // An address of device 0 names no device: the unused trigger entries store it.
    auto use = [&](const TagRefSpec& stored)
    {
        if (stored.device == 0)
            return;
        registry.ForwardTagReference(
            TagUseOf(ProjectFileAddress::ToDeviceAddress(stored, ProjectFileAddress::Bits::Kept, series)));
    };
    const TransferBody& body = reader.m_body;
    if (body.display.addressUsed == 1)
        use(body.thirdAddress);
    use(body.firstAddress);
    use(body.secondAddress);
    for (const TriggerEntry& trigger : body.triggers)
    {
        use(trigger.address);
        // The two fields are tested apart: a trigger whose first address has device 0 but whose
        // second code is 3 still forwards its second address.
        if (trigger.secondCode != 0)
            use(trigger.second);
    }
    use(body.firstAlarmAddress);
    use(body.secondAlarmAddress);
    for (const ser260::AlarmChannel& word : reader.m_channels)
        use(word.address);
    for (const ser260::AlarmBitPair& item : reader.m_pairs)
    {
        // Message numbers get no test like the one for device 0, so a first value of 0 is
        // forwarded too.
        NumberUseRef message;
        message.m_Number = item.first;
        registry.ForwardMessageReference(message);
    }
}
} // namespace ser200
