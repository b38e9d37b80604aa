/*
 * Walks a host document depth first and turns its "Device" elements into tag entries and device
 * manager records. The children of such an element first fill an entry held in m_started; then its
 * "Tag" attributes are registered, which copies that entry to the caller's list and sends a record
 * to the device manager. The children must come first, because the copy takes the entry as it
 * stands at that moment. The entry in progress travels down the walk as a pointer, so nested
 * elements go on with it.
 */
#include "TagInfo/HostTagReader.h"

#include <cstdlib>

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "CXmlTreeWalk.h"
#include "Records/Tags/TagEntry.h"
#include "SlotTable.h"
#include "TagInfo/CrossReferenceTexts.h"
#include "XmlNodeAccess.h"
#include "XmlNodeDescription.h"

namespace
{
const char kStringType[] = "SINT(STRING)";

std::vector<XmlComRef<IXMLDOMNode>> ChildNodes(IXMLDOMNode* node, HRESULT& result)
{
    std::vector<XmlComRef<IXMLDOMNode>> children;
    XmlComRef<IXMLDOMNodeList> list;
    result = node->get_childNodes(list.Out());
    // A success code without a list becomes E_POINTER, so callers can tell it from an element
    // without children, which gives an empty vector and success.
    if (FAILED(result) || list.IsNull())
    {
        result = FAILED(result) ? result : E_POINTER;
        return children;
    }
    for (;;)
    {
        XmlComRef<IXMLDOMNode> child;
        // Past the last node nextNode answers S_FALSE, which is a success code, so the test is
        // against S_OK and not FAILED.
        if (list->nextNode(child.Out()) != S_OK || child.IsNull())
            return children;
        children.push_back(child);
    }
}

CString Describe(IXMLDOMNode* node)
{
    int type = 0;
    int image = 0;
    return DescribeXmlNode(node, type, image);
}

CString AttributeOf(IXMLDOMNode* node, LPCSTR wanted)
{
    // Stays empty when no attribute matches; if several match, the last one wins.
    CString found;
    XmlNodeAccess::ForEachAttribute(node,
                                    [&found, wanted](const CString& name, const CString& value)
                                    {
                                        if (CXmlTreeWalk::IsNamed(name, wanted))
                                            found = value;
                                        return S_OK;
                                    });
    return found;
}

int32_t Decimal(const CString& text)
{
    return CrossReferenceTexts::ReadDecimal(text);
}
} // namespace

// The list is held by reference and must outlive the reader.
HostTagReader::HostTagReader(int hostNumber, std::vector<TagInfoEntry>& entries)
    : m_hostNumber(hostNumber), m_entries(entries)
{
}

void HostTagReader::ReadTagElements(IXMLDOMNode* node, TagInfoEntry* current)
{
    if (node == nullptr)
        return;
    HRESULT result = S_OK;
    if (CXmlTreeWalk::IsNamed(Describe(node), "Device"))
    {
        DeviceState state;
        state.current = current;
        result = ReadDevice(node, state);
        // The pointer is a by-value parameter, so an entry started in this device reaches its
        // subtree but not its siblings.
        current = state.current;
    }
    if (FAILED(result))
        return;
    std::vector<XmlComRef<IXMLDOMNode>> children = ChildNodes(node, result);
    for (const XmlComRef<IXMLDOMNode>& child : children)
        ReadTagElements(child.Get(), current);
}

HRESULT HostTagReader::ReadDevice(IXMLDOMNode* device, DeviceState& state)
{
    HRESULT result = S_OK;
    for (const XmlComRef<IXMLDOMNode>& child : ChildNodes(device, result))
    {
        CString name = Describe(child.Get());
        if (CXmlTreeWalk::IsNamed(name, "CrossReference"))
        {
            result = ReadCrossReference(child.Get(), state.current);
            if (FAILED(result))
                return result;
            continue;
        }
        CString text;
        result = XmlNodeAccess::Text(child.Get(), text);
        if (FAILED(result))
            return result;
        ReadValueChild(name, text, state);
    }
    if (FAILED(result))
        return result;
    // A device is registered when "Bit" was the last of its value children, or when its address
    // had to start the entry itself. One with a "Key" but no "Bit" is read and not registered. The
    // entry may still be null here, if "Bit" came without any entry.
    if (state.complete || state.startedByAddress)
        return RegisterTags(device, state.current);
    return S_OK;
}

void HostTagReader::ReadValueChild(const CString& name, const CString& text, DeviceState& state)
{
    if (CXmlTreeWalk::IsNamed(name, "Key"))
    {
        // A deque keeps its elements in place when it grows at the end, so the entry pointers held
        // further up the walk stay valid; a vector would move the entries.
        m_started.emplace_back();
        state.current = &m_started.back();
        state.current->Key = text;
        state.startedByAddress = false;
    }
    else if (CXmlTreeWalk::IsNamed(name, "DeviceAddress"))
    {
        if (state.current == nullptr)
        {
            // Without an entry from a "Key" here or in an enclosing device, the address starts
            // one; otherwise it overwrites the address of the current entry.
            m_started.emplace_back();
            state.current = &m_started.back();
            state.startedByAddress = true;
        }
        state.current->DeviceAddress = static_cast<uint32_t>(Decimal(text));
    }
    else if (CXmlTreeWalk::IsNamed(name, "DeviceID"))
    {
        if (state.current != nullptr)
            state.current->DeviceID = static_cast<uint8_t>(Decimal(text));
    }
    else if (CXmlTreeWalk::IsNamed(name, "PortNo"))
    {
        if (state.current != nullptr)
            state.current->PortNo = static_cast<uint8_t>(Decimal(text));
    }
    else if (CXmlTreeWalk::IsNamed(name, "Bit"))
    {
        if (state.current != nullptr)
            state.current->Bit = static_cast<uint8_t>(Decimal(text));
        state.complete = true;
        return;
    }
    else
        return;
    // Reached by the known children other than "Bit": one that follows "Bit" makes the device
    // incomplete again. Unknown names return above and leave the state alone.
    state.complete = false;
}

// The location text is read whole: it is the text the writers put there, so dropping a character
// would lose the last digit of a number.
HRESULT HostTagReader::ReadCrossReference(IXMLDOMNode* element, TagInfoEntry* current)
{
    HRESULT result = S_OK;
    // One element can hold several uses in a row: "ScreenType" starts a fresh one and "Used"
    // stores it, so "Used" has to come last. Children ahead of the first "ScreenType" are skipped.
    bool started = false;
    CrossReferenceEntry reference;
    for (const XmlComRef<IXMLDOMNode>& child : ChildNodes(element, result))
    {
        CString name = Describe(child.Get());
        CString text;
        result = XmlNodeAccess::Text(child.Get(), text);
        if (FAILED(result))
            return result;
        if (CXmlTreeWalk::IsNamed(name, "ScreenType"))
        {
            reference = CrossReferenceEntry();
            reference.Kind = Decimal(AttributeOf(child.Get(), "ID"));
            started = true;
        }
        else if (!started)
            continue;
        else if (CXmlTreeWalk::IsNamed(name, "ScreenNo"))
        {
            reference.Number = Decimal(AttributeOf(child.Get(), "ID"));
            text.TrimRight();
            CrossReferenceTexts::ParseScreenNoText(reference, text);
        }
        else if (CXmlTreeWalk::IsNamed(name, "ObjectNo"))
            reference.ObjectNo = Decimal(AttributeOf(child.Get(), "ID"));
        else if (CXmlTreeWalk::IsNamed(name, "PartName"))
            reference.PartName = text;
        else if (CXmlTreeWalk::IsNamed(name, "Used"))
        {
            reference.Used = Decimal(text);
            // The list receives a copy; without a current entry the use is dropped.
            if (current != nullptr)
                current->ReadCrossReferences.push_back(reference);
        }
    }
    return result;
}

HRESULT HostTagReader::RegisterTags(IXMLDOMNode* device, TagInfoEntry* current)
{
    std::vector<CString> names;
    HRESULT result = XmlNodeAccess::ForEachAttribute(device,
                                                     [&names](const CString& name, const CString& value)
                                                     {
                                                         if (CXmlTreeWalk::IsNamed(name, "Tag"))
                                                             names.push_back(value);
                                                         return S_OK;
                                                     });
    // After a failure the remaining names are skipped. A device without a "Tag" attribute
    // registers nothing and still succeeds.
    for (const CString& name : names)
        if (SUCCEEDED(result))
            result = RegisterTag(device, current, name);
    return result;
}

HRESULT HostTagReader::RegisterTag(IXMLDOMNode* device, TagInfoEntry* current, const CString& name)
{
    CString dataType = AttributeOf(device, "DataType");
    // The comment is written as "Comment"; documents made elsewhere may say "Comments".
    CString comment = AttributeOf(device, "Comment");
    CString comments = AttributeOf(device, "Comments");
    if (comment.IsEmpty())
        comment = comments;
    // The entry is copied once for each name, so its address and uses must be complete by now.
    // Later changes to it through nested elements do not reach the copy.
    if (current != nullptr)
    {
        current->Name = name;
        current->Kind = TAG_KIND_NATIVE;
        current->Comment = comment;
        m_entries.push_back(*current);
    }
    // A type that contains the string type but has more text, such as "SINT(STRING)[82]", gets its
    // entry above but no device manager record.
    if (dataType.Find(kStringType) >= 0 && dataType != kStringType)
        return S_OK;
    TagEntry record;
    record.m_Name = name;
    record.m_DataType = dataType;
    record.m_Comment = comment;
    ApplyDataType(record, dataType);
    // A negative first dimension means the data type gave none, so the "Dim" attribute decides;
    // without a bracketed list there, all three become -1.
    if (record.m_Dim1 < 0)
    {
        int32_t values[3] = {-1, -1, -1};
        ParseDimensions(AttributeOf(device, "Dim"), values);
        record.m_Dim1 = values[0];
        record.m_Dim2 = values[1];
        record.m_Dim3 = values[2];
    }
    // A used tag's address number is its key within the host: the device manager lists it under that
    // key, so that the addresses the project's files keep name this tag again. A tag no use has
    // numbered has no key yet (0: not listed); its first use gives it the lowest free one.
    record.m_Key = 0;
    if (current != nullptr)
    {
        record.m_Address = current->DeviceAddress;
        record.m_Key = static_cast<int32_t>(current->DeviceAddress);
        record.m_DeviceNumber = current->DeviceID;
    }
    XmlComRef<IXMLDOMNode> parent;
    HRESULT result = XmlNodeAccess::Parent(device, parent);
    if (FAILED(result))
        return result;
    // For a name such as "Flags.3" the index is 3, and the XML parent element supplies the
    // parent's name and type. For "Motor.Speed" the index is -1, if the hub takes "Speed" for no
    // integer, and both parent fields are left unset.
    record.m_MemberIndex = GetMemberIndex(name);
    if (record.m_MemberIndex != -1)
    {
        record.m_Parent = AttributeOf(parent.Get(), "Tag");
        record.m_ParentDataType = AttributeOf(parent.Get(), "DataType");
    }
    XmlComRef<IXMLDOMNode> scope;
    result = XmlNodeAccess::NearestAncestor(device, "Scope", scope);
    if (FAILED(result))
        return result;
    record.m_Scope = AttributeOf(scope.Get(), "id");
    // Both parameters are addresses, and the record is a local: its pointer is valid only until
    // this function returns.
    SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_ADD_HOST_TAG, reinterpret_cast<WPARAM>(&m_hostNumber),
               reinterpret_cast<LPARAM>(&record));
    return S_OK;
}

void HostTagReader::ApplyDataType(TagEntry& record, const CString& dataType)
{
    // A string's length is not taken as a dimension from the type; the name's last index is used
    // instead. "Names[5]" hands "5]" to the conversion.
    if (dataType == kStringType)
    {
        int open = record.m_Name.ReverseFind('[');
        if (open >= 0)
            record.m_Dim1 = Decimal(record.m_Name.Mid(open + 1));
        return;
    }
    // Leaving the record untouched here is what lets the caller fall back to the "Dim" attribute.
    if (dataType.Find('[') < 0)
        return;
    int32_t values[3] = {-1, -1, -1};
    ParseDimensions(dataType, values);
    record.m_Dim1 = values[0];
    record.m_Dim2 = values[1];
    record.m_Dim3 = values[2];
}

int HostTagReader::ParseDimensions(const CString& text, int32_t values[3])
{
    int open = text.Find('[');
    int close = open < 0 ? -1 : text.Find(']', open + 1);
    // Without a complete pair of brackets the values keep what the caller put in them, so callers
    // fill them with -1 first.
    if (close < 0)
        return 0;
    CString list = text.Mid(open + 1, close - open - 1);
    int count = 0;
    int start = 0;
    while (count < 3)
    {
        int comma = list.Find(',', start);
        // "[10,20]" gives the list "10,20", stores 10 and 20, answers 2 and leaves the third value
        // as it was. Numbers after the third are ignored, and "[]" still counts as one. Each
        // number is narrowed to signed 16 bits.
        values[count++] =
            static_cast<int16_t>(Decimal(comma < 0 ? list.Mid(start) : list.Mid(start, comma - start)));
        if (comma < 0)
            break;
        start = comma + 1;
    }
    return count;
}

int32_t HostTagReader::GetMemberIndex(const CString& name)
{
    int dot = name.ReverseFind('.');
    if (dot < 0)
        return -1;
    CString last = name.Mid(dot + 1);
    // Starts as not valid, so a message nobody answers gives -1.
    int32_t valid = 0;
    SendToSlot(SLOT_HUB, WM_HUB_VALIDATE_INTEGER, reinterpret_cast<WPARAM>(&last),
               reinterpret_cast<LPARAM>(&valid));
    return valid == 1 ? Decimal(last) : -1;
}
