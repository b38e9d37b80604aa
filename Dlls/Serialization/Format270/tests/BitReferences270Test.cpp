// The cross references of the format-2.70 bit button and bit command: a part counts as one without an
// address by the address its own form operates, so a block copy (form 52), whose bit operation block
// stays empty, is counted by its operated address.
#include <gtest/gtest.h>

#include "CCrossRefRegistry.h"
#include "DeviceManagerDouble.h"
#include "Format270/Records/OperationKinds270.h"
#include "ServiceDoubles.h"

namespace
{
template <class Stored, class Editor>
uint32_t PartsWithoutAddress(DeviceManagerDouble& devices, int32_t action, bool addressed)
{
    Editor part;
    part.NameText() = "Pump";
    part.m_EndPoint = CPoint(60, 30);
    part.OperationCode() = action;
    part.OperationAddress() = addressed ? devices.Add(1, 0, 100, 3, "X") : 0;
    part.WordAddress() = devices.Add(1, 0, 200, 255, "W");
    part.WordCount() = 2;
    Stored record;
    record.SetScreenKind(0);
    record.FromEditorObject(part);
    CCrossRefRegistry registry;
    EXPECT_EQ(TRUE, record.AddCrossReferences(0, registry));
    return registry.m_ScreenSummary.AddressProblemCount();
}
} // namespace

TEST(BitReferences270, APartWithoutAnAddressIsCountedByTheAddressOfItsOwnForm)
{
    ServiceDoubles services;
    DeviceManagerDouble devices(services.m_process);
    for (int32_t action : {1, 5})
        for (bool addressed : {true, false})
        {
            EXPECT_EQ(addressed ? 0u : 1u,
                      (PartsWithoutAddress<ser270::CBitButtonFileRecord, BitButtonRecord>(devices, action, addressed)))
                << "button, action " << action << (addressed ? ", addressed" : ", no address");
            EXPECT_EQ(addressed ? 0u : 1u,
                      (PartsWithoutAddress<ser270::CBitCommandFileRecord, BitCommandRecord>(devices, action, addressed)))
                << "command, action " << action << (addressed ? ", addressed" : ", no address");
        }
}
