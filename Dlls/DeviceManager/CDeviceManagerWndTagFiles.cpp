// The tag files: the host documents of a native-tag project (missing files made by the serializer
// first), the ROC host documents read on demand and the ROC default document, and the reload and
// rename that follow the tag editor's reports.
#include "CDeviceManagerWnd.h"

#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/TriggerConditions/TriggerConditionMessages.h"
#include "HostTagFileName.h"
#include "MessageBox.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/Tags/CTagRefArray.h"
#include "SlotTable.h"
#include "TagFileLoader.h"
#include "TagTexts.h"

namespace
{
// The kinds a sender of the open message names; OnOpenTagFile leaves other values without effect.
constexpr int32_t kNativeTagFileKind = 2;
constexpr int32_t kRocTagFileKind = 3;
const char kRocDefaultFile[] = "..\\..\\ConfigurationData\\EmersonROCProtocol\\floboss107.host.tag";

// A folder that happens to bear the file's name does not count as the file, and a path that cannot
// be queried counts as missing.
bool FileExists(const CString& path)
{
    const DWORD attributes = GetFileAttributesA(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// Puts in a backslash only where one is needed: "C:\Jobs" and "Line" give "C:\Jobs\Line", as does
// "C:\Jobs\". An empty folder gives the bare name, which Windows then resolves against the current
// directory.
CString Joined(const CString& folder, const CString& name)
{
    if (folder.IsEmpty() || folder[folder.GetLength() - 1] == '\\')
        return folder + name;
    return folder + "\\" + name;
}

// The holder is left as it was when there is no document. The handlers that use this answer 0
// either way, so a sender must start with an empty array and look into it afterwards.
void HandOut(const TagDocument& document, LPARAM holder)
{
    if (auto* out = reinterpret_cast<CTagRefArray*>(holder))
    {
        if (!document.IsNull())
            *out = CTagRefArray(document.Get());
    }
}

// Empty parts are kept, so positions stay fixed: "Host1|Old|New" gives three parts, "Host1||New"
// also three with an empty middle one, and a text without a bar gives one.
void SplitAtBars(const CString& text, CStringArray& parts)
{
    int start = 0;
    for (;;)
    {
        const int bar = text.Find('|', start);
        parts.Add(bar < 0 ? text.Mid(start) : text.Mid(start, bar - start));
        if (bar < 0)
            return;
        start = bar + 1;
    }
}
} // namespace

// A failed load is reported by the loader; the caller then keeps what it held, so that a damaged file
// neither empties the searches nor is saved over by an empty document.
bool CDeviceManagerWnd::LoadTagFile(const CString& path, TagDocument& document)
{
    // Loads into a local loader and assigns only after success, so the caller's document survives
    // a failure. Success also makes this file the current document, so a loop over several hosts
    // ends with the last one loaded as current.
    TagFileLoader loader;
    if (loader.Load(path) != TagFileLoader::Outcome::Loaded)
        return false;
    document = loader.Document();
    m_TagDocuments.MakeCurrent(document);
    return true;
}

// Gives two results: the project name through the reference and the folder as the return value.
// Callers take an empty name to mean that there is no project to build a path for.
CString CDeviceManagerWnd::ProjectFolderAndName(CString& name) const
{
    ProjectSettings settings;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_SETTINGS, 0, reinterpret_cast<LPARAM>(&settings));
    name = settings.m_ProjectName;
    return settings.m_FolderSelector == 1 ? settings.m_AltProjectFolder : settings.m_ProjectFolder;
}

LRESULT CDeviceManagerWnd::OnOpenTagFile(WPARAM wParam, LPARAM lParam)
{
    // Both parameters carry pointers, so they hold only for a sent message within this process.
    // The answer is 0 whether or not a file was opened.
    const auto* kind = reinterpret_cast<const int32_t*>(wParam);
    const auto* base = reinterpret_cast<const CString*>(lParam);
    if (kind == nullptr || base == nullptr)
        return 0;
    // Native files need a series with controller tags; the ROC kind is opened without such a
    // condition.
    if (*kind == kNativeTagFileKind && m_series.controllerTags)
        OpenHostTagFiles(*base);
    else if (*kind == kRocTagFileKind)
        OpenRocHostFiles(*base);
    return 0;
}

// Starts again for a project. The documents are cleared first, since a host without a file is
// skipped below and would otherwise keep the document of the project before.
void CDeviceManagerWnd::OpenHostTagFiles(const CString& base)
{
    m_TagDocuments.HostTagDocuments.clear();
    for (int32_t host = 0; host < kControllerTagHosts; ++host)
    {
        // Gives the table its full size as well as zeroing it: LowestFreeTagKey indexes it up to
        // kTagKeyCount - 1 without a check of its own. Zero marks a free key.
        m_ControllerTags.KeyUsage[host].assign(kTagKeyCount, 0);
        CString path = HostTagFileName(base, host);
        if (!FileExists(path))
            AskCurrentSerializer(WM_SER_WRITE_STATION_TAG_XML, reinterpret_cast<WPARAM>(&path),
                                 reinterpret_cast<LPARAM>(&host));
        // A host the serializer keeps no file for has no document; that is no error to show.
        TagDocument document;
        // The file is looked for a second time because the serializer may just have written it.
        // Asking first also keeps a host without a file away from the loader and its error report.
        if (FileExists(path) && LoadTagFile(path, document))
            m_TagDocuments.HostTagDocuments[host] = document;
    }
}

// Unlike the native files, missing ROC files are not requested from the serializer. Such a host
// stays without a document until OnGetRocHostDocument tries its file again.
void CDeviceManagerWnd::OpenRocHostFiles(const CString& base)
{
    m_TagDocuments.RocHostDocuments.clear();
    for (int32_t host = 0; host < kRocTagHosts; ++host)
    {
        // The usage tables are shared with the native hosts, so opening ROC files also clears the
        // key marks of native hosts with the same numbers.
        m_ControllerTags.KeyUsage[host].assign(kTagKeyCount, 0);
        const CString path = HostTagFileName(base, host);
        TagDocument document;
        if (FileExists(path) && LoadTagFile(path, document))
            m_TagDocuments.RocHostDocuments[host] = document;
    }
}

LRESULT CDeviceManagerWnd::OnGetHostTagDocument(WPARAM wParam, LPARAM lParam)
{
    const auto* host = reinterpret_cast<const int32_t*>(wParam);
    if (host == nullptr)
        return 0;
    // Only the low byte selects the host: 0x0103 finds host 3.
    const auto found = m_TagDocuments.HostTagDocuments.find(*host & 0xFF);
    if (found != m_TagDocuments.HostTagDocuments.end())
        HandOut(found->second, lParam);
    return 0;
}

LRESULT CDeviceManagerWnd::OnGetRocHostDocument(WPARAM wParam, LPARAM lParam)
{
    // The host comes by value here, not through a pointer as in OnGetHostTagDocument.
    const int32_t host = static_cast<int32_t>(wParam);
    if (host < 0 || host >= kRocTagHosts)
        return 0;
    const auto found = m_TagDocuments.RocHostDocuments.find(host);
    if (found != m_TagDocuments.RocHostDocuments.end())
    {
        HandOut(found->second, lParam);
        return 0;
    }
    // First request for this host: its file is read now and kept, so later requests are met from
    // the map. A failed load stores nothing, and the next request tries the file again.
    const CString path = RocHostTagFile(host);
    TagDocument document;
    if (!path.IsEmpty() && LoadTagFile(path, document))
    {
        m_TagDocuments.RocHostDocuments[host] = document;
        HandOut(document, lParam);
    }
    return 0;
}

// The common start of the project's tag file paths, without a host part or extension. Empty when
// the project has no name, which RocHostTagFile passes on as "no file".
CString CDeviceManagerWnd::ProjectPathBase() const
{
    CString name;
    const CString folder = ProjectFolderAndName(name);
    return name.IsEmpty() ? CString() : Joined(folder, name);
}

CString CDeviceManagerWnd::RocHostTagFile(int32_t host) const
{
    const CString base = ProjectPathBase();
    return base.IsEmpty() ? CString() : HostTagFileName(base, host);
}

LRESULT CDeviceManagerWnd::OnDropRocHostDocument(WPARAM wParam, LPARAM)
{
    // Makes the next OnGetRocHostDocument read the file afresh. Erasing a host that is not held
    // does nothing.
    m_TagDocuments.RocHostDocuments.erase(static_cast<int32_t>(wParam));
    return 0;
}

LRESULT CDeviceManagerWnd::OnGetRocDefaultDocument(WPARAM wParam, LPARAM)
{
    // The holder arrives in wParam here, while the two host requests take it in lParam.
    HandOut(m_TagDocuments.RocDefaultDocument, static_cast<LPARAM>(wParam));
    return 0;
}

LRESULT CDeviceManagerWnd::OnLoadRocTags(WPARAM wParam, LPARAM)
{
    const auto* folder = reinterpret_cast<const CString*>(wParam);
    if (folder == nullptr)
        return 0;
    TagFileLoader loader;
    // The parts are joined as they stand, not through Joined, so the folder has to end with its
    // own separator.
    const TagFileLoader::Outcome outcome = loader.Load(*folder + kRocDefaultFile);
    if (outcome == TagFileLoader::Outcome::NoDocument)
        AfxMessageBox("XML Error: DOMObject Pointer Not loaded", MB_OK);
    // On failure the default document held so far stays in place; the answer 1 is given only for a
    // fresh one.
    if (outcome != TagFileLoader::Outcome::Loaded)
        return 0;
    m_TagDocuments.RocDefaultDocument = loader.Document();
    m_TagDocuments.MakeCurrent(loader.Document());
    return 1;
}

// The host's file named from the editor's host text, read into a new document that replaces the held
// one only when it loaded. Only "Host" and a host number in range name a file.
int32_t CDeviceManagerWnd::ReloadHostDocument(const CString& hostText)
{
    const int32_t host = TagTexts::HostOfHostText(hostText);
    if (host < 0 || host >= kControllerTagHosts)
        return -1;
    // The text may carry more after a bar. "Host3|Old|New" yields "Host3", which for a project
    // "Line" gives the file name "Line.Host3.tag".
    const int bar = hostText.Find('|');
    const CString fileHost = bar < 0 ? hostText : hostText.Left(bar);
    CString name;
    const CString folder = ProjectFolderAndName(name);
    if (name.IsEmpty())
        return -1;
    CString fileName;
    fileName.Format("%s.%s.tag", static_cast<LPCSTR>(name), static_cast<LPCSTR>(fileHost));
    TagDocument document;
    if (!LoadTagFile(Joined(folder, fileName), document))
        return -1;
    m_TagDocuments.HostTagDocuments[host] = document;
    return host;
}

LRESULT CDeviceManagerWnd::OnReloadHostTagFile(WPARAM wParam, LPARAM)
{
    const auto* hostText = reinterpret_cast<const CString*>(wParam);
    if (hostText == nullptr)
        return 0;
    const int32_t host = ReloadHostDocument(*hostText);
    // Runs only after a successful reload. After a failed one the list would be measured against a
    // document that does not reflect the file.
    if (host >= 0)
        DropVanishedTags(host);
    return 0;
}

// Drops the list entries the reloaded document no longer bears out, and with them their registered
// addresses. The new document must already be in place.
void CDeviceManagerWnd::DropVanishedTags(int32_t host)
{
    std::vector<TagEntry>* found = m_ControllerTags.EditList(host);
    if (found == nullptr)
        return;
    std::vector<TagEntry>& list = *found;
    IXMLDOMDocument2* document = m_TagDocuments.HostDocument(host);
    // The index moves on only past an entry that stays, because an erase brings the next one to
    // the same position.
    for (size_t i = 0; i < list.size();)
    {
        // The search's findings are read from CurrentTag below; emptying it first keeps the
        // previous entry's values out of the comparison.
        m_ControllerTags.CurrentTag = TagEntry();
        // A copy, since the address is still built and looked up on behalf of this entry around
        // its erasure.
        const TagEntry entry = list[i];
        const int32_t bit = TagTexts::BitSuffix(entry.m_Name);
        const bool member = bit != -1;
        const bool listed = m_tags->FindListedTag(document, entry, member);
        const TagEntry& current = m_ControllerTags.CurrentTag;
        // Being found is not enough. A tag that has moved to another scope or changed its type is
        // dropped too; for a name with a bit suffix the word type decides, otherwise the data
        // type.
        const bool fits = listed && current.m_Scope.CompareNoCase(entry.m_Scope) == 0 &&
                          (member ? current.m_WordType.CompareNoCase(entry.m_WordType) == 0
                                  : current.m_DataType.CompareNoCase(entry.m_DataType) == 0);
        if (fits)
        {
            ++i;
            continue;
        }
        DeviceAddress address;
        address.m_StationNumber = static_cast<uint8_t>(host);
        address.m_AddressNumber = static_cast<uint32_t>(entry.m_Key);
        address.m_DeviceNumber = static_cast<uint8_t>(entry.m_DeviceNumber & 0xFF);
        if (member)
        {
            // A bit is registered under the area of its word type, not under the entry's own
            // device number, so the lookup must be built the same way. An unknown type falls back
            // to device 0.
            const int area = m_parser.FindArea(entry.m_WordType);
            address.m_DeviceNumber = static_cast<uint8_t>(area < 0 ? 0 : area);
            address.m_BitNumber = static_cast<int16_t>(bit);
        }
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        const AddressHandle handle =
            m_registry.FindSame(address, m_settings.m_StationMode, m_scopes[DM_SCOPE_STATION_RENUMBER]);
        if (handle != 0)
        {
            // Views and the project's modified state are touched only if an address was in fact
            // registered for the entry.
            m_registry.Remove(handle);
            SendToSlot(SLOT_CORE, WM_CORE_REFRESH_ALL_VIEWS, 0, 0);
            SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_MARK_ALL_MODIFIED, 0, 0);
        }
    }
}

LRESULT CDeviceManagerWnd::OnRenameHostTags(WPARAM wParam, LPARAM)
{
    const auto* text = reinterpret_cast<const CString*>(wParam);
    if (text == nullptr)
        return 0;
    SetModified(1);
    CStringArray parts;
    SplitAtBars(*text, parts);
    // An empty old name is contained in every name: without both names nothing is renamed.
    if (parts.GetSize() < 3 || parts[1].IsEmpty() || parts[2].IsEmpty())
        return 0;
    const int32_t host = TagTexts::HostOfHostText(parts[0]);
    if (host < 0 || host >= kControllerTagHosts)
        return 0;
    // The result is not needed: if the file cannot be loaded, the held document stays and the list
    // is renamed all the same.
    ReloadHostDocument(parts[0]);
    std::vector<TagEntry>* found = m_ControllerTags.EditList(host);
    if (found == nullptr || found->empty())
        return 0;
    for (TagEntry& entry : *found)
    {
        if (entry.m_Name.Find(parts[1]) >= 0)
            RenameTag(entry, parts[1], parts[2]);
    }
    // Sent once after the loop, so views and trigger conditions see the finished list.
    SendToSlot(SLOT_CORE, WM_CORE_REFRESH_ALL_VIEWS, 0, 0);
    SendToSlot(SLOT_TRIGGER_CONDITIONS, WM_TRIG_REFRESH_CONDITIONS, 0, 0);
    return 0;
}

// Changes only the name and parent texts. The key stays, so addresses built from it still belong
// to the entry.
void CDeviceManagerWnd::RenameTag(TagEntry& entry, const CString& oldName, const CString& newName)
{
    const int open = entry.m_Name.Find('[');
    // The old name is just the part before the bracket: "Pump[3].Run" renamed from "Pump" to
    // "Motor" becomes "Motor[3].Run" with parent "Motor".
    if (open >= 0 && oldName.GetLength() == open)
    {
        entry.m_Name = newName + entry.m_Name.Mid(open);
        entry.m_Parent = newName;
        return;
    }
    const int nameDot = entry.m_Name.Find('.');
    // Otherwise the text from the first dot on is kept: "Pump.Speed" becomes "Motor.Speed". The
    // parent is cut at its own first dot, which need not be at the same place.
    entry.m_Name = nameDot < 0 ? newName : newName + entry.m_Name.Mid(nameDot);
    const int parentDot = entry.m_Parent.Find('.');
    entry.m_Parent = parentDot < 0 ? newName : newName + entry.m_Parent.Mid(parentDot);
}
