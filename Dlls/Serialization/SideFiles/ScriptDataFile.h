// "Script.dat", the project's scripts beside their binary code file: for every script its number, the
// places where it is used and the device addresses it refers to, in a scrambled section/key file.
// Write replaces the file whole; Read adds the uses and addresses to the scripts the code file gave, by
// position or by stored number as the format's layout says, and only from a file that names no more
// scripts, uses or addresses than it holds.
#pragma once
#include <windows.h>

#include <vector>

#include "CString.h"
#include "Records/Monitor/DataBlockRecord.h"
#include "SideFiles/UsageLine.h"

class CIniFile;
class ScriptItemList;
class ScriptItemRecord;

// What the formats' "Script.dat" files differ in: where the script count is kept, and whether a
// script's section finds its script by position or by its stored number.
struct ScriptDataLayout
{
    LPCSTR m_CountSection;
    LPCSTR m_CountKey;
    // By number: a section goes to the script of its "SID" (compared in the 16 bits the binary code
    // file keeps), and replaces the uses that script held.
    bool m_MatchByNumber;
    // Format 2.60's device lines: "device,address,bit,text" (no station, further value or kind).
    bool m_ShortDeviceLines = false;
};
inline constexpr ScriptDataLayout kScriptData470 = {"SSG", "SC", false};
inline constexpr ScriptDataLayout kScriptData260 = {"SSG", "SC", false, true};

class ScriptDataFile
{
public:
    // construction: the folder ends with a backslash; null is the project folder.
    ScriptDataFile(const CString* folder, ScriptItemList* scripts,
                   const ScriptDataLayout& layout = kScriptData470);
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
    // Format 2.60's line, "%d,%d,%d,%s": device, address, bit, text (everything after the third comma).
    static CString FormatShortDeviceEntry(const NamedArrayRecord& entry);
    static void ParseShortDeviceEntry(const CString& text, NamedArrayRecord& entry);

private:
    struct ReadScript
    {
        int32_t m_Number = 0;
        std::vector<UsageFields> m_Uses;
        std::vector<NamedArrayRecord> m_Devices;
    };
    void WriteScript(CIniFile& file, const ScriptItemRecord& script, int position);
    bool ReadScriptSection(CIniFile& file, int position, ReadScript& read);
    ScriptItemRecord* TargetOf(const ReadScript& read, int position) const;
    void Apply(const ReadScript& read, ScriptItemRecord& script) const;
    static void RegisterAddress(NamedArrayRecord& entry);

    CString m_path;
    ScriptItemList* m_scripts;
    ScriptDataLayout m_layout;
};
