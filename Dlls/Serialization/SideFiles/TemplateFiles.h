// The template files of the installation's template folder (the user protocols): each is one
// protocol's file, read and written by the protocol file worker while the device manager's reading
// scope is open, since the worker registers and releases device addresses. The folder and the
// extension are the project database's. The device-data sub-commands are stored in the codes of the
// serializer's file format.
#pragma once
#include <windows.h>

#include <vector>

#include "CString.h"
#include "Contracts/Serializer/TemplateFileEntry.h"
#include "Records/Settings/CDeviceDataSubCommandRecord.h"
#include "SideFiles/UserProtocolFile.h"

class CMapStringToPtr;
class CPtrArray;
class CommInterfaceSetting;

struct SerializerSeries;

class TemplateFiles
{
public:
    // 1 when the record's file was written whole; 0 when the worker refused the record or the file
    // could not be written (an old file stays).
    // The series, when given, names the address rule of the commands' condition addresses; the header
    // is the one of the format's files.
    static LRESULT Save(CommInterfaceSetting& record,
                        const DeviceDataCodes& codes = CDeviceDataSubCommandRecord::kCurrentCodes,
                        const SerializerSeries* series = nullptr,
                        ProtocolHeader header = ProtocolHeader::WithVersion);
    // 1 when the record's file was read into it; 0 for a missing, short or damaged file.
    static LRESULT Load(CommInterfaceSetting& record,
                        const DeviceDataCodes& codes = CDeviceDataSubCommandRecord::kCurrentCodes,
                        const SerializerSeries* series = nullptr,
                        ProtocolHeader header = ProtocolHeader::WithVersion);
    // The name stored in the entry's file; 1 when the header was read, 0 when it could not be.
    static LRESULT ReadHeader(TemplateFileEntry& entry, ProtocolHeader header = ProtocolHeader::WithVersion);
    // Every file of the folder, read into a new record entered under its file title; a file whose
    // header names it otherwise is saved again under its title. 0 at the first file that cannot be
    // read; 1 once all are read, or when the database names no extension.
    static LRESULT LoadFolder(CMapStringToPtr& records,
                              const DeviceDataCodes& codes = CDeviceDataSubCommandRecord::kCurrentCodes,
                              const SerializerSeries* series = nullptr,
                              ProtocolHeader header = ProtocolHeader::WithVersion);
    // The folder's entries with their stored names, in front of those the array held; 1 always.
    static LRESULT ListFolder(CPtrArray& entries, ProtocolHeader header = ProtocolHeader::WithVersion);

private:
    // The folder's files with title and path, empty when the database names no extension.
    static std::vector<TemplateFileEntry> FolderEntries();
};
