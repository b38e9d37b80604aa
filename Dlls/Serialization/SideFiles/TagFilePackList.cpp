/*
 * Lists the names of a project's tag files for the archive packer, without opening any of them.
 * The tag-file kind chooses between numbered host files and one file with the given suffix, and
 * both ways end with the archive's own name.
 */
#include "SideFiles/TagFilePackList.h"

#include "HostTagFileName.h"
#include "SideFiles/DeviceTagFiles.h"
#include "TagInfo/CHostTagInfoFile.h"
#include "TagInfo/CRocTagInfoFile.h"

void TagFilePackList::Fill(int32_t kind, const CString& folder, const CString& name, const CString& suffix,
                           const CString& archiveExtension, FileListRecord& list)
{
    const CString base = folder + name;
    // Every host file a save may write goes into the archive; the packer leaves out those missing.
    const int hosts = kind == TAG_FILE_LOGIX_HOSTS ? CHostTagInfoFile::kSavedHosts
                      : kind == TAG_FILE_ROC_HOSTS ? CRocTagInfoFile::kHostCount
                                                   : 0;
    for (int host = 0; host < hosts; ++host)
        list.m_Files.Add(HostTagFileName(base, host));
    if (kind == TAG_FILE_LOGIX_HOSTS)
        list.m_Files.Add(base + ".ABTag.DAT");
    // The suffix counts only here; for the two host kinds it is ignored, since HostTagFileName
    // makes their names from the base and the host's number, counted from 0.
    if (kind != TAG_FILE_LOGIX_HOSTS && kind != TAG_FILE_ROC_HOSTS)
        list.m_Files.Add(base + suffix);
    list.m_Files.Add(base + ".Qen.tag");
    list.m_Files.Add(base + "." + archiveExtension);
}

void TagFilePackList::FillDeviceDat(const CString& folder, const CString& name, const CString& archiveExtension,
                                    FileListRecord& list)
{
    list.m_Files.Add(folder + "Device.dat");
    list.m_Files.Add(folder + name + "." + archiveExtension);
}
