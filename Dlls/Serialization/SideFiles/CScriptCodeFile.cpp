/*
 * Saves and loads the scripts of a list as one binary file of a head size, an index and the stored
 * scripts. Save builds the index and the entries side by side and writes them through a
 * replacement file that takes effect only at its commit. Load fills the same two vectors and, once
 * the whole file has been read, appends one record per entry to the list. GiveBackStoredTexts and
 * AddressCountsChanged then pair entry i with list position m_firstLoaded + i, so they need a
 * finished Load and an unchanged list order. Nothing empties the entries, so one object serves one
 * Save or one Load.
 */
#include "SideFiles/CScriptCodeFile.h"

#include "CFile.h"
#include "CArchiveException.h"
#include "CFileException.h"
#include "Contracts/Hub/HubLinkMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Documents/CScreenFileReplacement.h"
#include "Records/Scripts/ScriptItemList.h"
#include "SlotTable.h"

namespace
{
constexpr uint32_t kHeadSize = 4;
constexpr int kBufferSize = 4096;

// A loaded text of the rule's format under the names the later formats give: the hub first converts the
// special-register prefixes of the older controllers.
void TakeLaterNames(CString& text)
{
    SendToSlot(SLOT_HUB, WM_HUB_CONVERT_SPECIAL_ADDRESS, reinterpret_cast<WPARAM>(&text), 0);
    if (text.Find("TN") >= 0)
        text.Replace("TN", "TC");
    else if (text.Find("CN") >= 0)
        text.Replace("CN", "CC");
}

CString AskText(int slot, UINT message)
{
    CString text;
    SendToSlot(slot, message, 0, reinterpret_cast<LPARAM>(&text));
    return text;
}
} // namespace

CScriptCodeFile::CScriptCodeFile(const CString& path, ScriptItemList* scripts, const StoredScriptRules& rules)
    : m_path(path), m_scripts(scripts), m_rules(rules)
{
}

CString CScriptCodeFile::PathFor(const CString* folder, const CString& name)
{
    const CString extension = AskText(SLOT_PROJECT_DB, WM_PDB_GET_SCRIPT_FILE_EXTENSION);
    if (folder == nullptr)
        return AskText(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_FOLDER) +
               AskText(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_NAME) + "." + extension;
    CString base = *folder;
    base.TrimRight('\\');
    return base + "\\" + name + "." + extension;
}

LRESULT CScriptCodeFile::Save()
{
    if (m_scripts == nullptr || m_path.IsEmpty())
        return 1;
    try
    {
        BuildEntries();
        CScreenFileReplacement written(m_path);
        {
            CArchive ar(&written.File(), CArchive::store, kBufferSize);
            Store(ar);
            // Closing flushes the 4096-byte buffer, so a failed last write throws here, before the
            // commit can replace the old file.
            ar.Close();
        }
        written.Commit();
        return 1;
    }
    catch (CException* error)
    {
        // MFC exceptions are caught by pointer and belong to the catcher, which has to delete
        // them.
        error->Delete();
        return 0;
    }
}

void CScriptCodeFile::BuildEntries()
{
    // The index has to ascend by number. The sort reorders the caller's own list, not a copy.
    CStoredScript::SortScriptsByNumber(*m_scripts);
    uint32_t offset = 0;
    for (int i = 0; i < m_scripts->GetCount(); ++i)
    {
        auto entry = std::make_unique<CStoredScript>();
        entry->FromScriptRecord(m_scripts->At(i), m_rules);
        ScriptIndexRecord index;
        index.m_Number = static_cast<int16_t>(m_scripts->At(i).m_ScriptNumber);
        // The offset is the sum of the stored sizes before this entry: sizes of 100, 60 and 80
        // bytes give offsets 0, 100 and 160.
        index.m_Offset = offset;
        offset += entry->GetStoredSize();
        m_index.push_back(index);
        m_entries.push_back(std::move(entry));
    }
}

void CScriptCodeFile::Store(CArchive& ar) const
{
    // The head size counts its own four bytes as well as the index: three scripts give 4 + 3 * 8 =
    // 28.
    ar << static_cast<int32_t>(kHeadSize + sizeof(ScriptIndexRecord) * m_index.size());
    for (const ScriptIndexRecord& index : m_index)
        ar.Write(&index, sizeof index);
    for (const auto& entry : m_entries)
        entry->Serialize(ar);
}

LRESULT CScriptCodeFile::Load()
{
    if (m_scripts == nullptr)
        return 1;
    try
    {
        CFile file(m_path, CFile::modeRead | CFile::typeBinary);
        const uint32_t length = file.GetLength();
        CArchive ar(&file, CArchive::load, kBufferSize);
        LoadEntries(ar, length);
    }
    catch (CException* error)
    {
        error->Delete();
        return 0;
    }
    // Taken before AppendToList, while the count is still the position of the first script to be
    // appended.
    m_firstLoaded = m_scripts->GetCount();
    AppendToList();
    return 1;
}

void CScriptCodeFile::GiveBackStoredTexts()
{
    // The second condition ends the walk early when the list has become shorter since the load.
    for (size_t i = 0; i < m_entries.size() && m_firstLoaded + static_cast<int>(i) < m_scripts->GetCount(); ++i)
        m_scripts->At(m_firstLoaded + static_cast<int>(i)).m_SourceText = m_entries[i]->m_ScriptText;
}

bool CScriptCodeFile::AddressCountsChanged(CUsedTagSet::BitRange bitRange) const
{
    for (size_t i = 0; i < m_entries.size() && m_firstLoaded + static_cast<int>(i) < m_scripts->GetCount(); ++i)
        if (CStoredScript::AcceptedAddressCount(m_scripts->At(m_firstLoaded + static_cast<int>(i)), bitRange) !=
            m_entries[i]->m_StoredAddressCount)
            return true;
    return false;
}

void CScriptCodeFile::LoadEntries(CArchive& ar, uint32_t fileLength)
{
    int32_t headSize = 0;
    ar >> headSize;
    // A head size that is negative, reaches past the file or holds no whole index records would have us
    // read an index of garbage.
    if (headSize < static_cast<int32_t>(kHeadSize) || static_cast<uint32_t>(headSize) > fileLength ||
        (static_cast<uint32_t>(headSize) - kHeadSize) % sizeof(ScriptIndexRecord) != 0)
        AfxThrowArchiveException(CArchiveException::badIndex);
    // The inverse of Store: a head size of 28 gives (28 - 4) / 8 = 3 records, and 4 gives an empty
    // index.
    const uint32_t count = (static_cast<uint32_t>(headSize) - kHeadSize) / sizeof(ScriptIndexRecord);
    m_index.resize(count);
    for (ScriptIndexRecord& index : m_index)
        ar.ReadExact(&index, sizeof index);
    for (uint32_t i = 0; i < count; ++i)
    {
        // The entry belongs to the vector before it is read, so it is freed even when Serialize
        // throws.
        m_entries.push_back(std::make_unique<CStoredScript>());
        m_entries.back()->Serialize(ar);
    }
}

void CScriptCodeFile::AppendToList() const
{
    for (size_t i = 0; i < m_entries.size(); ++i)
    {
        auto* script = new ScriptItemRecord;
        script->m_ScriptNumber = static_cast<uint32_t>(m_index[i].m_Number);
        CStoredScript& entry = *m_entries[i];
        // The renaming works on the entry's own text, from which ToScriptRecord fills the record.
        // The text as read is put back afterwards because GiveBackStoredTexts hands it out later.
        const CString stored = entry.m_ScriptText;
        if (m_rules.m_TakesLaterNames)
            TakeLaterNames(entry.m_ScriptText);
        entry.ToScriptRecord(*script, m_rules.m_TakesLaterNames);
        entry.m_ScriptText = stored;
        m_scripts->Add(TakeOwnership(script));
    }
}
