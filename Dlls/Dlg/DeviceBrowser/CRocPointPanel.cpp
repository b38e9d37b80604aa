/*
 * Lets the user pick a ROC point from two trees or type it as numbers, and turns the pick into a
 * registered address for the browser's request. The trees come from an XML document of the device
 * manager: selecting a point type fills the parameter tree, and selecting a parameter fills
 * m_point and the number triple. ShowAddressText goes the opposite way and finds the tree items
 * for an address text, or falls back to the manual fields. Compose builds a record from m_point or
 * the manual fields, registers it and only then fills in the request. The type has to be selected
 * before the parameter, since the parameter tree depends on it.
 */
#include "DeviceBrowser/CRocPointPanel.h"

#include <cstdlib>

#include "DeviceBrowser/CDeviceBrowserDlg.h"
#include "CIniFile.h"
#include "Contracts/DeviceManager/DeviceBrowserRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "MessageBox.h"
#include "Records/Devices/DeviceListEntry.h"
#include "Records/Project/ProjectSettings.h"
#include "ProgramFolder.h"
#include "SlotTable.h"
#include "XmlNodeDescription.h"
#include "Frame/SeriesRequests.h"

namespace
{
constexpr int IDC_STATION = 5109;
constexpr int IDC_PARAMETER_TREE = 5331;
constexpr int IDC_TYPE_TREE = 5332;
constexpr int IDC_LOGICAL = 5333;
constexpr int IDC_LOGICAL_SPIN = 5334;
constexpr int IDC_DATA_TYPE = 5336;
constexpr int IDC_TRIPLE = 5340;
constexpr int IDC_MANUAL = 5368;
constexpr int IDC_BIT_ACCESS = 5370;
constexpr int IDC_DATA_FORMAT = 5373;
constexpr int IDC_MANUAL_TEXT = 5374;
constexpr int IDC_BIT_NUMBER = 5192;
constexpr int IDC_BIT_SPIN = 5375;
constexpr char kDefaultProtocol[] = "ROC Protocol";

bool AllDigits(const CString& text)
{
    for (int i = 0; i < text.GetLength(); ++i)
        if (text[i] < '0' || text[i] > '9')
            return false;
    return true;
}
} // namespace

CRocPointPanel::CRocPointPanel(CDeviceBrowserDlg& browser) : DeviceBrowserTagPanel(browser) {}

CRocPointPanel::~CRocPointPanel() = default;

void CRocPointPanel::Start()
{
    ::SendDlgItemMessageA(Dialog(), IDC_BIT_NUMBER, EM_LIMITTEXT, 2, 0);
    ::SendDlgItemMessageA(Dialog(), IDC_BIT_SPIN, UDM_SETBASE, 10, 0);
    ::SendDlgItemMessageA(Dialog(), IDC_BIT_SPIN, UDM_SETRANGE32, 0, 31);
    // The layout is applied in whatever mode the browser starts, but the document and the data
    // formats are fetched only when ROC tags are shown; otherwise that waits for a call of Reload.
    ApplyLayout(m_browser.DisplayMode());
    if (m_browser.DisplayMode() == DM_TEXT_ROC_TAG)
        Reload();
}

void CRocPointPanel::Reload()
{
    FillDataFormatBox();
    LoadRocTagTree();
}

void CRocPointPanel::ClearTrees()
{
    DeleteItems(IDC_PARAMETER_TREE, nullptr);
    DeleteItems(IDC_TYPE_TREE, nullptr);
}

// ---- the trees ---------------------------------------------------------------------------------

void CRocPointPanel::LoadRocTagTree()
{
    // Compose looks at the logical number and the user-defined mark only while this is 1.
    m_valueCheck = 1;
    SetText(IDC_LOGICAL, "0");
    ::SendDlgItemMessageA(Dialog(), IDC_LOGICAL_SPIN, UDM_SETRANGE32, 0, 255);
    ::SendDlgItemMessageA(Dialog(), IDC_LOGICAL_SPIN, UDM_SETPOS32, 0, 0);
    CTagRefArray holder;
    SendToDeviceManager(WM_DM_GET_ROC_DEFAULT_DOCUMENT, reinterpret_cast<WPARAM>(&holder), 0);
    TakeDocument(holder);
    VARIANT_BOOL children = VARIANT_FALSE;
    if (Document() == nullptr || FAILED(Document()->hasChildNodes(&children)) || children != VARIANT_TRUE)
        return;
    DeleteItems(IDC_PARAMETER_TREE, nullptr);
    DeleteItems(IDC_TYPE_TREE, nullptr);
    // Only the type tree is filled here. The parameter tree stays empty until a type is selected.
    FillEmersonROCXMLTree(Document(), nullptr, true);
}

void CRocPointPanel::FillEmersonROCXMLTree(IXMLDOMNode* node, HTREEITEM parent, bool insert)
{
    if (node != nullptr)
        RunScan([&] { return FillTypeNode(node, parent, insert); });
}

// Walks down to the outermost "Device" elements that have a tag and inserts one item for each.
// Below such an element insert is false, so nothing nested in it appears in this tree. As nothing
// is inserted above it either, the items all sit at root level, and that is why the searches
// through this tree follow only root siblings.
HRESULT CRocPointPanel::FillTypeNode(IXMLDOMNode* node, HTREEITEM parent, bool insert)
{
    if (insert)
    {
        int image = 0;
        int selected = 0;
        if (NameIs(GetNodeDisplayText(node, image, selected), "Device"))
        {
            AttributeList attributes;
            const HRESULT read = ReadAttributes(node, attributes);
            if (FAILED(read))
                return read;
            CString tag;
            if (FindAttribute(attributes, "tag", tag))
            {
                if (HTREEITEM item = InsertNodeItem(IDC_TYPE_TREE, parent, tag, node))
                    parent = item;
                insert = false;
            }
        }
    }
    return ForEachChild(node, [&](IXMLDOMNode* child) { return FillTypeNode(child, parent, insert); });
}

// Runs on a selection change in the type tree. It notes the type's numbers first and then replaces
// the parameter tree with the children of the type's node; the type itself does not appear there.
void CRocPointPanel::OnPointTypeSelected()
{
    const HWND tree = Item(IDC_TYPE_TREE);
    HTREEITEM item = tree != nullptr ? TreeView_GetSelection(tree) : nullptr;
    IXMLDOMNode* node = ItemNode(IDC_TYPE_TREE, item);
    if (node == nullptr)
        return;
    m_typeNode = XmlComRef<IXMLDOMNode>(node);
    ReadPointType(node);
    DeleteItems(IDC_PARAMETER_TREE, nullptr);
    ForEachChild(m_typeNode.Get(),
                 [this](IXMLDOMNode* child)
                 {
                     FillXMLTree(child, IDC_PARAMETER_TREE, nullptr, true);
                     return S_OK;
                 });
    // Selecting the first parameter raises a selection change of its own, which leads to
    // OnParameterSelected, so that m_point describes a complete point without another click.
    if (HWND parameters = Item(IDC_PARAMETER_TREE))
        if (HTREEITEM first = TreeView_GetFirstVisible(parameters))
            TreeView_SelectItem(parameters, first);
}

void CRocPointPanel::OnParameterSelected()
{
    const HWND tree = Item(IDC_PARAMETER_TREE);
    HTREEITEM item = tree != nullptr ? TreeView_GetSelection(tree) : nullptr;
    IXMLDOMNode* node = ItemNode(IDC_PARAMETER_TREE, item);
    if (node == nullptr)
        return;
    m_parameterNode = XmlComRef<IXMLDOMNode>(node);
    ReadParameter(node);
    // Shows the data type as the document has it. Compose later cuts off a part that starts with
    // "[".
    SetText(IDC_DATA_TYPE, m_point.m_ParameterText);
}

// Takes the point type from the number before the first dash: the tag "3 - X" gives the text "3"
// and the type 3. A tag without a dash changes only m_PointText, and the triple stays as it was.
void CRocPointPanel::ReadPointType(IXMLDOMNode* node)
{
    AttributeList attributes;
    if (NodeType(node) != XML_NODE_ELEMENT || FAILED(ReadAttributes(node, attributes)))
        return;
    CString tag;
    if (!FindAttribute(attributes, "tag", tag))
        return;
    m_point.m_PointText = tag;
    const int dash = tag.Find('-');
    if (dash < 0)
        return;
    CString type = tag.Left(dash);
    type.Trim();
    m_pointTypeText = type;
    m_point.m_PointType = static_cast<uint8_t>(std::atoi(type));
    // Going through atoi brings the field into plain form: "007" becomes "7" and an empty field
    // "0".
    m_logicalText.Format("%d", std::atoi(Text(IDC_LOGICAL)));
    Rebuild();
}

// The bit is the part after the last dot, without an index in brackets: "3 - X.17 - Y.5" gives 5.
// In "3 - X.17 - Y" the last part is "17 - Y", which is not all digits, so the answer is 255, the
// mark for a point without a bit that Compose tests for.
uint8_t CRocPointPanel::ParameterBit(const CString& tag)
{
    const int lastDot = tag.ReverseFind('.');
    CString part = lastDot >= 0 ? tag.Mid(lastDot + 1) : tag;
    const int bracket = part.Find('[');
    if (bracket >= 0)
        part = part.Left(bracket);
    if (!AllDigits(part))
        return 255;
    return static_cast<uint8_t>(std::strtoul(part, nullptr, 10) % 256);
}

// Cuts out the parameter number between the first dot and the dash after it: "3 - X.17 - Y" gives
// "17". Without a dot it returns false and leaves the parameter untouched; with a dot but no dash
// after it the parameter becomes empty.
bool CRocPointPanel::ParameterPart(const CString& tag, CString& parameter)
{
    const int dot = tag.Find('.');
    if (dot < 0)
        return false;
    const CString rest = tag.Mid(dot + 1);
    const int dash = rest.Find('-');
    parameter = dash >= 0 ? rest.Left(dash) : CString();
    parameter.Trim();
    return true;
}

// Copies the attributes of a parameter into m_point. Attributes the element lacks leave their
// fields at the values of the parameter selected before.
void CRocPointPanel::ReadParameter(IXMLDOMNode* node)
{
    AttributeList attributes;
    if (NodeType(node) != XML_NODE_ELEMENT || FAILED(ReadAttributes(node, attributes)))
        return;
    for (const auto& attribute : attributes)
    {
        const CString& name = attribute.first;
        const CString& value = attribute.second;
        if (NameIs(name, "tag"))
        {
            m_point.m_Name = value;
            m_point.m_Bit = ParameterBit(value);
            CString parameter;
            if (ParameterPart(value, parameter))
            {
                m_parameterText = parameter;
                // m_Logical holds the parameter number. The number from the logical field goes to
                // m_Index, and only in Compose; PointKey and the manual branch rely on the same
                // division.
                m_point.m_Logical = static_cast<uint8_t>(std::atoi(parameter));
                m_logicalText.Format("%d", std::atoi(Text(IDC_LOGICAL)));
                Rebuild();
            }
        }
        else if (NameIs(name, "datatype"))
            m_point.m_ParameterText = value;
        else if (NameIs(name, "IsUserDefined"))
            m_point.m_UserDefined = value;
        else if (NameIs(name, "comment"))
            m_point.m_SecondText = value;
    }
}

// Matches without regard to case, and only a tag that contains a dash can match. A bare number
// therefore never selects an item, and an address typed as numbers ends up in the manual fields.
int CRocPointPanel::ElementTagEquals(IXMLDOMNode* node, const CString& text)
{
    AttributeList attributes;
    if (NodeType(node) != XML_NODE_ELEMENT || FAILED(ReadAttributes(node, attributes)))
        return 0;
    for (const auto& attribute : attributes)
        if (attribute.first.CompareNoCase("tag") == 0 && attribute.second.Find('-') >= 0 &&
            attribute.second.CompareNoCase(text) == 0)
            return 1;
    return 0;
}

// Looks for the document's tag that belongs to manually typed numbers. It searches below the first
// type whose number matches and stops there, so a later type with the same number is not tried.
// The result is empty and the return value 0 when nothing is found.
int CRocPointPanel::FindRocParameterTag(const CString& pointType, const CString& parameter,
                                        const CString& bit, CString& result, const CString& dataType)
{
    result.Empty();
    const HWND tree = Item(IDC_TYPE_TREE);
    for (HTREEITEM item = tree != nullptr ? TreeView_GetRoot(tree) : nullptr; item != nullptr;
         item = TreeView_GetNextSibling(tree, item))
    {
        IXMLDOMNode* node = ItemNode(IDC_TYPE_TREE, item);
        AttributeList attributes;
        if (node == nullptr || FAILED(ReadAttributes(node, attributes)))
            continue;
        CString tag;
        const bool found = FindAttribute(attributes, "tag", tag);
        const int dash = tag.Find('-');
        // The number is taken as the text up to one character before the dash, which allows for
        // the space in "3 - X": the dash is at 2 and Left(1) gives "3". A dash at position 0 has
        // no number before it and is passed over.
        if (!found || dash < 1 || tag.Left(dash - 1).CompareNoCase(pointType) != 0)
            continue;
        bool searching = true;
        RunScan([&] { return SearchParameter(node, parameter, bit, result, dataType, searching); });
        break;
    }
    return result.IsEmpty() ? 0 : 1;
}

// Goes through the elements depth first and tests the tags of "Scope" and "Device" elements. The
// searching flag is shared by the whole recursion and turns false only when parameter, bit and
// data type all match, which ends the search on each level.
HRESULT CRocPointPanel::SearchParameter(IXMLDOMNode* node, const CString& parameter, const CString& bit,
                                        CString& result, const CString& dataType, bool& searching)
{
    if (node == nullptr || !searching)
        return S_OK;
    int image = 0;
    int selected = 0;
    const CString name = GetNodeDisplayText(node, image, selected);
    if (NameIs(name, "Scope") || NameIs(name, "Device"))
    {
        AttributeList attributes;
        const HRESULT read = ReadAttributes(node, attributes);
        if (FAILED(read))
            return read;
        const int usage = Request().m_Usage;
        for (size_t i = 0; i < attributes.size() && searching; ++i)
        {
            if (!NameIs(attributes[i].first, "tag") || AddressClass() != DM_TEXT_ROC_TAG)
                continue;
            const CString& tag = attributes[i].second;
            const int dot = tag.Find('.');
            const CString rest = dot >= 0 ? tag.Mid(dot + 1) : CString();
            const int dash = rest.Find('-');
            // For "3 - X.17 - Y.5" rest is "17 - Y.5", and the text up to one character before its
            // dash is "17", the parameter number to compare.
            if (dash < 1 || rest.Left(dash - 1).CompareNoCase(parameter) != 0)
                continue;
            bool candidate = false;
            // Without a bit, a number match is enough for usages 0, 1, 2 and 6. With a bit, the
            // text after the next dot must equal it, as the "5" in "17 - Y.5".
            if (AnyOf(usage, {0, 1, 2, 6}) && bit.IsEmpty())
                candidate = true;
            else if (!bit.IsEmpty())
            {
                const int second = rest.Find('.');
                candidate = second >= 0 && rest.Mid(second + 1).CompareNoCase(bit) == 0;
            }
            if (!candidate)
                continue;
            result = tag;
            // The data type counts only if it is the attribute directly after the tag. It is
            // compared without its bracket part, and a different type discards the candidate so
            // that the search goes on.
            if (i + 1 < attributes.size() && attributes[i + 1].first == "DataType")
            {
                CString type = attributes[i + 1].second;
                const int bracket = type.Find('[');
                if (bracket >= 0)
                    type = type.Left(bracket);
                if (type.CompareNoCase(dataType) == 0)
                    searching = false;
                else
                    result.Empty();
                ++i;
            }
            else
                ++i;
        }
    }
    if (!searching)
        return S_OK;
    return ForEachChild(node,
                        [&](IXMLDOMNode* child)
                        {
                            const HRESULT walk = SearchParameter(child, parameter, bit, result, dataType, searching);
                            // S_FALSE is not a failure for FAILED, so a finished search can be
                            // told apart from an error while an actual error code is passed up
                            // unchanged.
                            return FAILED(walk) || searching ? walk : S_FALSE;
                        });
}

// Takes the type's tag from between the colon and the first dot: "1:3 - X.17 - Y[4]" gives "3 -
// X". A text without a dot leaves the name empty and finds nothing.
bool CRocPointPanel::SelectTypeItemByAddress(const CString& text)
{
    CString name;
    const int dot = text.Find('.');
    if (dot >= 0)
    {
        name = text.Left(dot);
        const int colon = name.Find(':');
        if (colon >= 0)
            name = name.Mid(colon + 1);
    }
    const HWND tree = Item(IDC_TYPE_TREE);
    for (HTREEITEM item = tree != nullptr ? TreeView_GetRoot(tree) : nullptr; item != nullptr;
         item = TreeView_GetNextSibling(tree, item))
    {
        IXMLDOMNode* node = ItemNode(IDC_TYPE_TREE, item);
        if (ElementTagEquals(node, name) == 0)
            continue;
        // A changed selection is notified before this call returns, and unless notifications are
        // muted OnPointTypeSelected then fills the parameter tree. SelectParameterItemByAddress
        // depends on that.
        TreeView_SelectItem(tree, item);
        m_typeNode = XmlComRef<IXMLDOMNode>(node);
        return true;
    }
    return false;
}

// Reduces the address to the parameter's tag and selects the item that has it. Station prefix,
// closing brackets left over from the prefix, and the logical number are removed in that order.
bool CRocPointPanel::SelectParameterItemByAddress(const CString& given)
{
    CString text = given;
    int all = 0;
    for (int i = 0; i < text.GetLength(); ++i)
        all += text[i] == '[' ? 1 : 0;
    const int colon = text.Find(':');
    if (colon >= 0)
        text = text.Mid(colon + 1);
    int after = 0;
    for (int i = 0; i < text.GetLength(); ++i)
        after += text[i] == '[' ? 1 : 0;
    // Brackets opened before the colon went away with the prefix, so as many closing ones are cut
    // from the end. "[1:A.B[2]]" has two "[" and one after the colon; one cut leaves "A.B[2]", and
    // the next step makes it "A.B".
    for (int extra = all - after; extra > 0; --extra)
    {
        const int close = text.ReverseFind(']');
        if (close < 0)
            break;
        text = text.Left(close);
    }
    const int bracket = text.Find('[');
    if (bracket >= 0)
        text = text.Left(bracket);
    const HWND tree = Item(IDC_PARAMETER_TREE);
    HTREEITEM found = FindParameterItem(tree != nullptr ? TreeView_GetRoot(tree) : nullptr, text);
    if (found == nullptr)
        return false;
    TreeView_SelectItem(tree, found);
    m_parameterNode = XmlComRef<IXMLDOMNode>(ItemNode(IDC_PARAMETER_TREE, found));
    return !m_parameterNode.IsNull();
}

// Searches children first, then the following siblings, and tests the item itself last. Among
// several equal tags the deepest and last one therefore wins over those before it. The recursion
// also runs along siblings, so its depth grows with the length of a level.
HTREEITEM CRocPointPanel::FindParameterItem(HTREEITEM item, const CString& name)
{
    if (item == nullptr)
        return nullptr;
    const HWND tree = Item(IDC_PARAMETER_TREE);
    if (HTREEITEM found = FindParameterItem(TreeView_GetChild(tree, item), name))
        return found;
    if (HTREEITEM found = FindParameterItem(TreeView_GetNextSibling(tree, item), name))
        return found;
    return ElementTagEquals(ItemNode(IDC_PARAMETER_TREE, item), name) != 0 ? item : nullptr;
}

// ---- the fields --------------------------------------------------------------------------------

void CRocPointPanel::Rebuild()
{
    // The triple is point type, logical number, parameter, for example "3,4,17". It is the same
    // order that the manual field uses.
    m_composed.Format("%s,%s,%s", static_cast<LPCSTR>(m_pointTypeText), static_cast<LPCSTR>(m_logicalText),
                      static_cast<LPCSTR>(m_parameterText));
    SetText(IDC_TRIPLE, m_composed);
}

LRESULT CRocPointPanel::OnLogicalSpin(NMUPDOWN& change)
{
    int value = 0;
    // A result of 1 goes back as the answer to UDN_DELTAPOS, where a value other than 0 stops the
    // spin control from changing its position.
    if (StepNumberField(change, IDC_LOGICAL, IDC_LOGICAL_SPIN, 255, value) == 1)
        return 1;
    m_logicalText.Format("%d", value);
    Rebuild();
    return 0;
}

void CRocPointPanel::OnLogicalChanged()
{
    ::SendDlgItemMessageA(Dialog(), IDC_LOGICAL, EM_LIMITTEXT, 3, 0);
    // Three characters still allow 256 to 999. The number shows up in the triple as typed, and
    // Compose is where a value above 255 is refused.
    m_logicalText.Format("%d", std::atoi(Text(IDC_LOGICAL)));
    Rebuild();
}

// Each click on the manual box, on or off, starts again from "0,0,0". Code that wants to keep a
// manual text must call EnableManualEntry instead, as ShowAddressText does.
void CRocPointPanel::OnManualEntry()
{
    SetText(IDC_MANUAL_TEXT, "0,0,0");
    EnableManualEntry(Checked(IDC_MANUAL));
}

// The -1 makes the search cover the whole box from its first line. CB_SELECTSTRING takes the first
// line that begins with the text, and without a match the selection stays as it was.
void CRocPointPanel::SelectBin()
{
    ::SendDlgItemMessageA(Dialog(), IDC_DATA_FORMAT, CB_SELECTSTRING, static_cast<WPARAM>(-1),
                          reinterpret_cast<LPARAM>("BIN"));
}

// The manual fields and the tree fields exclude each other: one group is enabled exactly when the
// other is not. Switching manual entry off also drops the bit tick and returns the data format to
// its default.
void CRocPointPanel::EnableManualEntry(bool on)
{
    for (int id : {5369, IDC_MANUAL_TEXT, IDC_BIT_ACCESS, 5372, IDC_DATA_FORMAT})
        Enable(id, on);
    for (int id : {IDC_TYPE_TREE, IDC_PARAMETER_TREE, IDC_LOGICAL, IDC_LOGICAL_SPIN})
        Enable(id, !on);
    if (!on)
    {
        Check(IDC_BIT_ACCESS, false);
        SelectBin();
    }
    // Comes last because the bit fields follow the bit tick, which may just have been removed
    // above, and the enabling of the box does not reach them.
    OnBitAccess();
}

// Resets the bit number on each call, to "0" when ticked and to empty otherwise. A caller with a
// bit to show must therefore write it after this call.
void CRocPointPanel::OnBitAccess()
{
    const bool ticked = Checked(IDC_BIT_ACCESS);
    Enable(IDC_BIT_NUMBER, ticked);
    Enable(IDC_BIT_SPIN, ticked);
    SetText(IDC_BIT_NUMBER, ticked ? "0" : "");
}

void CRocPointPanel::FillDataFormatBox()
{
    ::SendDlgItemMessageA(Dialog(), IDC_DATA_FORMAT, CB_RESETCONTENT, 0, 0);
    ProjectSettings settings;
    SendToProjectManager(WM_PM_GET_PROJECT_SETTINGS, 0, reinterpret_cast<LPARAM>(&settings));
    CString protocol = settings.m_ProtocolName;
    // A project without a protocol name is treated like one with the default protocol.
    if (protocol.IsEmpty())
        protocol = kDefaultProtocol;
    CString path;
    // Without a definition file the box stays empty, and Compose then works with an empty data
    // type.
    if (SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_DEVICE_DEFINITION_FILE, reinterpret_cast<WPARAM>(&protocol),
                   reinterpret_cast<LPARAM>(&path)) == 0 ||
        path.IsEmpty())
        return;
    // The project database names the installation's files below the program folder.
    const bool absolute = path.GetLength() > 1 && (path[1] == ':' || (path[0] == '\\' && path[1] == '\\'));
    if (!absolute)
        path = MainProgramFolder() + path;
    CIniFile definitions(path, "PLCDEVICE", 0);
    // The keys are "1", "2", "3" and so on, and the first missing or empty one ends the list: with
    // 1, 2 and 4 present, 4 is not read. Only the part before the first comma of a value goes into
    // the box.
    for (int key = 1;; ++key)
    {
        CString name;
        name.Format("%d", key);
        const CString value = definitions.GetString(name, "");
        if (value.IsEmpty())
            break;
        const int comma = value.Find(',');
        const CString first = comma >= 0 ? value.Left(comma) : value;
        ::SendDlgItemMessageA(Dialog(), IDC_DATA_FORMAT, CB_ADDSTRING, 0,
                              reinterpret_cast<LPARAM>(static_cast<LPCSTR>(first)));
    }
    SelectBin();
}

// Writes the logical number and the station of an address into their fields. "1:3 - X.17 - Y[4]"
// gives logical number "4" and station "1". A text without brackets or without a colon leaves the
// field concerned alone.
void CRocPointPanel::ApplyRocAddressText(const CString& text)
{
    if (Checked(IDC_MANUAL))
        SetText(IDC_LOGICAL, "0");
    else if (text.Find(']') >= 0)
    {
        // The last "]" and the nearest "[" before it are used, so that an earlier pair of brackets
        // in the text is not taken for the logical number.
        const int close = text.ReverseFind(']');
        const int open = text.Left(close).ReverseFind('[');
        // A "]" without "[" before it names no logical number: the field keeps its own.
        if (open >= 0)
        {
            m_logicalText = text.Mid(open + 1, close - open - 1);
            SetText(IDC_LOGICAL, m_logicalText);
        }
    }
    const int colon = text.Find(':');
    if (colon >= 0)
    {
        CString station = text.Left(colon);
        // The station may be written with an opening bracket in front, which does not belong in
        // the number field.
        station.Remove('[');
        SetText(IDC_STATION, station);
    }
}

void CRocPointPanel::ShowManualBitAddress(const CString& given, const CString& logical)
{
    CString text = given;
    CString parts[2];
    // Each round takes the number before the next dot and moves the text past it. With "3.17.5"
    // the parts become "3" and "17", and the "5" that is left over is read as the bit.
    for (CString& part : parts)
    {
        const int dot = text.Find('.');
        if (dot < 0)
            continue;
        const CString before = text.Left(dot);
        int value = 0;
        if (!ReadInteger(before, value))
            continue;
        part = before;
        if (value >= 0 && value <= 255)
            text = text.Mid(dot + 1);
    }
    int bit = 0;
    const bool hasBit = ReadInteger(text, bit) && bit >= 0 && bit <= 31;
    CString manual;
    // The logical number goes in the middle, so "3.17.5" with logical number 2 becomes "3,2,17",
    // the order ReadManualText expects.
    manual.Format("%s,%s,%s", static_cast<LPCSTR>(parts[0]), static_cast<LPCSTR>(logical),
                  static_cast<LPCSTR>(parts[1]));
    SetText(IDC_MANUAL_TEXT, manual);
    Check(IDC_BIT_ACCESS, hasBit);
    OnBitAccess();
    // Written after OnBitAccess, which would otherwise overwrite the number with "0".
    SetText(IDC_BIT_NUMBER, hasBit ? text : CString());
}

// Splits at the first dot: "3.17" with logical number 4 becomes "3,4,17". A part that does not
// read as an integer stays empty in the text, so the user sees what is missing.
void CRocPointPanel::ShowManualWordAddress(const CString& text, const CString& logical)
{
    CString type;
    CString parameter;
    const int dot = text.Find('.');
    if (dot >= 0)
    {
        int value = 0;
        if (ReadInteger(text.Left(dot), value))
            type = text.Left(dot);
        if (ReadInteger(text.Mid(dot + 1), value))
            parameter = text.Mid(dot + 1);
    }
    CString manual;
    manual.Format("%s,%s,%s", static_cast<LPCSTR>(type), static_cast<LPCSTR>(logical),
                  static_cast<LPCSTR>(parameter));
    SetText(IDC_MANUAL_TEXT, manual);
    Check(IDC_BIT_ACCESS, false);
    OnBitAccess();
    SetText(IDC_BIT_NUMBER, "");
}

// Shows the address the browser was opened with. An empty text changes nothing. The fields are set
// first, because the type selection reads the logical field again for the triple.
void CRocPointPanel::ShowAddressText(const CString& text)
{
    if (text.IsEmpty())
        return;
    ApplyRocAddressText(text);
    // The order matters: the second search goes through the tree that the first selection has
    // filled. If either fails, the manual fields take over.
    if (SelectTypeItemByAddress(text) && SelectParameterItemByAddress(text))
        return;
    // A point the trees do not offer is shown in the manual fields.
    const int colon = text.Find(':');
    CString rest = colon >= 0 ? text.Mid(colon + 1) : text;
    const int bracket = rest.Find('[');
    // What remains is only the dotted numbers: "1:3.17.5[2]:BIN" becomes "3.17.5".
    if (bracket >= 0)
        rest = rest.Left(bracket);
    Check(IDC_MANUAL, true);
    EnableManualEntry(true);
    const int usage = Request().m_Usage;
    const int firstDot = rest.Find('.');
    // Two dots mean a bit part, as in "3.17.5". This decides only for usage 0; usages 3, 4 and 5
    // take the bit form in any case.
    const bool bitPart = firstDot >= 0 && rest.Find('.', firstDot + 1) >= 0;
    if (AnyOf(usage, {3, 4, 5}) || (usage == 0 && bitPart))
        ShowManualBitAddress(rest, m_logicalText);
    else
        ShowManualWordAddress(rest, m_logicalText);
}

// ---- layouts -----------------------------------------------------------------------------------

void CRocPointPanel::ApplyLayout(int mode)
{
    if (mode == 0 || mode == 1)
    {
        ShowPlainFields(true);
        for (int id : {5217, 1041, 1128})
            Show(id, true);
        for (int id : {1044, 1129, 1045, 5295, 5216, 1141, 5141, IDC_BIT_NUMBER})
            Show(id, false);
        ShowRange(5321, 5329, false);
        ShowRange(5330, 5340, false);
        ShowRange(5368, 5370, false);
        ShowRange(5372, 5375, false);
        // Manual entry is switched off along with the controls, so a later return to the ROC
        // layout starts with the trees enabled.
        Check(IDC_MANUAL, false);
        EnableManualEntry(false);
    }
    else if (mode == 3)
    {
        ShowRange(5330, 5340, true);
        ShowRange(5368, 5370, true);
        ShowRange(5372, 5375, true);
        // The bit number lies outside the three ranges of control numbers and has to be named
        // separately, here and above.
        Show(IDC_BIT_NUMBER, true);
        ShowPlainFields(false);
        for (int id : {5141, 1141, 1044, 1129, 1045, 5295, 5216, 5217, 1041, 1128})
            Show(id, false);
    }
}

// ---- the select command's composition -----------------------------------------------------------

bool CRocPointPanel::ReadManualText(const CString& text, int numbers[3]) const
{
    int start = 0;
    for (int i = 0; i < 3; ++i)
    {
        const int comma = text.Find(',', start);
        // The first two pieces must be followed by a comma and the third must not, so both "3,4"
        // and "3,4,17,1" are refused.
        if ((i < 2) != (comma >= 0))
            return false;
        const CString piece = comma >= 0 ? text.Mid(start, comma - start) : text.Mid(start);
        if (!ReadInteger(piece, numbers[i]) || numbers[i] < 0 || numbers[i] > 255)
            return false;
        start = comma + 1;
    }
    return true;
}

// Packs type, logical number and parameter into the three upper bytes. The lowest bit marks a bit
// number from 16 to 31: type 3, index 2, parameter 17 and bit 20 give 0x03021101. Bits 0 to 15 and
// the mark 255 leave it at 0. Station and exact bit are not in the key and travel in their own
// fields.
uint32_t CRocPointPanel::PointKey(const RocTagRecord& point)
{
    uint32_t key = static_cast<uint32_t>(point.m_PointType) << 24 |
                   static_cast<uint32_t>(point.m_Index) << 16 | static_cast<uint32_t>(point.m_Logical) << 8;
    if (point.m_Bit >= 16 && point.m_Bit <= 31)
        key |= 1u;
    return key;
}

// Usages 3, 4 and 5 demand a bit, and so does usage 0 when the request's m_SpareValue is 1. Usages
// 1, 2 and 6 refuse one, and usage 0 otherwise takes either. The message is shown here, so the
// caller only has to stop.
bool CRocPointPanel::CheckBitByUsage(bool hasBit, const DeviceBrowserRequest& request) const
{
    const int usage = request.m_Usage;
    const bool needsBit = AnyOf(usage, {3, 4, 5}) || (usage == 0 && request.m_SpareValue == 1);
    if (needsBit && !hasBit)
    {
        AfxShowMessageBox(Dialog(), MessageText(TXT_MSG_BROWSER_BIT_REQUIRED), nullptr, MB_OK, 0);
        return false;
    }
    if (AnyOf(usage, {1, 2, 6}) && hasBit)
    {
        AfxShowMessageBox(Dialog(), MessageText(TXT_MSG_BROWSER_WORD_REQUIRED), nullptr, MB_OK, 0);
        return false;
    }
    return true;
}

// Finds the area by the data type's symbol, without regard to case, and writes its number into
// current. Without a match current keeps the number it came with.
int CRocPointPanel::AreaOfType(const DeviceBrowserRequest& request, const CString& type,
                               DeviceAddress& current) const
{
    for (int i = 0; i < request.m_Devices.GetSize(); ++i)
    {
        const auto* area = static_cast<const DeviceListEntry*>(request.m_Devices[i]);
        if (area != nullptr && area->m_Symbol.CompareNoCase(type) == 0)
        {
            current.m_DeviceNumber = area->m_DeviceNumber;
            return 1;
        }
    }
    return 0;
}

// Checks the input, builds the record, registers it and hands the result to the request, in that
// order. On false the request has not been changed and the browser can stay open for another try.
bool CRocPointPanel::Compose(DeviceBrowserRequest& request, DeviceAddress& current)
{
    uint8_t station = 0;
    if (!m_browser.ReadStationField(station))
        return false;
    // Composed on a copy: a refused pick leaves the chosen point as it was, so that a second try does
    // not append the logical number twice.
    RocTagRecord point = m_point;
    const int usage = request.m_Usage;
    if (!Checked(IDC_MANUAL))
    {
        if (point.m_UserDefined.CompareNoCase("N") == 0 && m_valueCheck == 1)
        {
            const CString field = Text(IDC_LOGICAL);
            int logical = 0;
            if (!ReadInteger(field, logical) || logical < 0 || logical > 255)
            {
                Refuse(TXT_MSG_ADDRESS_RANGE_0_255, MB_ICONERROR, IDC_LOGICAL);
                return false;
            }
            CString name;
            // The logical number becomes part of the name: "3 - X.17 - Y" with 4 turns into "3 -
            // X.17 - Y[4]". ApplyRocAddressText reads it back from these brackets.
            name.Format("%s[%d]", static_cast<LPCSTR>(point.m_Name), logical);
            point.m_Name = name;
            point.m_Index = static_cast<uint8_t>(logical);
        }
        else if (point.m_UserDefined.CompareNoCase("Y") == 0 && m_valueCheck == 1)
            point.m_Index = 0;
        const int bracket = point.m_ParameterText.Find('[');
        if (bracket >= 0)
            point.m_ParameterText = point.m_ParameterText.Left(bracket);
        if (AreaOfType(request, point.m_ParameterText, current))
            point.m_DeviceNumber = current.m_DeviceNumber;
        const bool tested = AnyOf(usage, {1, 2, 3, 4, 5, 6}) || (usage == 0 && request.m_SpareValue == 1);
        // Asked before the device manager is, so a pick with the wrong kind of access gets its own
        // message.
        if (!CheckBitByUsage(point.m_Bit != 255, request))
            return false;
        CString type = point.m_ParameterText;
        if (tested && SendToDeviceManager(WM_DM_CHECK_DEVICE_READABLE, current.m_DeviceNumber,
                                 reinterpret_cast<LPARAM>(&type)) != 1)
            return false;
    }
    else
    {
        int numbers[3] = {0, 0, 0};
        if (!ReadManualText(Text(IDC_MANUAL_TEXT), numbers))
        {
            Refuse(TXT_MSG_BROWSER_MANUAL_POINT_INVALID, 0, IDC_MANUAL_TEXT);
            return false;
        }
        // 255 stays when the box is not ticked and marks a point without a bit, as ParameterBit
        // does for tree points.
        int bit = 255;
        const bool bitTicked = Checked(IDC_BIT_ACCESS);
        if (bitTicked && (!ReadInteger(Text(IDC_BIT_NUMBER), bit) || bit < 0 || bit > 31))
        {
            Refuse(TXT_MSG_BROWSER_MANUAL_BIT_INVALID, 0, IDC_BIT_NUMBER);
            return false;
        }
        if (!CheckBitByUsage(bitTicked, request))
            return false;
        char format[64] = {};
        const int line =
            static_cast<int>(::SendDlgItemMessageA(Dialog(), IDC_DATA_FORMAT, CB_GETCURSEL, 0, 0));
        // CB_GETLBTEXT copies without knowing the buffer's size, so the length is asked first. It
        // does not count the closing zero, hence less than 64. With no line selected the data type
        // stays empty.
        if (line >= 0 && ::SendDlgItemMessageA(Dialog(), IDC_DATA_FORMAT, CB_GETLBTEXTLEN, line, 0) <
                             static_cast<LRESULT>(sizeof(format)))
            ::SendDlgItemMessageA(Dialog(), IDC_DATA_FORMAT, CB_GETLBTEXT, line,
                                  reinterpret_cast<LPARAM>(format));
        const CString dataType = format;
        point.m_Bit = static_cast<uint8_t>(bit);
        // Same division as for tree points: from "3,2,17" the 17 goes to m_Logical, the 2 to
        // m_Index and the 3 to m_PointType.
        point.m_Logical = static_cast<uint8_t>(numbers[2]);
        point.m_ParameterText = dataType;
        point.m_UserDefined = "N";
        point.m_Index = static_cast<uint8_t>(numbers[1]);
        point.m_PointType = static_cast<uint8_t>(numbers[0]);
        CString typeText;
        CString logicalText;
        CString parameterText;
        CString bitText;
        typeText.Format("%d", numbers[0]);
        logicalText.Format("%d", numbers[1]);
        parameterText.Format("%d", numbers[2]);
        if (bitTicked)
            bitText.Format("%d", bit);
        CString found;
        // If the document knows the point, its full tag is used as the name, so that the trees can
        // find it again when the address is shown later.
        if (FindRocParameterTag(typeText, parameterText, bitText, found, dataType) != 0)
        {
            point.m_Name.Format("%s[%s]", static_cast<LPCSTR>(found), static_cast<LPCSTR>(logicalText));
            const int dot = found.Find('.');
            if (dot > 0)
                point.m_PointText = found.Left(dot - 1);
        }
        else
        {
            // A point the document does not know is named by its numbers: "3,2,17" with bit 5 and
            // format BIN becomes "3.17.5[2]:BIN". ShowAddressText takes this form apart again.
            point.m_PointText = typeText;
            if (bitTicked)
                point.m_Name.Format("%s.%s.%d[%d]:%s", static_cast<LPCSTR>(typeText),
                                    static_cast<LPCSTR>(parameterText), bit, numbers[1],
                                    static_cast<LPCSTR>(dataType));
            else
                point.m_Name.Format("%s.%s[%d]:%s", static_cast<LPCSTR>(typeText),
                                    static_cast<LPCSTR>(parameterText), numbers[1],
                                    static_cast<LPCSTR>(dataType));
        }
        if (AreaOfType(request, dataType, current))
            point.m_DeviceNumber = current.m_DeviceNumber;
    }
    point.m_Host = station;
    // The key can be made only now, as both branches above have still been setting the parts it is
    // packed from.
    point.m_AddressNumber = static_cast<int32_t>(PointKey(point));
    // A point the device manager does not register has no key to hand back: the pick is refused and
    // the browser stays open, so the caller's old text is never taken for a pick.
    if (SendToDeviceManager(WM_DM_REGISTER_ROC_TAG, reinterpret_cast<WPARAM>(&point), 0) != 1)
    {
        AfxShowMessageBox(Dialog(), MessageText(TXT_MSG_BROWSER_ADDRESS_NOT_ACCEPTED), nullptr,
                          MB_OK | MB_ICONERROR, 0);
        return false;
    }
    // The station goes in front with a colon. Readers of the text split at the first colon, so the
    // one before a data type at the end does no harm.
    const CString text = m_browser.StationText() + ":" + point.m_Name;
    request.m_SpareTexts.Add(text);
    request.m_AddressText = text;
    current.m_AddressNumber = static_cast<uint32_t>(point.m_AddressNumber);
    current.m_AddressKind = DM_TEXT_ROC_TAG;
    current.m_StationNumber = point.m_Host;
    current.m_BitNumber = point.m_Bit;
    // current is completed first, then copied as a whole, so that the request's address has key,
    // kind, station and bit together.
    request.m_Address.CopyFrom(current);
    m_point = point;
    return true;
}

// ---- notifications -----------------------------------------------------------------------------

bool CRocPointPanel::OnNotify(const NMHDR& header, LRESULT& result)
{
    // Handled before the check for muted notifications, because items are also deleted while those
    // are muted and what belongs to an item must still be released.
    if ((header.idFrom == IDC_TYPE_TREE || header.idFrom == IDC_PARAMETER_TREE) && ReleaseDeletedItem(header))
    {
        result = 0;
        return true;
    }
    // While muted, a selection made by code does not set off the two handlers below.
    const bool changed = IsSelectionChange(header) && !Muted();
    if (changed && header.idFrom == IDC_TYPE_TREE)
    {
        OnPointTypeSelected();
        result = 0;
        return true;
    }
    if (changed && header.idFrom == IDC_PARAMETER_TREE)
    {
        OnParameterSelected();
        result = 0;
        return true;
    }
    if (header.code == UDN_DELTAPOS && header.idFrom == IDC_LOGICAL_SPIN)
    {
        // The handler takes a changeable structure because UDN_DELTAPOS lets the receiver alter
        // the step, while the notification arrives here as const.
        result = OnLogicalSpin(const_cast<NMUPDOWN&>(reinterpret_cast<const NMUPDOWN&>(header)));
        return true;
    }
    return false;
}

bool CRocPointPanel::OnCommand(int id, int code)
{
    // Each row ties a control and its notification code to a method; both must fit, so that a
    // focus change in the logical field, for example, calls nothing.
    static const CommandRow<CRocPointPanel> kCommands[] = {
        {IDC_LOGICAL, EN_CHANGE, &CRocPointPanel::OnLogicalChanged},
        {IDC_MANUAL, BN_CLICKED, &CRocPointPanel::OnManualEntry},
        {IDC_BIT_ACCESS, BN_CLICKED, &CRocPointPanel::OnBitAccess},
    };
    return RunCommandRow(*this, kCommands, id, code);
}
