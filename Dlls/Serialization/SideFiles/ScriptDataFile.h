// "Script.dat", the project's scripts beside their binary code file: for every script its number, the
// places where it is used and the device addresses it refers to, in a scrambled section/key file.
// Write replaces the file whole; Read adds the uses and addresses to the scripts the code file gave, the
// n-th section to the n-th script of the list. A count reads no further than the highest entry the file
// holds, nor past the list's last script; a lost use line reads as an empty use, a lost address line as a copy of the one
// before it, and a lost section as one without uses or addresses, in its place.
#pragma once
#include <windows.h>

#include <vector>

#include "CString.h"
#include "Records/Monitor/DataBlockRecord.h"
#include "SideFiles/UsageLine.h"

class CIniFile;
class SectionFileReplacement;
class ScriptItemList;
class ScriptItemRecord;

// The fields of a device line ("DEV%d"), in order: the station, the device, the address and the bit,
// the further value, the text and the kind; the formats leave some out. The text is the one field that
// may hold commas, so it takes every comma between the numbers before it and those after it.
struct DeviceLineForm
{
    bool m_Station;      // the station before the device
    bool m_Value;        // the further value after the bit
    bool m_TrailingKind; // the kind after the text
};
// "station,device,address,bit,value,text,kind"
inline constexpr DeviceLineForm kDeviceLine470 = {true, true, true};
// "station,device,address,bit,value,text": the text runs to the line's end.
inline constexpr DeviceLineForm kDeviceLine290 = {true, true, false};
// "station,device,address,bit,text"
inline constexpr DeviceLineForm kDeviceLine270 = {true, false, false};
// "device,address,bit,text"
inline constexpr DeviceLineForm kDeviceLine260 = {false, false, false};

// What the formats' "Script.dat" files differ in: where the script count is kept and the fields of a
// device line.
struct ScriptDataLayout
{
    LPCSTR m_CountSection;
    LPCSTR m_CountKey;
    DeviceLineForm m_DeviceLine = kDeviceLine470;
};
inline constexpr ScriptDataLayout kScriptData470 = {"SSG", "SC"};
// Format 4.10 keeps the count the other way round, "SSG" in section "SC".
inline constexpr ScriptDataLayout kScriptData410 = {"SC", "SSG"};
inline constexpr ScriptDataLayout kScriptData290 = {"SSG", "SC", kDeviceLine290};
inline constexpr ScriptDataLayout kScriptData270 = {"SSG", "SC", kDeviceLine270};
inline constexpr ScriptDataLayout kScriptData260 = {"SSG", "SC", kDeviceLine260};

class ScriptDataFile
{
public:
    // construction: the folder ends with a backslash; null is the project folder.
    ScriptDataFile(const CString* folder, ScriptItemList* scripts,
                   const ScriptDataLayout& layout = kScriptData470);
    virtual ~ScriptDataFile() = default;

    // operations
    // 1 when written; 0 without a list or when the file could not be written (the old one stays). The
    // 76th, 151st ... script's section is saved with the portion before it once its "SID" and "OC" are
    // in, so its other keys go into a second copy of the section in the next portion.
    LRESULT Write();
    // 1 when read, also for a missing file (nothing is touched) and for one counting more scripts than
    // the list (the sections up to the list's last script are applied); 0 for a station outside 0 to 15
    // (the scripts stay as they were).
    LRESULT Read();

    // The entry's line in the form's fields; the further value is written only for an entry of the kind
    // that carries one, else 0.
    static CString FormatDeviceEntry(const NamedArrayRecord& entry,
                                     const DeviceLineForm& form = kDeviceLine470);
    // The fields the line holds, by their place in the form: a number field that is no number gives 0,
    // and a line of fewer fields leaves the members it lacks as they were.
    static void ParseDeviceEntry(const CString& text, NamedArrayRecord& entry,
                                 const DeviceLineForm& form = kDeviceLine470);

private:
    struct ReadScript
    {
        std::vector<UsageFields> m_Uses;
        std::vector<NamedArrayRecord> m_Devices;
    };
    void WriteScript(SectionFileReplacement& written, const ScriptItemRecord& script, int position);
    // False for a section the file refuses by (a station past 15).
    bool ReadScriptSection(CIniFile& file, int position, ReadScript& read);
    static void Apply(const ReadScript& read, ScriptItemRecord& script);
    static void RegisterAddress(NamedArrayRecord& entry);

    CString m_path;
    ScriptItemList* m_scripts;
    ScriptDataLayout m_layout;
};
