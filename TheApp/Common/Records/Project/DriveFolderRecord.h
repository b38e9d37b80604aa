// The answer of the drive and folder dialog (dialog code 61): the chosen drive's text and the folder
// text, both written on OK; the picture browser joins them, drive first, into its card folder.
#pragma once
#include "CString.h"
#include "Records/DataRecord.h"

class DriveFolderRecord : public DataRecord
{
public:
    ~DriveFolderRecord() override;

    CString m_DriveText;
    CString m_FolderText;
};
