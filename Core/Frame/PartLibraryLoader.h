// Fills the part library from "PartLib\PartLib.ini" under a program folder: one entry a line of
// exactly two fields (kind name ':' caption), each entry's type code from the hub and its part files
// from the kind's subfolder, those whose names contain the project database's part-file text.
#pragma once
#include "CString.h"

class PartLibrary;
class PartLibraryEntry;

class PartLibraryLoader
{
public:
    // programFolder ends with a backslash. The entries are appended; a missing or unreadable index
    // file leaves the library as it was. FALSE when there was no index file to read.
    static BOOL Load(PartLibrary& library, const CString& programFolder);
    // The folder of the running program, with its trailing backslash; empty when it is not known.
    static CString ProgramFolder();

private:
    // FALSE for a line that is not exactly two fields.
    static BOOL ReadEntryLine(const CString& line, CString& kindName, CString& caption);
    static void FindPartFiles(const CString& folder, PartLibraryEntry& entry);
};
