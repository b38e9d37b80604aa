// The rebuild's lists of uses: the scripts, pictures, messages and security groups read from the
// folder, their uses replaced by the ones the collector found, and their files written back. The
// collector saw every project file, so its uses are the whole of them: adding them to the uses the
// files already held would count each use again at every rebuild.
#include "Service/CProjectFilesRebuilder.h"

#include "CCrossRefRegistry.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "FormatProfile.h"
#include "Records/Messages/LabelTable.h"
#include "Records/Project/SecurityGroupRecord.h"
#include "Records/ScreenObjects/ConditionTextRecord.h"
#include "Records/Scripts/ScriptItemList.h"
#include "Records/Values/CPictureLibraryList.h"
#include "SideFiles/CScriptCodeFile.h"
#include "SideFiles/MessageFile.h"
#include "SideFiles/PictureLibraryFiles.h"
#include "SideFiles/ScriptDataFile.h"
#include "SideFiles/SecurityDataFile.h"
#include "Service/CSerializerWnd.h"
#include "SlotTable.h"

namespace
{
// The use number of a script's own device addresses.
constexpr int32_t kScriptSource = 6;

// The collector's entry of the number, found through its index: a project's messages and the
// entries of their uses both run to thousands.
const NumberedUseEntry* ScriptEntry(const CCrossRefRegistry& collector, int16_t number)
{
    int index = 0;
    return collector.FindScriptEntry(number, index) ? collector.ScriptUses()[index].get() : nullptr;
}

const NumberedUseEntry* MessageEntry(const CCrossRefRegistry& collector, int16_t number)
{
    int index = 0;
    return collector.FindMessageEntry(number, index) ? collector.MessageUses()[index].get() : nullptr;
}
} // namespace

LRESULT CProjectFilesRebuilder::ScriptStep()
{
    ScriptItemList scripts;
    // A project without scripts may have no code file: its list is empty.
    const CString codeFile = CScriptCodeFile::PathFor(&m_folder, m_collector->m_ProjectName);
    LRESULT answer = ::GetFileAttributesA(codeFile) == INVALID_FILE_ATTRIBUTES
                         ? 1
                         : CScriptCodeFile(codeFile, &scripts).Load();
    if (answer == 1)
        answer = ScriptDataFile(&m_folder, &scripts, m_profile.layouts.ScriptData()).Read();
    if (answer != 1)
    {
        ReportUnreadable(codeFile);
        return answer;
    }
    for (int i = 0; i < scripts.GetCount(); ++i)
    {
        ScriptItemRecord& script = scripts.At(i);
        script.m_Uses.DeleteAll();
        const NumberedUseEntry* uses =
            ScriptEntry(*m_collector, static_cast<int16_t>(script.m_ScriptNumber));
        for (size_t u = 0; uses != nullptr && u < uses->m_Uses.size(); ++u)
            script.m_Uses.Add(std::make_unique<IndexedTextRecord>(*uses->m_Uses[u]));
    }
    answer = ScriptDataFile(&m_folder, &scripts, m_profile.layouts.ScriptData()).Write();
    // The scripts' own addresses join the tag uses after the script file is written.
    m_collector->SetPosition(0, -1);
    m_collector->SetObjectNumber(kScriptSource);
    for (int i = 0; i < scripts.GetCount(); ++i)
        for (int d = 0; d < scripts.At(i).m_FirstArray.GetSize(); ++d)
        {
            const NamedArrayRecord& device = scripts.At(i).m_FirstArray[d];
            TagUseRef key;
            key.m_DeviceNumber = device.m_Address.m_Device;
            key.m_StationNumber = device.m_Address.m_Station;
            key.m_BitNumber = device.m_Address.m_Bit;
            key.m_AddressNumber = device.m_Address.m_Address;
            m_collector->ForwardTagReference(key);
        }
    return answer;
}

LRESULT CProjectFilesRebuilder::PictureStep()
{
    if (m_format.pictureStep != nullptr)
        return m_format.pictureStep(m_profile, m_folder, m_collector->m_ProjectName, *m_collector);
    return RewritePictureUses(m_folder, *m_collector, PictureLibraryFiles::kDatLayout470);
}

LRESULT CProjectFilesRebuilder::RewritePictureUses(const CString& folder, CCrossRefRegistry& collector,
                                                   const PictureLibraryFiles::DatLayout& layout)
{
    PictureLibraryFiles files;
    CPictureLibraryList libraries;
    LRESULT answer = files.ReadPictureDat(folder, libraries, layout);
    if (answer != 1)
        return answer;
    for (int l = 0; l < libraries.m_Libraries.GetSize(); ++l)
    {
        CPictureLibrary* library = libraries.GetLibrary(l);
        for (int p = 0; library != nullptr && p < library->m_Pictures.GetSize(); ++p)
            library->m_Pictures[p]->m_References.DeleteAll();
    }
    answer = collector.MergeInto(libraries);
    return answer == TRUE ? files.WritePictureDat(folder, libraries, layout) : 0;
}

LRESULT CProjectFilesRebuilder::MessageStep()
{
    ConditionListRecord messages;
    MessageFile file(m_profile.layouts.Messages());
    const bool textSet = m_format.textSetMessageSave != 0;
    LRESULT answer = textSet ? file.LoadTextSet(m_folder, messages) : file.Load(m_folder, messages);
    if (answer != 1)
    {
        ReportUnreadable(textSet ? TextSetPath() : m_folder + MessageFile::kUsesFileName);
        return answer;
    }
    TakeCollectedMessageUses(messages);
    if (!textSet)
        return file.RewriteUsesAsLoaded(m_folder, messages);
    CString folder = m_folder;
    return ::SendMessageA(m_window.GetSafeHwnd(), OwnNumberOf(m_format.textSetMessageSave),
                          reinterpret_cast<WPARAM>(&folder), reinterpret_cast<LPARAM>(&messages));
}

void CProjectFilesRebuilder::TakeCollectedMessageUses(ConditionListRecord& messages) const
{
    for (int i = 0; i < messages.m_Elements.GetSize(); ++i)
    {
        auto& message = *static_cast<LabelTable*>(messages.m_Elements[i]);
        message.RemoveAllUsage();
        const NumberedUseEntry* uses =
            MessageEntry(*m_collector, static_cast<int16_t>(message.m_Number));
        for (size_t u = 0; uses != nullptr && u < uses->m_Uses.size(); ++u)
        {
            const IndexedTextRecord& use = *uses->m_Uses[u];
            auto* entry = new LabelUsageEntry;
            entry->m_LowWord = UsageItem::ScreenKind(use);
            entry->m_HighWord = UsageItem::ScreenNumber(use);
            entry->m_Object = static_cast<uint32_t>(UsageItem::ObjectNumber(use));
            entry->m_Name = use.m_Text;
            message.m_Usage.Add(TakeOwnership(entry));
        }
    }
}

// The project database names the text-set file, in the folder.
CString CProjectFilesRebuilder::TextSetPath() const
{
    CString name;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_LANGUAGE_TEXT, 0, reinterpret_cast<LPARAM>(&name));
    return m_folder + name;
}

// The groups keep the names "PSec.dat" gives them; their uses are the collector's.
LRESULT CProjectFilesRebuilder::SecurityStep()
{
    SecurityDataRecord groups;
    if (SecurityDataFile().Load(&m_folder, &groups) != 1)
    {
        ReportUnreadable(m_folder + "PSec.dat");
        return 0;
    }
    for (int g = 0; g < groups.GetCount(); ++g)
        groups.At(g).m_Uses.DeleteAll();
    for (const auto& collected : m_collector->SecurityUses())
    {
        SecurityGroupRecord* group = nullptr;
        for (int g = 0; g < groups.GetCount() && group == nullptr; ++g)
            if (groups.At(g).m_Head.m_Index == collected->m_GroupNumber)
                group = &groups.At(g);
        if (group == nullptr)
        {
            group = new SecurityGroupRecord;
            group->m_Head.m_Index = collected->m_GroupNumber;
            group->m_Head.m_Name = collected->m_GroupName;
            groups.m_Groups.Add(TakeOwnership(group));
        }
        for (const auto& use : collected->m_Uses)
            group->m_Uses.Add(std::make_unique<IndexedTextRecord>(*use));
    }
    return SecurityDataFile().Save(&m_folder, &groups);
}
