// The run's file steps over the collected uses: the transfer file's own uses, "Project.dat" from the
// transfer file's header and the serial counters, "Device.dat" unpacked from the project archive or
// written from the device uses, the picture store and the message file. The steps whose format-2.00
// worker is a request of the window ask it through SLOT_SERIALIZER, which is this window in the
// library, and take its answer.
#include "Format200/Conversion/CConversionRun.h"

#include "CCrossRefRegistry.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Format200/Conversion/ProjectReferences200.h"
#include "Format200/Files/CProjectDatFile.h"
#include "FormatProfile.h"
#include "Records/Devices/AddressUseRecord.h"
#include "Records/Devices/DeviceFileRecord.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "Records/Values/CPictureLibraryList.h"
#include "Records/ScreenObjects/ConditionTextRecord.h"
#include "Service/CProjectFilesRebuilder.h"
#include "Service/CSerializerWnd.h"
#include "SideFiles/DeviceTagFiles.h"
#include "SlotTable.h"

namespace ser200
{
namespace
{
CString ProjectName()
{
    CString name;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_NAME, 0, reinterpret_cast<LPARAM>(&name));
    return name;
}

// One device a distinct address, in the order of first use, each with its uses in the order found.
void FillDeviceList(const CCrossRefRegistry& registry, DeviceFileRecord& devices)
{
    for (const auto& entry : registry.TagUses())
    {
        auto* device = new AddressUseRecord;
        device->m_Address = entry->m_Address;
        for (const auto& use : entry->m_Uses)
            device->m_Uses.Add(UsageItem::ToAddressUse(*use));
        devices.m_Addresses.Add(TakeOwnership(device));
    }
}
} // namespace

// A transfer file that does not read adds no use: the step still answers 1.
LRESULT CConversionRun::TransferFileStep()
{
    CProjectDatFile reader(m_workers.projectFile);
    ProjectSettingsBundle bundle;
    bundle.m_Settings.m_ProjectFolder = m_folder;
    bundle.m_Settings.m_ProjectName = ProjectName();
    m_registry->SetPosition(0, -1);
    if (reader.ReadTransferFile(&bundle, m_window.Profile()) == 1)
        AddProjectReferences(reader, *m_registry, *m_window.Profile().series);
    return 1;
}

LRESULT CConversionRun::ProjectDatStep()
{
    return CProjectDatFile::ConvertProjectFile(m_folder, *m_registry, m_window.Profile(), m_workers.projectFile);
}

LRESULT CConversionRun::DeviceDatStep()
{
    CString extension;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_TAG_ARCHIVE_EXTENSION, 0, reinterpret_cast<LPARAM>(&extension));
    const CString archive = m_folder + ProjectName() + "." + extension;
    if (!extension.IsEmpty() && ::GetFileAttributesA(archive) != INVALID_FILE_ATTRIBUTES)
        return CProjectFilesRebuilder::UnpackArchive(archive, m_folder);
    // The file alone, in the layout the later formats read: packing it is the open's later step.
    DeviceFileRecord devices;
    FillDeviceList(*m_registry, devices);
    DeviceTagFiles files(*m_window.Profile().layouts.deviceFiles);
    return files.WriteTagFiles(&m_folder, &devices);
}

LRESULT CConversionRun::PictureDatStep()
{
    if (m_workers.importPictureStore == nullptr || m_workers.writePictureDat == nullptr)
        return 0;
    CPictureLibraryList pictures;
    int result = m_workers.importPictureStore(m_folder, pictures);
    if (result == 1)
        result = m_registry->MergeInto(pictures);
    if (result == 1)
        result = m_workers.writePictureDat(m_folder, pictures);
    return result;
}

// The message texts are read only to be looked at: the pass writes no "Message.dat".
LRESULT CConversionRun::MessageDatStep()
{
    ConditionListRecord messages;
    return SendToSlot(SLOT_SERIALIZER, WM_SER_LOAD_MESSAGE_FILE, reinterpret_cast<WPARAM>(&m_folder),
                      reinterpret_cast<LPARAM>(&messages));
}
} // namespace ser200
