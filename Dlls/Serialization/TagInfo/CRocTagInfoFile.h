// The tag-information files of the hosts of the ROC link: the internal device's file and a file for
// each host 0 to 15, created when missing in their first form (the station number, the changed-file
// flag, an empty controller scope and the entries in the record form). Existing files stay untouched.
#pragma once

#include "TagInfo/CTagInfoFile.h"

class CRocTagInfoFile : public CTagInfoFile
{
public:
    static constexpr int kHostCount = 16;

    // Construction
    CRocTagInfoFile();

    // Operations
    // FALSE when a missing file could not be written; the others are still tried.
    BOOL CreateHostFiles(const CString& pathBase);
    BOOL CreateInternalFile(const CString& path);
    static CString HostFileName(const CString& pathBase, int hostNumber);

private:
    BOOL WriteHostFile(const CString& path, int hostNumber);
};
