#include "SideFiles/TagFilePackList.h"

#include "HostTagFileName.h"
#include "SideFiles/DeviceTagFiles.h"

namespace
{
constexpr int kStationCount = 16;
}

void TagFilePackList::Fill(int32_t kind, const CString& folder, const CString& name, const CString& suffix,
                           const CString& archiveExtension, FileListRecord& list)
{
    const CString base = folder + name;
    if (kind == TAG_FILE_LOGIX_HOSTS || kind == TAG_FILE_ROC_HOSTS)
        for (int station = 0; station < kStationCount; ++station)
            list.m_Files.Add(HostTagFileName(base, station));
    if (kind == TAG_FILE_LOGIX_HOSTS)
        list.m_Files.Add(base + ".ABTag.DAT");
    if (kind != TAG_FILE_LOGIX_HOSTS && kind != TAG_FILE_ROC_HOSTS)
        list.m_Files.Add(base + suffix);
    list.m_Files.Add(base + ".Qen.tag");
    list.m_Files.Add(base + "." + archiveExtension);
}
