// The two services of the logging-settings worker that read an existing file instead of writing one:
// the header probe and the hand-over of the image's addresses and alarm messages to the rebuild's
// cross references.
#include "Records/Settings/CLoggingSettingsCodec470.h"

#include "CCrossRefRegistry.h"
#include "CFile.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "DeviceAddressKind.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "Records/Settings/LoggingTagAddress.h"
#include "SlotTable.h"

namespace
{
constexpr int32_t kDeviceLogUse = 3;
constexpr int32_t kAlarmLogUse = 2;
constexpr int32_t kNoObject = -1;
// A device of this address kind keeps the address number in the upper 16 bits of the stored word.
constexpr int32_t kUpperHalfKind = 2;
constexpr uint32_t kListAddressBit = 1u << 1;
constexpr uint8_t kAlarmAddress3Bit = 1u << 7;
constexpr uint8_t kOptionBit = 1u << 0;

} // namespace

void CLoggingSettingsCodec470::EnterAddress(CCrossRefRegistry& collector, const UsedTagEntry& stored,
                                            int32_t useKind)
{
    TagUseRef key;
    key.m_DeviceNumber = stored.m_DeviceNumber;
    key.m_StationNumber = stored.m_StationNumber;
    key.m_BitNumber = stored.m_BitNumber;
    key.m_AddressNumber = stored.m_AddressNumber;
    const int32_t kind = DeviceAddressKind::Of(stored.m_DeviceNumber, -1);
    if (kind == kUpperHalfKind && !LoggingTagAddress::NumbersAsStored::Active())
        key.m_AddressNumber >>= 16;
    collector.AddUse(0, useKind, kNoObject, key);
}

int CLoggingSettingsCodec470::ProbeHeader(const CString& path, ProjectSettingsBundle* bundle)
{
    CFile file;
    if (bundle == nullptr || path.IsEmpty() ||
        !file.Open(path, CFile::modeRead | CFile::shareDenyWrite | CFile::typeBinary))
        return 0;
    // The five header words, then the 12-byte project block; a short file leaves the rest as it was.
    uint8_t header[sizeof m_BlockOffsets + sizeof m_SizeValues] = {};
    memcpy(header, m_BlockOffsets.data(), sizeof m_BlockOffsets);
    memcpy(header + sizeof m_BlockOffsets, &m_SizeValues, sizeof m_SizeValues);
    const UINT read = file.Read(header, sizeof header);
    file.Close();
    memcpy(m_BlockOffsets.data(), header, sizeof m_BlockOffsets);
    if (read > sizeof m_BlockOffsets)
        memcpy(&m_SizeValues, header + sizeof m_BlockOffsets, sizeof m_SizeValues);
    // The first two are the link areas, which the device manager takes from the bundle.
    bundle->m_Settings.m_LinkAreaSizes = {m_SizeValues.m_Values[0], m_SizeValues.m_Values[1]};
    return 1;
}

int CLoggingSettingsCodec470::CollectAddressUses(CCrossRefRegistry& collector) const
{
    // Each logging group: its source and first output address always, its group-bit address when the
    // file marks the group as having one.
    for (size_t g = 0; g < m_Groups.size(); ++g)
    {
        const LogSectionImage& group = m_Groups[g];
        EnterAddress(collector, group.m_Address2, kDeviceLogUse);
        EnterAddress(collector, group.m_OutputAddresses[0], kDeviceLogUse);
        if ((m_GroupBits.m_Bits & (1u << g)) != 0)
            EnterAddress(collector, group.m_AuxiliaryAddresses[6], kDeviceLogUse);
    }
    if ((m_HeadOptions.m_Bits & kListAddressBit) != 0)
        EnterAddress(collector, m_LoggingListAddress, kDeviceLogUse);

    const AlarmLogImage& alarms = m_AlarmLog;
    if ((alarms.m_Head.m_Bits & kAlarmAddress3Bit) != 0)
        EnterAddress(collector, alarms.m_Addresses[2], kAlarmLogUse);
    if ((alarms.m_Flags.m_Bits2 & kOptionBit) != 0)
        EnterAddress(collector, alarms.m_Addresses[3], kAlarmLogUse);
    if ((alarms.m_Output1.m_Byte4 & kOptionBit) != 0)
        EnterAddress(collector, alarms.m_OutputAddresses1[0], kAlarmLogUse);
    EnterAddress(collector, alarms.m_Addresses[0], kAlarmLogUse);
    EnterAddress(collector, alarms.m_Addresses[1], kAlarmLogUse);
    EnterAddress(collector, alarms.m_OutputAddresses2[0], kAlarmLogUse);
    EnterAlarmGroupUses(collector, kAlarmLogUse);
    return 1;
}

void CLoggingSettingsCodec470::EnterAlarmLogUses(CCrossRefRegistry& collector, int32_t useKind) const
{
    const AlarmLogImage& alarm = m_AlarmLog;
    if ((alarm.m_Head.m_Bits & kAlarmAddress3Bit) != 0)
        EnterAddress(collector, alarm.m_Addresses[2], useKind);
    if ((alarm.m_Output1.m_Byte4 & kOptionBit) != 0)
        EnterAddress(collector, alarm.m_OutputAddresses1[0], useKind);
    if ((alarm.m_Output2.m_Byte4 & kOptionBit) != 0)
        EnterAddress(collector, alarm.m_OutputAddresses2[0], useKind);
    for (size_t a : {0u, 1u, 3u})
        EnterAddress(collector, alarm.m_Addresses[a], useKind);
    EnterAlarmGroupUses(collector, useKind);
}

void CLoggingSettingsCodec470::EnterAlarmGroupUses(CCrossRefRegistry& collector, int32_t useKind) const
{
    for (const UsedTagEntry& channel : m_AlarmLog.m_GroupAddresses)
        EnterAddress(collector, channel, useKind);
    for (const AlarmItemWords& item : m_AlarmLog.m_ItemWords)
    {
        NumberUseRef message;
        message.m_Number = static_cast<int16_t>(item.m_Value1);
        collector.ForwardMessageReference(message);
    }
}
