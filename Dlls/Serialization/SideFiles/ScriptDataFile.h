// "Script.dat", the project's scripts beside their binary code file: for every script its number, the
// places where it is used and the device addresses it refers to, in a scrambled section/key file.
// Write replaces the file whole; Read adds the uses and addresses to the scripts the code file gave,
// by position, and only from a file that names no more scripts, uses or addresses than it holds.
#pragma once
#include <windows.h>

#include <vector>

#include "CString.h"
#include "Records/Monitor/DataBlockRecord.h"
#include "SideFiles/UsageLine.h"

class CIniFile;
class ScriptItemList;
class ScriptItemRecord;

class ScriptDataFile
{
public:
    // construction: the folder ends with a backslash; null is the project folder.
    ScriptDataFile(const CString* folder, ScriptItemList* scripts);
    virtual ~ScriptDataFile() = default;

    // operations
    // 1 when written; 0 without a list or when the file could not be written (the old one stays).
    LRESULT Write();
    // 1 when read, also for a missing file (nothing is touched); 0 for a file naming more scripts than
    // the list holds, counts past its keys, or a station outside 0 to 15 (the scripts stay as they were).
    LRESULT Read();

    static CString FormatDeviceEntry(const NamedArrayRecord& entry);
    // The fields the entry holds, in order: station, device, address, bit, further value, text, kind;
    // the text is everything between the fifth comma and the last one.
    static void ParseDeviceEntry(const CString& text, NamedArrayRecord& entry);

private:
    struct ReadScript
    {
        std::vector<UsageFields> m_Uses;
        std::vector<NamedArrayRecord> m_Devices;
    };
    void WriteScript(CIniFile& file, const ScriptItemRecord& script, int position);
    bool ReadScriptSection(CIniFile& file, int position, ReadScript& read);
    static void Apply(const ReadScript& read, ScriptItemRecord& script);
    static void RegisterAddress(NamedArrayRecord& entry);

    CString m_path;
    ScriptItemList* m_scripts;
};
