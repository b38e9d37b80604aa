// "Project.dat" of an older project folder rebuilt for the request-1043 flow, the two serial counters
// written into it, through the later formats' section file with this format's key set, and the device
// addresses the project file uses.
#include "Format270/Files/CProjectDatFile.h"

#include <memory>
#include <new>

#include "CCrossRefRegistry.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Format470/CProjectDatFile.h"
#include "Format470/ProjectFileAddress.h"
#include "FormatProfile.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "SlotTable.h"

namespace ser270
{
namespace
{
// The text after the folder's last backslash, a trailing one cut off first.
CString LastComponent(CString folder)
{
    if (!folder.IsEmpty() && folder[folder.GetLength() - 1] == '\\')
        folder = folder.Left(folder.GetLength() - 1);
    return folder.Mid(folder.ReverseFind('\\') + 1);
}

// The alarm log's flag bits of its three addresses.
constexpr int kAlarmAddress1Bit = 1;
constexpr int kAlarmAddress2Bit = 2;
constexpr int kAlarmAddress3Bit = 7;
// An alarm output's first flag bit tells that its address is in use.
constexpr uint8_t kOutputAddressInUse = 0x01;

bool BitIsOn(uint8_t bits, int bit)
{
    return ((bits >> bit) & 1) != 0;
}

// An address the serial block stores without a flag of its own is in use when it is not the empty one.
bool IsStored(const TagRefSpec& address)
{
    const TagRefSpec empty;
    return address.device != empty.device || address.station != empty.station || address.bit != empty.bit ||
           address.number != empty.number;
}

ProjectScanNumbers ScanOf(const int32_t* counters)
{
    ProjectScanNumbers scan;
    scan.highestObject = counters[0];
    scan.highestSecond = counters[1];
    return scan;
}
} // namespace

int CProjectDatFile::RebuildProjectDat(const CString& folder, const int32_t* counters,
                                       const FormatProfile& profile)
{
    std::unique_ptr<ProjectSettingsBundle> bundle(new (std::nothrow) ProjectSettingsBundle());
    if (counters == nullptr || !bundle)
        return 0;
    ProjectSettings& settings = bundle->m_Settings;
    settings.m_ProjectFolder = folder;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_NAME, 0,
               reinterpret_cast<LPARAM>(&settings.m_ProjectName));
    ProjectFileHeader header;
    if (!::CProjectDatFile::ReadHeaderOf(::CProjectDatFile::BinaryFilePath(settings), header))
        return 0;
    settings.m_ProjectName = LastComponent(folder);
    settings.m_ModelCode = profile.ModelOfHeader(header.model);
    settings.m_ModelVariant = header.mode;
    return ::CProjectDatFile(profile).RewriteProjectDat(*bundle, ScanOf(counters));
}

void CProjectDatFile::CollectReferences(CCrossRefRegistry& collector, const SerializerSeries& series) const
{
    auto use = [&](const TagRefSpec& stored)
    {
        collector.ForwardTagReference(
            TagUseOf(ProjectFileAddress::ToDeviceAddress(stored, ProjectFileAddress::Bits::Kept, series)));
    };
    if (IsStored(m_serial2Address))
        use(m_serial2Address);
    if (m_link.flag0 == 1)
        use(m_linkAddress);
    if (m_option.addressUsed == 1)
        use(m_optionAddress);
    use(m_station.addr116);
    if (!m_keepsLogs)
        return;
    use(m_listAddress);
    for (const ListEntry& entry : m_list)
    {
        use(entry.addressA);
        if (entry.mode != 0)
            use(entry.addressB);
        if (entry.flag == 1)
            use(entry.addressC);
        use(entry.addressD);
    }
    const AlarmLogBlocks& a = m_alarmLog;
    if (BitIsOn(a.flags, kAlarmAddress1Bit))
        use(a.address1);
    if (BitIsOn(a.flags, kAlarmAddress2Bit))
        use(a.address2);
    if (BitIsOn(a.flags, kAlarmAddress3Bit))
        use(a.address3);
    for (const AlarmLogEntry& entry : m_alarmLogEntries)
        for (int j = 0; j < AddressesPerBlock(); ++j)
            use(entry.addresses[static_cast<size_t>(j)]);
    if ((a.output1Bits0 & kOutputAddressInUse) != 0)
        use(a.output1Address);
    if ((a.output2Bits0 & kOutputAddressInUse) != 0)
        use(a.output2Address);
}

int CProjectDatFile::WriteSerialCounters(const ProjectSettingsBundle& bundle, const int32_t* counters,
                                         const FormatProfile& profile)
{
    if (counters == nullptr)
        return 0;
    return ::CProjectDatFile(profile).WriteObjectCounters(bundle.m_Settings, ScanOf(counters));
}
} // namespace ser270
