// The tag files the archive packer takes for a project: the host files of the native-tag link's 32
// hosts with its station file, or of the ROC link's 16 hosts, or the single host file; then the
// internal device's file and, last, the archive itself.
#pragma once
#include <cstdint>

#include "CString.h"
#include "Contracts/Archive/FileListRecord.h"

class TagFilePackList
{
public:
    // folder ends with a backslash; kind is the project's tag-file kind for writing.
    static void Fill(int32_t kind, const CString& folder, const CString& name, const CString& suffix,
                     const CString& archiveExtension, FileListRecord& list);
    // A format whose tags are "Device.dat" alone: that file, then the archive.
    static void FillDeviceDat(const CString& folder, const CString& name, const CString& archiveExtension,
                              FileListRecord& list);
};
