/*
 * Turns station tag documents into one binary table, with a group for each AddStation call, in
 * call order. For each "DeviceAddress" the walk meets, VisitNode first refreshes the name and
 * dimensions from the parent "Device" and then places a record. Those fields carry over from tag
 * to tag, so a missing attribute leaves the value of the tag read before. FileBytes comes last,
 * since it takes its offsets from the finished groups and hands each group its row of used flags.
 */
#include "TagInfo/CNativeTagTableBuilder.h"

#include <cstdlib>

#include "XmlNodeAccess.h"

namespace
{
constexpr size_t kTagNumbers = 65536;
constexpr uint32_t kGroupTableStart = 4;

// The element types whose members take the dimensions of the tag above the element.
const char* const kElementTypes[] = {"SINT", "DINT", "INT", "TIMER", "CONTROL", "COUNTER"};

// The match is exact on the whole text, so "DINT[4]" is no element type and goes on to the bracket
// test in ReadParentTypeDimensions.
bool IsElementType(const CString& dataType)
{
    for (const char* type : kElementTypes)
        if (dataType == type)
            return true;
    return false;
}

// Keeps the low 16 bits, so 70000 becomes 4464. Text without leading digits gives 0.
uint16_t Low16(const CString& text)
{
    return static_cast<uint16_t>(std::strtol(static_cast<LPCSTR>(text), nullptr, 10));
}

// NUL bytes up to a multiple of four, always at least one.
std::string Padded(const CString& name)
{
    std::string stored(static_cast<LPCSTR>(name), static_cast<size_t>(name.GetLength()));
    // A name of 5 bytes grows to 8, and one of 4 also to 8, because a full last word gets another
    // four NULs.
    stored.resize(stored.size() - stored.size() % 4 + 4, '\0');
    return stored;
}

void AppendU32(std::vector<uint8_t>& file, uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        file.push_back(static_cast<uint8_t>(value >> shift));
}

// The element that lies directly inside the nearest "Scope" above node (node itself when it does).
HRESULT ScopeMember(IXMLDOMNode* node, XmlComRef<IXMLDOMNode>& member)
{
    XmlComRef<IXMLDOMNode> current(node);
    // The loop is left only at a "Scope" or when Parent fails, and in the second case member is
    // not set.
    for (;;)
    {
        XmlComRef<IXMLDOMNode> parent;
        HRESULT result = XmlNodeAccess::Parent(current.Get(), parent);
        if (FAILED(result))
            return result;
        if (XmlNodeAccess::HasName(parent.Get(), "Scope"))
        {
            member = current;
            return S_OK;
        }
        current = parent;
    }
}

HRESULT ParseEveryDim(IXMLDOMNode* node, uint16_t slots[3])
{
    return XmlNodeAccess::ForEachAttribute(node,
                                           [slots](const CString& name, const CString& value)
                                           {
                                               if (CXmlTreeWalk::IsNamed(name, "dim"))
                                                   CNativeTagTableBuilder::ParseDimensions(value, slots);
                                               return S_OK;
                                           });
}

// Looks at all later siblings, so other elements may stand between. A "CrossReference" ahead of
// the node does not count.
bool FollowedByCrossReference(IXMLDOMNode* node)
{
    XmlComRef<IXMLDOMNode> current(node);
    for (;;)
    {
        XmlComRef<IXMLDOMNode> next;
        // MSXML reports the end of the siblings with S_FALSE, which is no failure code, hence the
        // test against S_OK.
        if (current->get_nextSibling(next.Out()) != S_OK || next.IsNull())
            return false;
        if (XmlNodeAccess::HasName(next.Get(), "CrossReference"))
            return true;
        current = next;
    }
}
} // namespace

CNativeTagTableBuilder::CNativeTagTableBuilder()
    : m_usedFlags(kStationCount * kTagNumbers, 0), m_placedFlags(kTagNumbers, 0)
{
}

void CNativeTagTableBuilder::AddStation(IXMLDOMNode* document)
{
    m_current = NativeTagGroup();
    // A number placed for an earlier station must still get its record in this group. The used
    // flags are not cleared, as FileBytes needs them later.
    std::fill(m_placedFlags.begin(), m_placedFlags.end(), 0);
    FillXMLTree(document);
    m_current.Sort();
    m_groups.push_back(std::move(m_current));
    // The content of a moved-from group is not to be relied on, so a fresh one takes its place.
    m_current = NativeTagGroup();
    ++m_station;
}

std::vector<uint8_t> CNativeTagTableBuilder::FileBytes() const
{
    std::vector<uint8_t> file;
    const uint32_t groupCount = static_cast<uint32_t>(m_groups.size());
    AppendU32(file, groupCount);
    // Offsets count from the start of the file: with two groups the first lies at 4 + 4 * 2 = 12,
    // the second at 12 plus the first one's stored size. StoredSize must therefore agree with what
    // AppendBytes adds.
    uint32_t offset = kGroupTableStart + 4 * groupCount;
    for (const NativeTagGroup& group : m_groups)
    {
        AppendU32(file, offset);
        offset += group.StoredSize();
    }
    for (size_t station = 0; station < m_groups.size(); ++station)
        m_groups[station].AppendBytes(file, &m_usedFlags[station * kTagNumbers]);
    return file;
}

void CNativeTagTableBuilder::ParseDimensions(const CString& text, uint16_t slots[3])
{
    int open = text.Find('[');
    int close = open < 0 ? -1 : text.Find(']', open + 1);
    if (close < 0)
        return;
    CString list = text.Mid(open + 1, close - open - 1);
    int pieces = 0;
    int start = 0;
    while (pieces < 3)
    {
        int comma = list.Find(',', start);
        slots[pieces++] = Low16(comma < 0 ? list.Mid(start) : list.Mid(start, comma - start));
        if (comma < 0)
            break;
        start = comma + 1;
    }
    // The pieces were stored as written and are now turned round: "[2,3,4]" gives 4, 3, 2, and
    // "[2,3]" gives 3, 2 with the third slot untouched.
    if (pieces == 3)
        std::swap(slots[0], slots[2]);
    else if (pieces == 2)
        std::swap(slots[0], slots[1]);
}

HRESULT CNativeTagTableBuilder::VisitNode(IXMLDOMNode* node, const CString& description)
{
    if (!IsNamed(description, "DeviceAddress"))
        return S_OK;
    CString number;
    HRESULT result = XmlNodeAccess::Text(node, number);
    if (FAILED(result))
        return result;
    const uint16_t tagNumber = Low16(number);
    XmlComRef<IXMLDOMNode> parent;
    result = XmlNodeAccess::Parent(node, parent);
    if (FAILED(result))
        return result;
    // With number 0 or another parent nothing is read, yet a record is still placed below. If
    // used, it takes the name and dimensions held from before.
    if (tagNumber != 0 && XmlNodeAccess::HasName(parent.Get(), "Device"))
    {
        result = ReadTagAttributes(parent.Get());
        if (FAILED(result))
            return result;
    }
    PlaceRecord(tagNumber, FollowedByCrossReference(node));
    return S_OK;
}

HRESULT CNativeTagTableBuilder::ReadTagAttributes(IXMLDOMNode* device)
{
    return XmlNodeAccess::ForEachAttribute(
        device,
        [this, device](const CString& name, const CString& value) -> HRESULT
        {
            if (IsNamed(name, "tag"))
                return ReadScopedName(device, value);
            if (!IsNamed(name, "dim"))
                return S_OK;
            if (value.IsEmpty())
            {
                // Both sets are cleared, or the dimensions of the tag read before would end up in
                // this record.
                for (int i = 0; i < 3; ++i)
                    m_ownDimensions[i] = m_enclosingDimensions[i] = 0;
                return S_OK;
            }
            ParseDimensions(value, m_ownDimensions);
            return value.Find('[') < 0 ? S_OK : ReadEnclosingDimensions(device);
        });
}

HRESULT CNativeTagTableBuilder::ReadScopedName(IXMLDOMNode* device, const CString& tagName)
{
    XmlComRef<IXMLDOMNode> scope;
    HRESULT result = XmlNodeAccess::NearestAncestor(device, "Scope", scope);
    if (FAILED(result))
        return result;
    bool programScope = false;
    result = XmlNodeAccess::ForEachAttribute(scope.Get(),
                                             [this, &programScope](const CString& name, const CString& value)
                                             {
                                                 if (IsNamed(name, "id") && value != "Controller")
                                                 {
                                                     programScope = true;
                                                     m_programName = value;
                                                 }
                                                 return S_OK;
                                             });
    if (FAILED(result))
        return result;
    // Tag "Speed" in scope "Main" becomes "Program:Main.Speed", 18 characters padded to 20. In the
    // "Controller" scope it stays "Speed", padded to 8.
    m_scopedName = Padded(programScope ? "Program:" + m_programName + "." + tagName : tagName);
    return S_OK;
}

HRESULT CNativeTagTableBuilder::ReadEnclosingDimensions(IXMLDOMNode* device)
{
    XmlComRef<IXMLDOMNode> parent;
    HRESULT result = XmlNodeAccess::Parent(device, parent);
    if (FAILED(result))
        return result;
    if (!XmlNodeAccess::HasName(parent.Get(), "Device"))
        return S_OK;
    bool skip = false;
    return ReadParentTypeDimensions(parent.Get(), skip);
}

// The attribute order matters, because skip affects only a "dim" that follows "datatype". A "dim"
// that comes first is read and may then be overwritten by the dimensions the data type leads to.
HRESULT CNativeTagTableBuilder::ReadParentTypeDimensions(IXMLDOMNode* parent, bool& skip)
{
    return XmlNodeAccess::ForEachAttribute(
        parent,
        [this, parent, &skip](const CString& name, const CString& value) -> HRESULT
        {
            if (IsNamed(name, "dim"))
            {
                if (!skip)
                    ParseDimensions(value, m_enclosingDimensions);
                return S_OK;
            }
            if (!IsNamed(name, "datatype"))
                return S_OK;
            // For a type such as TIMER the dimensions come from one level further up, if that is a
            // "Device". Otherwise the slots stay, and a later "dim" of the parent is still passed
            // over.
            if (IsElementType(value))
            {
                skip = true;
                XmlComRef<IXMLDOMNode> above;
                if (SUCCEEDED(XmlNodeAccess::Parent(parent, above)) &&
                    XmlNodeAccess::HasName(above.Get(), "Device"))
                    return ParseEveryDim(above.Get(), m_enclosingDimensions);
                return S_OK;
            }
            if (value.Find('[') >= 0)
            {
                skip = false;
                return S_OK;
            }
            // Other types take the dimensions of the element directly inside the scope, however
            // deep the nesting.
            skip = true;
            XmlComRef<IXMLDOMNode> member;
            HRESULT result = ScopeMember(parent, member);
            return FAILED(result) ? result : ParseEveryDim(member.Get(), m_enclosingDimensions);
        });
}

// A used tag goes to Put each time it is met. An unused one does so only while its number has
// neither flag, so two unused 7s give one Put, and an unused 7 after a used one gives none.
void CNativeTagTableBuilder::PlaceRecord(uint16_t tagNumber, bool used)
{
    uint8_t& usedFlag = m_usedFlags[static_cast<size_t>(m_station % kStationCount) * kTagNumbers + tagNumber];
    NativeTagRecord record;
    record.TagNumber = tagNumber;
    if (used)
    {
        usedFlag = 1;
        // The length includes the padding, so 20 for the 18 characters of "Program:Main.Speed".
        record.NameLength = static_cast<uint16_t>(m_scopedName.size());
        for (int i = 0; i < 3; ++i)
        {
            record.OwnDimensions[i] = m_ownDimensions[i];
            record.EnclosingDimensions[i] = m_enclosingDimensions[i];
        }
        m_current.Put(record, m_scopedName);
        return;
    }
    if (usedFlag != 0 || m_placedFlags[tagNumber] != 0)
        return;
    m_placedFlags[tagNumber] = 1;
    m_current.Put(record, std::string());
}
