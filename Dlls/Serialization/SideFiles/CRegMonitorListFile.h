// A register-monitor list of requests 1059 and 1060: the address texts of one list, each written
// "%s," on a line of its own. Reading keeps only the texts the device manager takes as addresses.
// While another program holds the file open, the user is asked whether to try again.
#pragma once
#include <windows.h>

#include "CString.h"
#include "CStringArray.h"
#include "SideFiles/SideFileText.h"

class CRegMonitorListFile
{
public:
    // 1 when written; SER_DISK_FULL when the drive lacks the room; 0 when the file cannot be written
    // (also when the user gives up on a file another program holds), the old one then left as it was.
    static LRESULT Export(const CStringArray& addresses, const CString& path,
                          SideFileText::FreeSpaceQuery freeSpace);
    // 1 when read, also after the user had it read again; 0 when the file cannot be read, the list
    // then left as it was.
    static LRESULT Import(CStringArray& addresses, const CString& path);

    // Bytes the room check asks for each address.
    static constexpr uint32_t BYTES_PER_ADDRESS = 256;

private:
    static LRESULT ExportOnce(const CStringArray& addresses, const CString& path,
                              SideFileText::FreeSpaceQuery freeSpace);
    static LRESULT ImportOnce(CStringArray& addresses, const CString& path);
    // Yes/No to trying again, asked only while another program holds the file.
    static bool UserRetriesExport(const CString& path);
    static bool UserRetriesImport(const CString& path);
};
