// "PSec.dat", the project's security groups: for each group its number and name and the places where it
// is used, in a scrambled section/key file. Save writes it whole beside the old file; Load fills the
// caller's record with the groups the file holds, each in its place (a group whose head is lost with a
// new group's number and name, a lost use line read as an empty one, a count no further than the
// highest entry there).
#pragma once
#include <windows.h>

#include "CString.h"

class CIniFile;
class IndexedNameSetting;
class SecurityDataRecord;
class SecurityGroupRecord;
struct UsageFields;

class SecurityDataFile
{
public:
    // Operations. The folder ends with a backslash; null is the project folder.
    // With no data and no folder the data comes from the security component; a folder without data
    // answers 0 and writes nothing. 0 also when the file could not be written (the old one stays).
    LRESULT Save(const CString* folder, SecurityDataRecord* data);
    // 1 with the groups of the file (none for a missing file); 0 without a record or project folder, or
    // for a file that does not load (the record is then left as it was).
    LRESULT Load(const CString* folder, SecurityDataRecord* data);

    static CString FormatGroupHead(const IndexedNameSetting& head);
    // "%d,%s,%d,%d" gives number and name, "%s,%d,%d" the name alone; the name is everything between
    // the number and the two trailing fields, commas included.
    static void ParseGroupHead(const CString& text, IndexedNameSetting& head);
    // A use outside any screen (code 0) is written without screen number and part name.
    static CString FormatUsageLine(const UsageFields& usage);

private:
    bool ResolvePath(const CString* folder);
    void WriteGroup(CIniFile& file, const SecurityGroupRecord& group, int number);
    void ReadGroup(CIniFile& file, SecurityGroupRecord& group, int number);

    CString m_path;
};
