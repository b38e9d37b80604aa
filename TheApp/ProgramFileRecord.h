// The program-file record: what the application tells the external tag editor about a tag file
// to add, written as the "ProgramFile" parameter file.
#pragma once

#include "Records/XmlFileRecord.h"

#include <cstdint>

class ProgramFileRecord : public XmlFileRecord
{
public:
    ProgramFileRecord() = default;
    ProgramFileRecord(const ProgramFileRecord& other) = default;
    ProgramFileRecord& operator=(const ProgramFileRecord& other) = default;
    virtual ~ProgramFileRecord() = default;

    // Writes the six fields in order; nothing is reported.
    void WriteXml(CString path) override;
    // Reads the five texts back; a file that cannot be opened leaves the record as it was.
    void ReadXml(CString path) override;

    CString Name;
    CString Section;
    CString TagFileName;
    CString HostPLCName;
    CString CSVFileName;
    int32_t Type = 1;
};
