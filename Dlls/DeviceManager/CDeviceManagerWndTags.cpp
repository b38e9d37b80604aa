// The tag table: resolving a tag name or address text into a registered address (WM_DM_FIND_TAG), the
// controller tag lists per host with their keys, the ROC tags and their lookup, and the readable
// device check.
#include "CDeviceManagerWnd.h"

#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DeviceManager/HostTagLists.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "MessageBox.h"
#include "MessageParam.h"
#include "RocTagSearch.h"
#include "SlotTable.h"
#include "TagTexts.h"
#include "UiText.h"

namespace
{
// Host numbers 0 to 15 are accepted in a ROC tag text.
constexpr int32_t kLastRocHost = 15;

// Exact case, unlike the next function. ApplyBitArea uses this one to decide whether a type is
// worth remembering and the tolerant one before it looks up an area.
bool IsWordType(const CString& type)
{
    return type.Compare("INT") == 0 || type.Compare("SINT") == 0 || type.Compare("SINT(STRING)") == 0 ||
           type.Compare("DINT") == 0;
}

bool IsWordTypeIgnoringCase(const CString& type)
{
    return type.CompareNoCase("INT") == 0 || type.CompareNoCase("SINT") == 0 ||
           type.CompareNoCase("SINT(STRING)") == 0 || type.CompareNoCase("DINT") == 0;
}

// True for an empty text as well, so CompleteRocTag tests for that separately. A sign or a blank
// makes it false.
bool IsDecimal(const CString& text)
{
    for (int i = 0; i < text.GetLength(); ++i)
    {
        if (text[i] < '0' || text[i] > '9')
            return false;
    }
    return true;
}

// Key 0 is outside the range because it stands for "no key": AddHostTag ignores it and
// LowestFreeTagKey returns it when the table is full.
bool InKeyRange(int32_t key)
{
    return key >= 1 && key < kTagKeyCount;
}

// Drops the brackets that enclose a whole address: the text is cut at its last "]" as many times as
// the whole text held more "[" than the part that is left.
CString CutEnclosingBrackets(CString part, int bracketsBefore)
{
    // With one enclosing bracket, "Tag[2]]" becomes "Tag[2]": only the last "]" and what follows
    // it go, and the index keeps its own. A count of zero or less changes nothing.
    for (int i = 0; i < bracketsBefore; ++i)
    {
        const int close = part.ReverseFind(']');
        if (close < 0)
            break;
        part = part.Left(close);
    }
    return part;
}

int CountOf(const CString& text, char c)
{
    int count = 0;
    for (int i = 0; i < text.GetLength(); ++i)
        count += text[i] == c;
    return count;
}
} // namespace

// WM_DM_FIND_TAG

LRESULT CDeviceManagerWnd::OnFindTag(WPARAM wParam, LPARAM lParam)
{
    // The request is both input and output: the search writes the address, the text kind and at
    // times the text back into the sender's record.
    auto* request = reinterpret_cast<AddressTextRequest*>(wParam);
    auto* handle = ParamAs<AddressHandle>(lParam);
    if (request == nullptr || handle == nullptr)
        return 0;
    return FindTag(*request, *handle);
}

// Searches the names from handle to text, so the whole map may be walked. The comparison is
// case-sensitive, and the handle is written only on success.
bool CDeviceManagerWnd::FindNamedHandle(const CString& text, AddressHandle& handle) const
{
    for (POSITION at = m_TagNames.GetStartPosition(); at;)
    {
        AddressHandle named = 0;
        CString name;
        m_TagNames.GetNextAssoc(at, named, name);
        // A released or reloaded-away address leaves its name behind; only registered handles count.
        if (name.Compare(text) == 0 && m_registry.Find(named) != nullptr)
        {
            handle = named;
            return true;
        }
    }
    return false;
}

// Turns the text into an address without registering it. 1 means resolved and 0 means not
// recognised, which lets the next method try; other answers are refusals and end the search,
// except for the parser's station shape code further down.
int CDeviceManagerWnd::ResolveTagText(AddressTextRequest& request)
{
    DeviceAddress& address = request.m_Address;
    const int32_t kind = request.m_TextKind;
    // If the open tag file's kind fits the series, tags take precedence over device addresses, so
    // a tag whose name also reads as an address is still found as a tag.
    if ((kind == DM_TEXT_CONTROLLER_TAG && m_series.controllerTags) ||
        (kind == DM_TEXT_ROC_TAG && m_series.rocTags))
    {
        const int found =
            kind == DM_TEXT_CONTROLLER_TAG ? m_tags->SearchControllerTag(request) : LookUpRocTag(request);
        if (found == 1)
            address.m_AddressKind = kind;
        if (found != 0)
            return found;
        const int parsed = m_parser.Parse(request);
        // The text proved to be a plain address, so both kinds are corrected; FindTag chooses the
        // way of registering by the address kind.
        if (parsed == 1)
            request.m_TextKind = address.m_AddressKind = DM_TEXT_DEVICE_ADDRESS;
        return parsed;
    }
    // Kept because the parser works on the request itself and may alter its text, while the tag
    // searches below need what was typed.
    const CString typed = request.m_AddressText;
    int result = m_parser.Parse(request);
    if (result == 1)
    {
        address.m_AddressKind = request.m_TextKind;
        return result;
    }
    // A wrong station shape does not end the search, since a tag text can hold a colon as well.
    // Other refusals are final.
    if (result != 0 && result != DM_BAD_STATION_SHAPE)
        return result;
    request.m_AddressText = typed;
    if (m_series.controllerTags)
    {
        // Controller tags come before ROC tags. The ROC lookup is reached only if this search
        // answers 0.
        const int search = m_tags->SearchControllerTag(request);
        if (search == 1)
            request.m_TextKind = address.m_AddressKind = DM_TEXT_CONTROLLER_TAG;
        if (search != 0)
            return search;
    }
    if (m_series.rocTags)
    {
        const int lookup = LookUpRocTag(request);
        if (lookup == 1)
            request.m_TextKind = address.m_AddressKind = DM_TEXT_ROC_TAG;
        if (lookup != 0)
            return lookup;
    }
    // A station shape refusal that no tag search could settle also ends here as "not found".
    return 0;
}

// Moves a controller tag that resolved to a bit device onto the area of its word type, with the
// bit kept apart. For a text with bit suffix 3 and word type "INT", the device becomes the area of
// "INT" and the bit number 3.
void CDeviceManagerWnd::ApplyBitArea(AddressTextRequest& request)
{
    DeviceAddress& address = request.m_Address;
    const CDevice* device = m_Devices.Find(address.m_DeviceNumber);
    if (address.m_AddressKind != DM_TEXT_CONTROLLER_TAG || device == nullptr || !device->IsBitDevice())
        return;
    CString text = request.m_AddressText;
    // Takes off enclosing pairs one at a time, so "[[Tag.3]]" ends as "Tag.3". A closing bracket
    // alone, as in "Tag[3]", is left.
    while (text.GetLength() >= 2 && text[0] == '[' && text[text.GetLength() - 1] == ']')
        text = text.Mid(1, text.GetLength() - 2);
    const CString wordType = m_ControllerTags.CurrentTag.m_WordType;
    // Remembered beyond this call: if the current tag's type is not a word type, the line below
    // falls back on the last one that was.
    if (IsWordType(wordType))
        m_ControllerTags.TagWordType = wordType;
    // Read before the text gives way to the type name, which has no suffix to read.
    const int32_t bit = TagTexts::BitSuffix(text);
    if (!IsWordType(text) && bit != -1)
        text = m_ControllerTags.TagWordType;
    const int area = IsWordTypeIgnoringCase(text) ? m_parser.FindArea(text) : -1;
    if (area < 0)
        return;
    address.m_DeviceNumber = static_cast<uint8_t>(area);
    // Without a bit suffix the address stands for the whole word.
    address.m_BitNumber = static_cast<int16_t>(bit == -1 ? DeviceAddress::kWholeWord : bit);
}

// Answers 1 with a handle in the usual case, and 0 for not found or refused. Positive codes such
// as 4 and 5 from the ROC lookup pass through to the caller.
int CDeviceManagerWnd::FindTag(AddressTextRequest& request, AddressHandle& handle)
{
    // Whatever kind the sender put in is replaced by that of the open tag file.
    request.m_TextKind = m_TagFileKind;
    // A known name settles the search without parsing, so the request's address is not filled in
    // on this path; the caller has the handle to go by.
    if (FindNamedHandle(request.m_AddressText, handle))
        return 1;
    const int resolved = ResolveTagText(request);
    ApplyBitArea(request);
    // Only a resolved text is registered: a failed search or lookup leaves no address, and a refusal
    // (a negative code) answers 0, as a caller takes any other answer for a handle.
    if (resolved != 1)
        return resolved < 0 ? 0 : resolved;
    const int32_t kind = request.m_Address.m_AddressKind;
    // In this mode a controller tag counts as found but is not registered: the answer is 1, the
    // request holds the address, and the handle stays as the caller set it.
    if (kind == DM_TEXT_CONTROLLER_TAG && m_settings.m_TagAddressMode != 0)
        return resolved;
    AddressHandle found = 0;
    const int registered = kind == DM_TEXT_ROC_TAG ? RegisterWithTagText(request, found)
                                                   : RegisterOrFind(request.m_Address, found);
    handle = found;
    CString pending;
    // Answer 2 is reported as 1, so callers have one success code. Before that, a comment waiting
    // under the same text is attached to the handle while the dialog scope is open.
    if (registered == 2)
    {
        if (ScopeOpen(DM_SCOPE_DIALOG) && m_PendingComments.Lookup(request.m_AddressText, pending))
            m_TagComments[found] = pending;
        return 1;
    }
    AddressHandle alias = 0;
    if (registered == 1 && ScopeOpen(DM_SCOPE_DEVICE_REPLACEMENT) && m_AddressAliases.Lookup(found, alias))
    {
        // An alias that is no longer registered is passed over, and the found handle stands.
        if (const DeviceAddress* replacement = m_registry.Find(alias))
        {
            handle = alias;
            request.m_Address.CopyFrom(*replacement);
            SendOwn(WM_DM_FORMAT_ADDRESS, reinterpret_cast<WPARAM>(&request.m_Address),
                        reinterpret_cast<LPARAM>(&request.m_AddressText));
        }
    }
    return registered;
}

// Registers a ROC address and keeps the text it was reached by, without host prefix and enclosing
// brackets. On answers other than 2 a text stored earlier is left alone.
int CDeviceManagerWnd::RegisterWithTagText(AddressTextRequest& request, AddressHandle& handle)
{
    const int answer = RegisterOrFind(request.m_Address, handle);
    if (answer != 2 || request.m_AddressText.IsEmpty())
        return answer;
    CString text = request.m_AddressText;
    // Counted before the prefix is cut, as the difference tells how many brackets enclosed the
    // whole. "[3:Tag[2]]" holds two "["; "Tag[2]]" holds one, so one "]" is cut and "Tag[2]" is
    // stored.
    const int before = CountOf(text, '[');
    const int colon = text.Find(':');
    // Only a colon at position 1 to 4 is taken for the end of a host prefix, which leaves room for
    // a bracket and the digits.
    if (colon >= 1 && colon <= 4)
        text = text.Mid(colon + 1);
    m_RocAddressTexts[handle] = CutEnclosingBrackets(text, before - CountOf(text, '['));
    return answer;
}

// ROC tags

int CDeviceManagerWnd::LookUpRocTag(AddressTextRequest& request)
{
    const CString& text = request.m_AddressText;
    // A ROC tag text needs a host before the colon. Without one the answer is 0, which leaves
    // other readings of the text open.
    const int colon = text.Find(':');
    if (colon <= 0)
        return 0;
    CString hostText = text.Left(colon);
    CString tagText = text.Mid(colon + 1);
    // A bracket before the colon encloses the whole text, so its partner at the end must go too,
    // while the index brackets in the tag part stay.
    if (hostText.Find('[') >= 0)
    {
        hostText.Remove('[');
        tagText = CutEnclosingBrackets(tagText, CountOf(text, '[') - CountOf(tagText, '['));
    }
    const int32_t host = TagTexts::LeadingDecimal(hostText);
    // Code 4 says that the text has the form of a ROC tag but names no valid host. Being neither 0
    // nor 1, it stops ResolveTagText from trying further.
    if (host < 0 || host > kLastRocHost)
        return 4;
    DeviceAddress& address = request.m_Address;
    // A tag resolved before is taken from the table with all its address parts, without a search
    // in a document.
    if (const RocTagRecord* known = m_RocTagTable.FindByName(tagText, host))
    {
        address.m_DeviceNumber = known->m_DeviceNumber;
        address.m_AddressNumber = known->m_AddressNumber;
        address.m_BitNumber = known->m_Bit;
        address.m_StationNumber = known->m_Host;
        address.m_AddressKind = DM_TEXT_ROC_TAG;
        return 1;
    }
    RocTagRecord& current = m_RocTagTable.CurrentRocTag;
    // The search and CompleteRocTag both work on this shared record; clearing it keeps values of
    // the previous tag out of the new address.
    current = RocTagRecord();
    const auto held = m_TagDocuments.RocHostDocuments.find(host);
    // Only a document already held is used; none is loaded here. Without one an empty document is
    // made current, so that another host's tags are not searched by mistake.
    m_TagDocuments.MakeCurrent(held == m_TagDocuments.RocHostDocuments.end() ? TagDocument() : held->second);
    bool found = !m_TagDocuments.CurrentDocument.IsNull() &&
                 RocTagSearch(tagText, current).Run(m_TagDocuments.CurrentDocument.Get());
    // The default document is the second choice and only for indexed names. It is searched without
    // the index: "Tag[2]" is looked up as "Tag", and CompleteRocTag reads the index from the full
    // text.
    const int open = tagText.Find('[');
    if (!found && open >= 0 && tagText.Find(']') >= 0 && !m_TagDocuments.RocDefaultDocument.IsNull())
        found = RocTagSearch(tagText.Left(open), current).Run(m_TagDocuments.RocDefaultDocument.Get());
    if (!found)
        return 0;
    // Code 5 marks a tag that was found but yields no usable address; FindTag then registers
    // nothing.
    if (!CompleteRocTag(request, tagText))
        return 5;
    // The table takes a record only once, so repeated lookups do not make it grow.
    if (m_RocTagTable.FindSame(current) == 0)
        m_RocTagTable.Add(current);
    return 1;
}

// Completes the found record from the typed text and copies it into the address. Fields are
// written along the way, so after a false answer neither the record nor the address may be used.
bool CDeviceManagerWnd::CompleteRocTag(AddressTextRequest& request, const CString& tagText)
{
    RocTagRecord& tag = m_RocTagTable.CurrentRocTag;
    DeviceAddress& address = request.m_Address;
    address.m_BitNumber = tag.m_Bit;
    address.m_AddressNumber = tag.m_AddressNumber;
    address.m_AddressKind = DM_TEXT_ROC_TAG;
    tag.m_Name = tagText;
    // The part before the first dot names the point, and digits before a dash in it give the type:
    // "12-AB.Value[3]" has the point text "12-AB" and type 12. Without a dash the type stays as it
    // was.
    const int dot = tagText.Find('.');
    tag.m_PointText = dot < 0 ? CString() : tagText.Left(dot);
    const int dash = tag.m_PointText.Find('-');
    if (dash >= 0)
        tag.m_PointType = static_cast<uint8_t>(TagTexts::LeadingDecimal(tag.m_PointText.Left(dash)));
    // An index on the parameter text is removed, since the area lookup below needs the bare name.
    const int parameterOpen = tag.m_ParameterText.Find('[');
    if (parameterOpen >= 0)
        tag.m_ParameterText = tag.m_ParameterText.Left(parameterOpen);
    // A parameter text that names no area would register an address of no device.
    const int area = m_parser.FindArea(tag.m_ParameterText);
    if (area < 0)
        return false;
    tag.m_DeviceNumber = address.m_DeviceNumber = static_cast<uint8_t>(area);
    const int open = tagText.Find('[');
    // The closing bracket is sought only behind the opening one, and a missing one leaves the
    // index text empty, which is refused below.
    const int close = open < 0 ? -1 : tagText.Find(']', open + 1);
    const CString indexText = close < 0 ? CString() : tagText.Mid(open + 1, close - open - 1);
    const int32_t index = TagTexts::LeadingDecimal(indexText);
    // Up to here m_Index holds the highest index allowed, as the search left it. The test must
    // come before the next assignment, which replaces that limit with the index asked for.
    if (indexText.IsEmpty() || !IsDecimal(indexText) || index < 0 || index > tag.m_Index)
        return false;
    tag.m_Index = static_cast<uint8_t>(index);
    address.m_BitNumber = tag.m_Bit;
    // Type, index and logical number take one byte each from the top, and the low byte is 1 for
    // bits 16 to 31, else 0. Type 3, index 2, logical 5 and bit 20 give 0x03020501. Unsigned
    // shifts keep types from 128 up well defined.
    const uint32_t composed =
        (uint32_t(tag.m_PointType) << 24) | (uint32_t(tag.m_Index) << 16) | (uint32_t(tag.m_Logical) << 8);
    tag.m_AddressNumber = static_cast<int32_t>(composed + (tag.m_Bit >= 16 && tag.m_Bit <= 31 ? 1 : 0));
    address.m_AddressNumber = tag.m_AddressNumber;
    address.m_AddressKind = DM_TEXT_ROC_TAG;
    const int colon = request.m_AddressText.Find(':');
    if (colon >= 0)
    {
        // The host is read from the text, not from the found record, because a tag from the
        // default document belongs to whichever host was typed.
        CString hostText = request.m_AddressText.Left(colon);
        hostText.Remove('[');
        hostText.Remove(']');
        tag.m_Host = static_cast<uint8_t>(TagTexts::LeadingDecimal(hostText));
    }
    // Comes last, after the typed host has been put into the record.
    address.m_StationNumber = tag.m_Host;
    return true;
}

LRESULT CDeviceManagerWnd::OnRegisterRocTag(WPARAM wParam, LPARAM)
{
    const auto* tag = reinterpret_cast<const RocTagRecord*>(wParam);
    if (tag == nullptr)
        return 0;
    // Answers 1 for a record already in the table too: the sender learns that it is held, not that
    // it is new.
    if (m_RocTagTable.FindSame(*tag) == 0)
        m_RocTagTable.Add(*tag);
    return 1;
}

LRESULT CDeviceManagerWnd::OnFindRocTag(WPARAM wParam, LPARAM)
{
    auto* tag = reinterpret_cast<RocTagRecord*>(wParam);
    // No host is given for this search. On a hit the whole record is overwritten, its host
    // included.
    const RocTagRecord* known = tag ? m_RocTagTable.FindByName(tag->m_Name) : nullptr;
    if (known == nullptr)
        return 0;
    *tag = *known;
    return 1;
}

// Controller tag lists

LRESULT CDeviceManagerWnd::OnAddHostTag(WPARAM wParam, LPARAM lParam)
{
    const auto* host = reinterpret_cast<const int32_t*>(wParam);
    auto* entry = ParamAs<TagEntry>(lParam);
    // The host is checked here because AddHostTag uses the list without testing for one.
    if (host == nullptr || entry == nullptr || !m_ControllerTags.HostInRange(*host))
        return 0;
    return AddHostTag(*host, *entry);
}

// The lowest key is found by walking the table, so released keys are used again. Without a table
// for the host the first key, 1, is free; 0 means that none is left.
int32_t CDeviceManagerWnd::LowestFreeTagKey(int32_t host) const
{
    const auto usage = m_ControllerTags.KeyUsage.find(host);
    if (usage == m_ControllerTags.KeyUsage.end())
        return 1;
    for (int32_t key = 1; key < kTagKeyCount; ++key)
    {
        if (usage->second[key] == 0)
            return key;
    }
    return 0;
}

// A host without a usage table or a key beyond it is ignored, so callers need not check first.
void CDeviceManagerWnd::MarkTagKey(int32_t host, int32_t key, int32_t flag)
{
    const auto usage = m_ControllerTags.KeyUsage.find(host);
    if (usage != m_ControllerTags.KeyUsage.end() && key >= 0 && key < kTagKeyCount)
        usage->second[key] = flag;
}

// Takes the entry by reference because it may assign a new key, which the sender of WM_DM add
// requests then finds in its own record.
LRESULT CDeviceManagerWnd::AddHostTag(int32_t host, TagEntry& entry)
{
    if (entry.m_Key == 0)
        return 0;
    std::vector<TagEntry>& list = *m_ControllerTags.ListOf(host);
    bool matched = false;
    for (TagEntry& listed : list)
    {
        // Name and scope together identify a tag, without regard to case. A repeat raises the use
        // count of the listed entry and adds nothing.
        if (listed.m_Name.CompareNoCase(entry.m_Name) == 0 &&
            listed.m_Scope.CompareNoCase(entry.m_Scope) == 0)
        {
            listed.IncrementUseCount();
            matched = true;
        }
    }
    if (matched)
        return 0;
    if (InKeyRange(entry.m_Key))
    {
        MarkTagKey(host, entry.m_Key, 1);
        list.push_back(entry);
        return 0;
    }
    // A key the usage table cannot hold (65534 included) takes the lowest free one.
    const int32_t key = LowestFreeTagKey(host);
    // Returned before anything is changed, so list and table stay as they were.
    if (key == 0)
        return DM_NO_FREE_TAG_KEY;
    entry.m_Key = key;
    MarkTagKey(host, key, 1);
    for (TagEntry& listed : list)
    {
        // An entry still listed under the newly given key is replaced rather than joined by a
        // second one with the same key.
        if (listed.m_Key == key)
        {
            listed = entry;
            return 0;
        }
    }
    list.push_back(entry);
    return 0;
}

LRESULT CDeviceManagerWnd::OnSetTagRecord(WPARAM wParam, LPARAM)
{
    const auto* entry = reinterpret_cast<const TagEntry*>(wParam);
    if (entry == nullptr)
        return 0;
    // The word type and parent are also kept apart from the record. ApplyBitArea falls back on
    // that word type when the current tag has none of its own to offer.
    m_ControllerTags.CurrentTag = *entry;
    m_ControllerTags.TagWordType = entry->m_WordType;
    m_ControllerTags.TagParent = entry->m_Parent;
    return 0;
}

LRESULT CDeviceManagerWnd::OnGetHostTagList(WPARAM wParam, LPARAM lParam)
{
    const auto* host = reinterpret_cast<const int32_t*>(wParam);
    auto* out = ParamAs<TagEntryList>(lParam);
    const std::vector<TagEntry>* list = host ? m_ControllerTags.FindList(*host) : nullptr;
    if (list == nullptr || out == nullptr)
        return 0;
    // Entries are appended, so what the sender's list already holds stays in front. An existing
    // but empty host list still answers 1.
    for (const TagEntry& entry : *list)
        out->AddTail(entry);
    return 1;
}

// lParam chooses the task: 0 only asks whether the host has tags, 1 releases their addresses. The
// list entries themselves stay in both cases.
LRESULT CDeviceManagerWnd::OnTestOrReleaseHostTags(WPARAM wParam, LPARAM lParam)
{
    const int32_t host = static_cast<int32_t>(wParam);
    const std::vector<TagEntry>* list = m_ControllerTags.FindList(host);
    if (list == nullptr || list->empty() || (lParam != 0 && lParam != 1))
        return 0;
    if (lParam == 0)
        return 1;
    bool released = false;
    for (const TagEntry& entry : *list)
    {
        DeviceAddress address;
        address.m_DeviceNumber = static_cast<uint8_t>(entry.m_DeviceNumber & 0xFF);
        address.m_StationNumber = host;
        address.m_AddressNumber = entry.m_Key;
        address.m_BitNumber = DeviceAddress::kWholeWord;
        // The call must stand left of the "||": the other way round, the first success would skip
        // the call for the remaining entries.
        released = UnregisterTagAddress(address) || released;
    }
    return released ? 1 : 0;
}

// Only the handle goes: its uses, tag name and comment stay for an address registered again.
bool CDeviceManagerWnd::UnregisterTagAddress(const DeviceAddress& address)
{
    // The same match as in DropVanishedTags, so station mode and an open renumbering count here
    // too.
    const AddressHandle handle =
        m_registry.FindSame(address, m_settings.m_StationMode, m_scopes[DM_SCOPE_STATION_RENUMBER]);
    if (handle == 0)
        return false;
    m_registry.Remove(handle);
    SendToSlot(SLOT_CORE, WM_CORE_REFRESH_ALL_VIEWS, 0, 0);
    return true;
}

LRESULT CDeviceManagerWnd::OnGetListedTag(WPARAM wParam, LPARAM lParam)
{
    // The record serves as question and answer. The return value is 0 in any case, so a sender can
    // tell a hit only by the fields that were filled in.
    auto* wanted = ParamAs<TagEntry>(lParam);
    const std::vector<TagEntry>* list = m_ControllerTags.FindList(static_cast<int32_t>(wParam));
    if (wanted == nullptr || list == nullptr)
        return 0;
    for (const TagEntry& entry : *list)
    {
        // Name and key must both match, which keeps apart tags of the same name in different
        // scopes.
        if (entry.m_Name.CompareNoCase(wanted->m_Name) == 0 && entry.m_Key == wanted->m_Key)
        {
            *wanted = entry;
            break;
        }
    }
    return 0;
}

// Sorts by ascending key and answers 1 even if there was nothing to sort; the last key of an empty
// list is not touched.
LRESULT CDeviceManagerWnd::OnSortHostTags(WPARAM wParam, LPARAM)
{
    const auto* host = reinterpret_cast<const int32_t*>(wParam);
    if (host == nullptr || !m_ControllerTags.HostInRange(*host))
        return 1;
    std::vector<TagEntry>* found = m_ControllerTags.EditList(*host);
    if (found == nullptr || found->empty())
        return 1;
    std::vector<TagEntry>& list = *found;
    // Written as i + 1 < size, since size - 1 would wrap for an empty list. Keys 7, 3, 5 go
    // through 3, 7, 5 to 3, 5, 7.
    for (size_t i = 0; i + 1 < list.size(); ++i)
    {
        for (size_t j = i + 1; j < list.size(); ++j)
        {
            if (list[j].m_Key < list[i].m_Key)
                std::swap(list[i], list[j]);
        }
    }
    // Holds the highest key only because the list has just been sorted.
    m_ControllerTags.LastKeys[*host] = list.back().m_Key;
    return 1;
}

// Devices

LRESULT CDeviceManagerWnd::OnCheckDeviceReadable(WPARAM wParam, LPARAM lParam)
{
    const auto* name = ParamAs<CString>(lParam);
    const CDevice* device = m_Devices.Find(static_cast<uint32_t>(wParam));
    // Number and name must belong to the same device; if they do not, the answer is 0 without a
    // message.
    if (device == nullptr || name == nullptr || device->m_Name.CompareNoCase(*name) != 0)
        return 0;
    // Access 1 and 3 allow reading. Only 2 brings up the write-only message; other values are
    // refused silently.
    if (device->m_Access1 == 1 || device->m_Access1 == 3)
        return 1;
    if (device->m_Access1 == 2)
    {
        AfxMessageBox(MessageBoxText(TXT_MSG_DM_DEVICE_WRITE_ONLY), MB_OK);
    }
    return 0;
}
