#include "ControllerTagReadings.h"

#include <array>

#include "CDeviceManagerWnd.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "HostTagAddition.h"
#include "Records/Devices/AddressUseRecord.h"
#include "Records/Project/ProjectSettings.h"
#include "SlotTable.h"
#include "TagDocumentSearch.h"

namespace
{
// The protocol codes whose projects skip the early document search of a tag text.
constexpr int32_t kLateSearchProtocols[] = {24, 43};
constexpr int32_t kWordUnit = 1;

CString BeforeLast(const CString& text, char separator)
{
    const int at = text.ReverseFind(separator);
    return at < 0 ? text : text.Left(at);
}

CString BeforeFirst(const CString& text, char separator)
{
    const int at = text.Find(separator);
    return at < 0 ? text : text.Left(at);
}

bool SameText(const CString& a, const CString& b)
{
    return a.CompareNoCase(b) == 0;
}

// A request of the controller tag kind, or one whose filter takes any tag part.
bool TakesTagParts(const AddressTextRequest& request)
{
    const int32_t usage = request.m_Usage;
    return request.m_TextKind == DM_TEXT_CONTROLLER_TAG || usage == 0 || usage == 3 || usage == 4 ||
           usage == 5;
}

bool IsPlainWordType(const CString& type)
{
    return type == "INT" || type == "DINT" || type == "SINT";
}
} // namespace

struct ControllerTagReadings::Search
{
    explicit Search(AddressTextRequest& of) : request(of), incoming(of.m_AddressText) {}
    AddressTextRequest& request;
    CString incoming;
    ControllerTagText parts;
    CString tag;
    IXMLDOMNode* document = nullptr;
    bool found = false;
    bool listed = false;
};

ControllerTagReadings::ControllerTagReadings(CDeviceManagerWnd& manager,
                                             std::unique_ptr<HostTagDocuments> documents)
    : m_manager(manager), m_table(manager.m_ControllerTags), m_documents(std::move(documents)),
      m_uses(manager, *m_documents)
{
}

ControllerTagReadings::~ControllerTagReadings() = default;

const ProjectSettings& ControllerTagReadings::FetchSettings()
{
    if (!m_settings)
        m_settings = std::make_unique<ProjectSettings>();
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_SETTINGS, 0,
               reinterpret_cast<LPARAM>(m_settings.get()));
    return *m_settings;
}

bool ControllerTagReadings::FindInDocument(Search& search, const CString& tag, bool member)
{
    TagDocumentSearch documentSearch(m_table.CurrentTag, member ? TagDocumentSearch::Kind::Member
                                                                : TagDocumentSearch::Kind::Plain);
    return documentSearch.Run(search.document, tag, search.parts.m_Scope);
}

// The reload's check that a listed tag is still in the host's new document.
bool ControllerTagReadings::FindListedTag(IXMLDOMDocument2* document, const TagEntry& tag, bool member)
{
    if (document == nullptr)
        return false;
    TagDocumentSearch documentSearch(m_table.CurrentTag, member ? TagDocumentSearch::Kind::Member
                                                                : TagDocumentSearch::Kind::Plain);
    return documentSearch.Run(document, tag.m_Name, tag.m_Scope);
}

int ControllerTagReadings::SearchControllerTag(AddressTextRequest& request)
{
    Search search(request);
    search.parts = ControllerTagText::Split(request.m_AddressText);
    if (!search.parts.HasUsableHost())
        return 0;
    search.tag = search.parts.m_Tag;
    search.document = m_documents->DocumentOf(search.parts.m_Host);
    m_table.CurrentTag = TagEntry();
    FindWordOfBit(search);
    const ProjectSettings& settings = FetchSettings();
    bool searched = false;
    if (settings.m_HostProtocolCode != kLateSearchProtocols[0] &&
        settings.m_HostProtocolCode != kLateSearchProtocols[1])
    {
        search.found = FindInDocument(search, search.tag, false);
        searched = true;
    }
    const std::vector<TagEntry>* list = m_table.FindList(search.parts.m_Host);
    if (list != nullptr && !list->empty())
    {
        search.listed = FindListed(search);
        if (!search.listed && !searched)
            search.found = FindInDocument(search, search.tag, false);
        if (!search.listed && OpenedFormatDiffers(settings) &&
            ControllerTagText::BitSuffix(search.incoming) == -1)
            request.m_AddressText.Format("%d:%s", search.parts.m_Host,
                                         static_cast<LPCSTR>(m_table.CurrentTag.m_Name));
    }
    else if (list == nullptr && !searched)
        search.found = FindInDocument(search, search.tag, false);
    if (!search.found && !search.listed)
    {
        const int answer = FindElementOrMember(search);
        if (answer != 1)
            return answer;
    }
    return Complete(search);
}

void ControllerTagReadings::FindWordOfBit(Search& search)
{
    if (ControllerTagText::BitSuffix(search.tag) == -1)
        return;
    CString word = BeforeLast(search.tag, '.');
    FindInDocument(search, word, true);
    m_table.TagWordType = BeforeFirst(m_table.CurrentTag.m_WordType, '[');
    if (m_table.TagWordType.IsEmpty() && word.Find('[') >= 0 && word.Find(']') >= 0)
    {
        word = BeforeFirst(word, '[');
        FindInDocument(search, word, true);
        m_table.TagWordType = BeforeFirst(m_table.CurrentTag.m_WordType, '[');
    }
}

bool ControllerTagReadings::FindListed(Search& search)
{
    for (const TagEntry& entry : *m_table.FindList(search.parts.m_Host))
    {
        if (SameText(entry.m_Name, search.tag) && SameText(entry.m_Scope, search.parts.m_Scope))
        {
            m_table.CurrentTag = entry;
            return true;
        }
    }
    return false;
}

// The opened project's format version against the current one (the project database's, "%0.4f").
bool ControllerTagReadings::OpenedFormatDiffers(const ProjectSettings& settings) const
{
    if (settings.m_FormatVersionText.IsEmpty())
        return false;
    float version = 0;
    if (SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_VERSION, 0, reinterpret_cast<LPARAM>(&version)) == 0)
        return false;
    CString current;
    current.Format("%0.4f", static_cast<double>(version));
    return settings.m_FormatVersionText.Compare(current) != 0;
}

// An array element or a member of a listed structure: 1 to go on to the address, else the answer.
int ControllerTagReadings::FindElementOrMember(Search& search)
{
    AddressTextRequest& request = search.request;
    CString& tag = search.tag;
    const int open = tag.Find('[');
    const int close = tag.Find(']');
    const bool takesParts = TakesTagParts(request);
    if ((open < 0 || close < 0) && !takesParts)
        return 0;
    const int dash = close < 0 ? -1 : tag.Find('-', close + 1);
    if (dash >= 0)
    {
        tag = tag.Left(dash);
        request.m_AddressText = tag;
    }
    const CString base = open < 0 ? CString() : tag.Left(open);
    const bool stringElement = tag.Find(".DATA[") >= 0;
    const bool hasDot = tag.Find('.') >= 0;
    const bool memberCut = (stringElement && hasDot) || (!stringElement && base.Find('.') >= 0) ||
                           (base.IsEmpty() && takesParts) ||
                           (hasDot && !IsPlainWordType(m_table.TagWordType) && takesParts);
    const CString searched = memberCut ? BeforeLast(tag, '.') : base;
    const bool found = FindInDocument(search, searched, false);
    if (!found && !memberCut)
        return 1;
    return CheckElement(search, searched);
}

int ControllerTagReadings::CheckElement(Search& search, const CString& searched)
{
    TagEntry& current = m_table.CurrentTag;
    if (current.m_DataType.IsEmpty() && current.m_Parent.IsEmpty() && current.m_Scope.IsEmpty())
        return 0;
    current.m_Parent = searched;
    current.m_Name = search.tag;
    const CString dataType = current.m_DataType;
    std::array<int32_t, 3> subscripts{};
    const int count = ControllerTagText::ArrayDimensions(search.tag, subscripts);
    if (count < 0)
        return 0;
    int32_t* dimensions[] = {&current.m_Dim1, &current.m_Dim2, &current.m_Dim3};
    for (int i = 0; i < 3; ++i)
    {
        if (*dimensions[i] != -1 && subscripts[i] >= *dimensions[i] && dataType.Find("STRING") < 0)
            return 0;
    }
    for (int i = 0; i < count; ++i)
        *dimensions[i] = subscripts[i];
    current.m_DataType = BeforeFirst(dataType, '[');
    return CheckBit(search);
}

int ControllerTagReadings::CheckBit(Search& search)
{
    const AddressTextRequest& request = search.request;
    TagEntry& current = m_table.CurrentTag;
    const int32_t bit = ControllerTagText::BitSuffix(search.tag);
    const int32_t usage = request.m_Usage;
    if (!((bit != -1 && usage == 0) || usage == 3 || usage == 4 || usage == 5))
        return 1;
    m_table.TagBitNumber = bit;
    if (bit != -1 && (current.m_DataType == "BOOL" || current.m_DataType == "REAL"))
        return 0;
    if (!search.tag.IsEmpty() && search.tag[search.tag.GetLength() - 1] == '.')
        return 0;
    if (ControllerTagText::BitLimit(m_table.TagWordType, m_table.TagBitLimit))
    {
        if (m_table.TagBitNumber < 0 || m_table.TagBitNumber > m_table.TagBitLimit)
            return 0;
        AnnounceWord(search);
        current.m_WordType = m_table.TagWordType;
        current.m_DataType = "BOOL";
        current.m_BitNumber = m_table.TagBitNumber;
        current.m_Parent = BeforeLast(search.tag, '.');
        return 1;
    }
    return usage != 0 && request.m_SpareValue != 0 ? 0 : 1;
}

int ControllerTagReadings::Complete(Search& search)
{
    DeviceAddress& address = search.request.m_Address;
    TagEntry& current = m_table.CurrentTag;
    const int area = m_manager.m_parser.FindArea(BeforeFirst(current.m_DataType, '['));
    if (area < 0)
        return 0;
    address.m_DeviceNumber = static_cast<uint8_t>(area);
    current.m_DeviceNumber = area;
    const CDevice* device = m_manager.m_Devices.Find(address.m_DeviceNumber);
    if (device == nullptr || (device->m_Unit != DEVICE_UNIT_BIT && device->m_Unit != kWordUnit))
        return 3;
    const int32_t bit = ControllerTagText::BitSuffix(search.tag);
    m_table.TagBitNumber = bit;
    if (device->m_Unit == kWordUnit)
    {
        address.m_BitNumber = DeviceAddress::kWholeWord;
        m_table.TagBitNumber = DeviceAddress::kWholeWord;
    }
    else if (bit >= DeviceAddress::kWholeWord)
        return 0; // no bit of a word lies there; the field would not hold it
    else
        address.m_BitNumber = static_cast<int16_t>(bit == -1 ? DeviceAddress::kWholeWord : bit);
    address.m_StationNumber = static_cast<uint8_t>(search.parts.m_Host);
    if (m_manager.m_settings.m_TagAddressMode != 0)
        return 1;
    if (!search.listed)
    {
        current.m_Key = KeyFor(search);
        current.m_DeviceNumber = area;
        if (HostTagAddition::Add(m_table, search.parts.m_Host, current) == static_cast<int32_t>(E_FAIL))
            return static_cast<int>(E_FAIL);
    }
    address.m_AddressNumber = static_cast<uint32_t>(current.m_Key);
    address.m_AddressKind = DM_TEXT_CONTROLLER_TAG;
    return 1;
}

int32_t ControllerTagReadings::KeyFor(const Search& search) const
{
    const int32_t host = search.parts.m_Host;
    const std::vector<TagEntry>* list = m_table.FindList(host);
    if (list == nullptr || list->empty())
        return m_table.LastKeys[static_cast<size_t>(host)];
    const int32_t shared = WordKey(*list, search);
    if (shared != 0)
        return shared;
    return ++m_table.LastKeys[static_cast<size_t>(host)];
}

// The bits of one word share the word's key: the listed word itself, or a listed bit of it.
int32_t ControllerTagReadings::WordKey(const std::vector<TagEntry>& list, const Search& search) const
{
    const CString& tag = search.tag;
    const CString& scope = search.parts.m_Scope;
    const bool isBit = ControllerTagText::BitSuffix(tag) != -1;
    const CString word = BeforeLast(tag, '.');
    if (isBit)
    {
        for (const TagEntry& entry : list)
        {
            if (SameText(entry.m_Name, word) && SameText(entry.m_Scope, scope) && entry.m_Key != 0)
                return entry.m_Key;
        }
    }
    for (const TagEntry& entry : list)
    {
        if (ControllerTagText::BitSuffix(entry.m_Name) == -1 || !SameText(entry.m_Scope, scope) ||
            entry.m_Key == 0)
            continue;
        const CString entryWord = BeforeLast(entry.m_Name, '.');
        if (SameText(entryWord, tag) || (isBit && SameText(entryWord, word)))
            return entry.m_Key;
    }
    return 0;
}

// The serializer of the current format learns of the word that holds a resolved bit.
void ControllerTagReadings::AnnounceWord(const Search& search)
{
    AddressUseRecord record;
    record.m_AddressText = BeforeLast(search.tag, '.');
    record.m_KeyText = m_table.TagWordType;
    record.m_Address.m_AddressKind = DM_TEXT_CONTROLLER_TAG;
    record.m_Address.m_StationNumber = static_cast<uint8_t>(search.parts.m_Host);
    CString scope = search.parts.m_Scope;
    m_manager.AskCurrentSerializer(WM_SER_REFRESH_DEVICE_TAGS, reinterpret_cast<WPARAM>(&record),
                                   reinterpret_cast<LPARAM>(&scope));
}

int ControllerTagReadings::CheckControllerTag(AddressTextRequest& request)
{
    Search search(request);
    search.parts = ControllerTagText::Split(request.m_AddressText);
    if (!search.parts.HasUsableHost())
        return 0;
    search.document = m_documents->DocumentOf(search.parts.m_Host);
    CString tag = search.parts.m_Tag;
    TagEntry& current = m_table.CurrentTag;
    CString dataType;
    if (FindInDocument(search, tag, false))
        dataType = current.m_DataType;
    else
    {
        const int close = tag.Find(']');
        if (tag.Find('[') < 0 || close < 0)
            return 0;
        const int dash = tag.Find('-', close + 1);
        if (dash >= 0)
        {
            tag = tag.Left(dash);
            request.m_AddressText = tag;
        }
        const CString base = BeforeFirst(tag, '[');
        if (!FindInDocument(search, base, false))
            return 0;
        current.m_Parent = base;
        current.m_Name = tag;
        dataType = BeforeFirst(current.m_DataType, '[');
        current.m_DataType = dataType;
    }
    const int area = m_manager.m_parser.FindArea(dataType);
    if (area >= 0)
        request.m_Address.m_DeviceNumber = static_cast<uint8_t>(area);
    request.m_TextKind = DM_TEXT_CONTROLLER_TAG;
    request.m_Address.m_BitNumber = DeviceAddress::kWholeWord;
    request.m_Address.m_StationNumber = static_cast<uint8_t>(search.parts.m_Host);
    request.m_Address.m_AddressNumber = static_cast<uint32_t>(current.m_Key);
    request.m_Address.m_AddressKind = DM_TEXT_CONTROLLER_TAG;
    return 1;
}

CString ControllerTagReadings::ControllerTagName(const DeviceAddress& address, bool)
{
    const TagEntry* entry = m_uses.ListedTag(address);
    return entry == nullptr ? CString() : TagUseBookkeeping::QualifiedName(*entry);
}

void ControllerTagReadings::AddTagUse(AddressHandle handle, const DeviceAddress& address, uint32_t usageKind,
                                      const CObjectGroupItem& use)
{
    m_uses.AddTagUse(handle, address, usageKind, use);
}

void ControllerTagReadings::RemoveTagUse(AddressHandle handle, const DeviceAddress& address)
{
    m_uses.RemoveTagUse(handle, address);
}

void ControllerTagReadings::TagUseRemoved(const DeviceAddress& address)
{
    m_uses.TagUseRemoved(address);
}
