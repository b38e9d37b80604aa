// The binary file of the project's scripts: a head size, an index of (number, entry offset) records in
// ascending script number, then each script as CStoredScript stores it. The index offsets are written
// for the panel; the reader takes the entries in sequence and ignores them.
#pragma once
#include <windows.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "CString.h"
#include "Records/SideFileRecords/CStoredScript.h"

class ScriptItemList;

#pragma pack(push, 1)
struct ScriptIndexRecord
{
    int16_t m_Number = 0;
    uint16_t m_Zero = 0;
    uint32_t m_Offset = 0; // from the first entry
};
#pragma pack(pop)
static_assert(sizeof(ScriptIndexRecord) == 8, "ScriptIndexRecord layout");

class CScriptCodeFile
{
public:
    // construction
    CScriptCodeFile(const CString& path, ScriptItemList* scripts,
                    const StoredScriptRules& rules = StoredScriptRules());
    CScriptCodeFile(const CScriptCodeFile&) = delete;
    CScriptCodeFile& operator=(const CScriptCodeFile&) = delete;

    // operations
    // The file's path: with a folder, folder\name.ext; without one, the open project's folder and name.
    static CString PathFor(const CString* folder, const CString& name);
    // Sorts the list by number and writes it whole (an old file stays until the new one is complete);
    // 1 also for a null list or an empty path, 0 when it could not be written.
    LRESULT Save();
    // Appends the stored scripts to the list; 1 also for a null list, 0 for a missing, short or damaged
    // file (then nothing is appended).
    LRESULT Load();
    // After a load: whether the compile found, in a loaded script, another number of addresses a
    // used-tag set of that bit range takes than its file stored (the devices have changed since).
    bool AddressCountsChanged(CUsedTagSet::BitRange bitRange) const;
    // After a load: each loaded script takes back its text as the file holds it, before the later names
    // and current address texts a load gives it (a list written back then reads as the file did).
    void GiveBackStoredTexts();

private:
    void BuildEntries();
    void Store(CArchive& ar) const;
    void LoadEntries(CArchive& ar, uint32_t fileLength);
    void AppendToList() const;

    CString m_path;
    ScriptItemList* m_scripts;
    int m_firstLoaded = 0; // the list's first script that the load appended
    StoredScriptRules m_rules;
    std::vector<ScriptIndexRecord> m_index;
    std::vector<std::unique_ptr<CStoredScript>> m_entries;
};
