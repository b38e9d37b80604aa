// The library project dialog (dialog 34) on a SecurityEntriesRecord: before screens are taken from a
// protected project, it shows the open project's format version and the names of the project's
// entries. OK (1) uses the project, Cancel (2) refuses it; the record is only read.
#pragma once
#include "CDialog.h"
#include "Contracts/DialogLibrary/SecurityEntriesRecord.h"

class CLibraryProjectDlg : public CDialog
{
public:
    explicit CLibraryProjectDlg(const SecurityEntriesRecord& record);

    BOOL OnInitDialog() override;

private:
    const SecurityEntriesRecord& m_record;
};
