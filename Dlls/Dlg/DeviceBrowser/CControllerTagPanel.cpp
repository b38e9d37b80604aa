/*
 * Shows a controller's tags as a tree and turns the chosen one into a device address.
 * LoadTagDocument fetches the tag document for the typed station; the scope box, or every scope at
 * once where the series does not group, decides which part fills the tree. Selecting an item
 * copies its attributes into m_tag and sets up the index and member-bit fields. Compose later
 * reads those fields, builds the full name and writes the request. The walk over the document is
 * steered by m_walkMode, so each caller sets the mode before it calls WalkScopes.
 */
#include "DeviceBrowser/CControllerTagPanel.h"

#include <cstdlib>

#include "DeviceBrowser/CDeviceBrowserDlg.h"
#include "Contracts/DeviceManager/DeviceBrowserRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogLibraryState.h"
#include "Records/Devices/DeviceListEntry.h"
#include "SlotTable.h"
#include "TagDimensions.h"
#include "XmlNodeDescription.h"
#include "Frame/SeriesRequests.h"

namespace
{
constexpr int IDC_SCOPE_CAPTION = 1044;
constexpr int IDC_SCOPE_BOX = 1129;
constexpr int IDC_TAG_TREE = 5295;
constexpr int IDC_TAG_TEXT = 5217;
constexpr int IDC_COMMENT = 1128;
constexpr int IDC_STATION = 5109;
constexpr int IDC_MEMBER_BIT_CAPTION = 5388;
constexpr int IDC_MEMBER_BIT = 5387;
constexpr int IDC_MEMBER_BIT_SPIN = 5386;

// The tag panel's controls, as the layouts switch them.
constexpr int kLogixControls[] = {1044, 1129, 1045, 5295, 5216};

int SpinUpper(HWND dialog, int spin)
{
    int low = 0;
    int high = 0;
    ::SendDlgItemMessageA(dialog, spin, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&low),
                          reinterpret_cast<LPARAM>(&high));
    return high;
}
} // namespace

CControllerTagPanel::CControllerTagPanel(CDeviceBrowserDlg& browser) : DeviceBrowserTagPanel(browser) {}

CControllerTagPanel::~CControllerTagPanel() = default;

void CControllerTagPanel::Start()
{
    ::SendDlgItemMessageA(Dialog(), IDC_MEMBER_BIT, EM_LIMITTEXT, 2, 0);
    ApplyLayout(m_browser.DisplayMode());
    if (m_browser.DisplayMode() == DM_TEXT_CONTROLLER_TAG)
        LoadTagDocument(CString());
}

void CControllerTagPanel::Reload()
{
    LoadTagDocument(m_scopeName);
}

// ---- the document and the scope box ------------------------------------------------------------

void CControllerTagPanel::LoadTagDocument(const CString& scope)
{
    const int32_t device = std::atoi(Text(IDC_STATION));
    CTagRefArray holder;
    SendToDeviceManager(WM_DM_GET_HOST_TAG_DOCUMENT, reinterpret_cast<WPARAM>(&device),
               reinterpret_cast<LPARAM>(&holder));
    TakeDocument(holder);
    m_current = XmlComRef<IXMLDOMNode>(Document());
    if (!GroupsByScope())
    {
        FillEveryScope();
        return;
    }
    OnScopeDropDown();
    const HWND box = Item(IDC_SCOPE_BOX);
    int line = 0;
    for (size_t i = 0; i < m_scopes.size(); ++i)
        if (m_scopes[i].CompareNoCase(scope) == 0)
        {
            line = static_cast<int>(i);
            break;
        }
    ::SendMessageA(box, CB_SETCURSEL, m_scopes.empty() ? static_cast<WPARAM>(-1) : line, 0);
    // Setting the selection by message sends no CBN_SELCHANGE, so the change is handled by hand.
    OnScopeChanged();
}

bool CControllerTagPanel::GroupsByScope()
{
    return DialogLibraryState::Series().browserTagScopes;
}

void CControllerTagPanel::FillEveryScope()
{
    ClearLogixTree(nullptr);
    m_scopeName.Empty();
    m_tag.m_Scope.Empty();
    m_scopeNodes.clear();
    if (Document() == nullptr)
        return;
    m_walkMode = 3;
    WalkScopes(Document());
    for (const XmlComRef<IXMLDOMNode>& scope : m_scopeNodes)
        FillChildren(scope.Get(), IDC_TAG_TREE);
    m_scopeNodes.clear();
}

// Refills both m_scopes and the box from the document, and empties the tree, which stays empty
// until a scope is chosen. LoadTagDocument relies on this as well to build the list.
void CControllerTagPanel::OnScopeDropDown()
{
    if (Document() == nullptr)
        return;
    ClearLogixTree(nullptr);
    VARIANT_BOOL children = VARIANT_FALSE;
    if (FAILED(Document()->hasChildNodes(&children)) || children != VARIANT_TRUE)
        return;
    m_walkMode = 1;
    ::SendDlgItemMessageA(Dialog(), IDC_SCOPE_BOX, CB_RESETCONTENT, 0, 0);
    m_scopes.clear();
    WalkScopes(Document());
    for (const CString& scope : m_scopes)
        ::SendDlgItemMessageA(Dialog(), IDC_SCOPE_BOX, CB_ADDSTRING, 0,
                              reinterpret_cast<LPARAM>(static_cast<LPCSTR>(scope)));
}

void CControllerTagPanel::WalkScopes(IXMLDOMNode* node)
{
    if (node != nullptr)
        RunScan([&] { return WalkNode(node); });
}

// Visits the node and, through ForEachChild, what lies below it. For a Scope element mode 1 adds
// its id to m_scopes, mode 2 makes it m_current when its id equals m_scopeName without regard to
// case, and mode 3 keeps the node itself. Only mode 3 stops at the scope; the others go on into
// its children.
HRESULT CControllerTagPanel::WalkNode(IXMLDOMNode* node)
{
    int image = 0;
    int selected = 0;
    if (NameIs(GetNodeDisplayText(node, image, selected), "Scope"))
    {
        if (m_walkMode == 3)
        {
            m_scopeNodes.emplace_back(node);
            return S_OK; // a scope holds no further scopes
        }
        AttributeList attributes;
        const HRESULT read = ReadAttributes(node, attributes);
        if (FAILED(read))
            return read;
        for (const auto& attribute : attributes)
        {
            if (!NameIs(attribute.first, "id"))
                continue;
            if (m_walkMode == 1)
                m_scopes.push_back(attribute.second);
            else if (m_walkMode == 2 && attribute.second.CompareNoCase(m_scopeName) == 0)
            {
                // The break leaves only the attribute loop. The walk goes on, so of two scopes
                // with the same id the last one visited is kept.
                m_current = XmlComRef<IXMLDOMNode>(node);
                break;
            }
        }
    }
    return ForEachChild(node, [this](IXMLDOMNode* child) { return WalkNode(child); });
}

void CControllerTagPanel::OnScopeChanged()
{
    m_walkMode = 2;
    const HWND box = Item(IDC_SCOPE_BOX);
    const int line = static_cast<int>(::SendMessageA(box, CB_GETCURSEL, 0, 0));
    if (line < 0)
        return;
    char buffer[512] = {};
    // The length excludes the ending zero, so names up to 511 characters fit. A longer one is not
    // read and leaves the scope name empty.
    if (::SendMessageA(box, CB_GETLBTEXTLEN, line, 0) < static_cast<LRESULT>(sizeof(buffer)))
        ::SendMessageA(box, CB_GETLBTEXT, line, reinterpret_cast<LPARAM>(buffer));
    m_scopeName = buffer;
    m_tag.m_Scope = m_scopeName;
    // The search starts with the whole document as the current node; if no scope carries the name,
    // the whole document goes into the tree.
    m_current = XmlComRef<IXMLDOMNode>(Document());
    WalkScopes(m_current.Get());
    // A change from the keyboard comes without a drop-down: the tree never shows two scopes at once.
    ClearLogixTree(nullptr);
    FillXMLTree(m_current.Get(), IDC_TAG_TREE, nullptr, true);
}

void CControllerTagPanel::ClearLogixTree(HTREEITEM item)
{
    // Deleting items can move the tree's selection and so raise selection notices. That is why
    // m_suppress is lowered only after the deletion, and only when the whole tree goes.
    DeleteItems(IDC_TAG_TREE, item);
    m_selectedItem = nullptr;
    if (item == nullptr)
        m_suppress = 0;
}

void CControllerTagPanel::OnSystemClose()
{
    // Set before the deletion so that OnTagSelected ignores the notices it causes; ClearLogixTree
    // sets it back to 0 at the end.
    m_suppress = 1;
    ClearLogixTree(nullptr);
}

// ---- the chosen tag ----------------------------------------------------------------------------

void CControllerTagPanel::OnTagSelected()
{
    if (m_suppress != 0 || Muted())
        return;
    const HWND tree = Item(IDC_TAG_TREE);
    m_selectedItem = tree != nullptr ? TreeView_GetSelection(tree) : nullptr;
    m_current = XmlComRef<IXMLDOMNode>(ItemNode(IDC_TAG_TREE, m_selectedItem));
    if (m_current.IsNull() || m_selectedItem == nullptr)
        return;
    ShowTagDetails(m_current.Get());
    m_tag.m_Scope = m_scopeName;
    SetText(IDC_TAG_TEXT, m_tag.m_DataType);
    SetText(IDC_COMMENT, m_tag.m_Comment);
    SendToDeviceManager(WM_DM_SET_TAG_RECORD, reinterpret_cast<WPARAM>(&m_tag), 0);
}

void CControllerTagPanel::ShowTagDetails(IXMLDOMNode* node)
{
    if (NodeType(node) != XML_NODE_ELEMENT)
        return;
    AttributeList attributes;
    if (FAILED(ReadAttributes(node, attributes)) || attributes.empty())
        return;
    // A field that takes no member bit is never left one offered for an earlier pick's field: a word
    // field would otherwise receive "name.bit" as a BOOL.
    if (!AnyOf(Request().m_Usage, {0, 3, 4, 5}))
        for (int id : {IDC_MEMBER_BIT_CAPTION, IDC_MEMBER_BIT, IDC_MEMBER_BIT_SPIN})
            Show(id, false);
    // The branch for dim uses this mark and the data type as read so far, so both attributes need
    // to come before it in the element. Without the mark a tag counts as not user-defined.
    CString userDefined = "N";
    for (const auto& attribute : attributes)
    {
        const CString& name = attribute.first;
        const CString& value = attribute.second;
        if (NameIs(name, "tag"))
            m_tag.m_Name = value;
        else if (NameIs(name, "datatype"))
        {
            m_tag.m_DataType = value;
            // For "DINT[10]" the bare type "DINT" goes to m_typeText for the member-bit rule,
            // while m_tag keeps the brackets, by which Compose later recognises an array.
            const int bracket = value.Find('[');
            m_typeText = bracket >= 0 ? value.Left(bracket) : value;
        }
        else if (NameIs(name, "IsUserDefined"))
        {
            userDefined = value;
            m_tag.m_UsedMark = value;
        }
        else if (NameIs(name, "dim"))
        {
            m_sizes[0] = m_sizes[1] = m_sizes[2] = 0;
            m_dimensions = 0;
            if (userDefined.CompareNoCase("N") == 0)
            {
                if (value.Find('[') >= 0 && m_tag.m_DataType.Find('[') >= 0)
                    m_dimensions = ParseArrayDimensions(value, m_sizes);
                ShowIndexGroups();
            }
            else if (userDefined.CompareNoCase("Y") == 0)
            {
                // The index fields stay hidden for a user-defined tag, but its sizes are still
                // read because Compose hands them on as the tag's dimensions.
                if (value.Find('[') >= 0)
                    m_dimensions = ParseArrayDimensions(value, m_sizes);
                for (const auto& group : kIndexControls)
                    for (int id : group)
                        Show(id, false);
            }
        }
        else if (NameIs(name, "comment"))
            m_tag.m_Comment = value;
        else if (AnyOf(Request().m_Usage, {0, 3, 4, 5}))
            ApplyMemberBitRule();
    }
    XmlComRef<IXMLDOMNode> parent;
    if (FAILED(node->get_parentNode(parent.Out())) || parent.IsNull())
        return;
    AttributeList parentAttributes;
    if (FAILED(ReadAttributes(parent.Get(), parentAttributes)))
        return;
    // A member gets the name of the tag above it, a tag directly below a scope the id of that
    // scope. The first of the two attributes found is taken.
    for (const auto& attribute : parentAttributes)
        if (NameIs(attribute.first, "tag") || NameIs(attribute.first, "id"))
        {
            m_tag.m_Parent = attribute.second;
            break;
        }
}

// An array of more dimensions than the series takes indexes for shows no index group.
bool CControllerTagPanel::TakesIndexes() const
{
    // Shared by the layout and by Compose, so that only a tag whose index fields are shown gets
    // indices in its name.
    return m_dimensions >= 1 && m_dimensions <= DialogLibraryState::Series().browserTagIndexGroups;
}

void CControllerTagPanel::ShowIndexGroups()
{
    for (int group = 0; group < 3; ++group)
    {
        const bool shown = TakesIndexes() && group < m_dimensions;
        for (int id : kIndexControls[group])
            Show(id, shown);
        if (!shown || m_sizes[group] <= 0)
            continue;
        // The field starts at the last element: a size of 10 gives the range 0 to 9 and the value
        // 9.
        const int last = m_sizes[group] - 1;
        CString text;
        text.Format("%d", last);
        SetText(kIndexControls[group][1], text);
        ::SendDlgItemMessageA(Dialog(), kIndexControls[group][2], UDM_SETRANGE32, 0, last);
        ::SendDlgItemMessageA(Dialog(), kIndexControls[group][2], UDM_SETPOS32, 0, last);
    }
}

// ShowTagDetails calls this for attributes it has no branch for, possibly several times for one
// tag. It depends on m_typeText, so the data type must have been read by then. Only the listed
// types have bits to choose; for any other the three controls are hidden.
void CControllerTagPanel::ApplyMemberBitRule()
{
    int upper = -1;
    if (m_typeText == "INT" || m_typeText == "SINT(STRING)")
        upper = 15;
    else if (m_typeText == "DINT")
        upper = 31;
    else if (m_typeText == "SINT")
        upper = 7;
    for (int id : {IDC_MEMBER_BIT_CAPTION, IDC_MEMBER_BIT, IDC_MEMBER_BIT_SPIN})
        Show(id, upper >= 0);
    if (upper < 0)
        return;
    const DeviceBrowserRequest& request = Request();
    // The bit is optional only for usage 0 with spare value 0, so the field starts empty there;
    // CheckMemberBit accepts a missing number in the same case. Otherwise bit 0 is preset.
    SetText(IDC_MEMBER_BIT, request.m_Usage == 0 && request.m_SpareValue == 0 ? CString() : CString("0"));
    ::SendDlgItemMessageA(Dialog(), IDC_MEMBER_BIT_SPIN, UDM_SETRANGE32, 0, upper);
    ::SendDlgItemMessageA(Dialog(), IDC_MEMBER_BIT_SPIN, UDM_SETPOS32, 0, 0);
    m_memberBitLimit = upper;
}

// ---- spins and checks --------------------------------------------------------------------------

LRESULT CControllerTagPanel::OnIndexSpin(int group, NMUPDOWN& change)
{
    if (group < 0 || group > 2)
        return 0;
    int value = 0;
    return StepNumberField(change, kIndexControls[group][1], kIndexControls[group][2],
                           m_sizes[group] > 0 ? m_sizes[group] - 1 : -1, value);
}

LRESULT CControllerTagPanel::OnMemberBitSpin(NMUPDOWN& change)
{
    int value = 0;
    return StepNumberField(change, IDC_MEMBER_BIT, IDC_MEMBER_BIT_SPIN, m_memberBitLimit, value);
}

// Gives 1 for a usable bit and 0 for a refused one. A disabled field, or a number while the
// address class is not the tag one, gives 0 without a message. Otherwise the number must lie
// within the range ApplyMemberBitRule set in the spin, so for DINT 31 passes and 32 brings the
// message.
int CControllerTagPanel::CheckMemberBit()
{
    const CString text = Text(IDC_MEMBER_BIT);
    const bool enabled = Item(IDC_MEMBER_BIT) != nullptr && ::IsWindowEnabled(Item(IDC_MEMBER_BIT));
    const DeviceBrowserRequest& request = Request();
    int value = 0;
    if (!ReadInteger(text, value))
    {
        if (!enabled)
            return 0;
        if (request.m_Usage == 0 && request.m_SpareValue == 0)
            return 1;
    }
    else
    {
        if (AddressClass() != DM_TEXT_CONTROLLER_TAG || !enabled)
            return 0;
        if (value >= 0 && value <= SpinUpper(Dialog(), IDC_MEMBER_BIT_SPIN))
            return 1;
    }
    Refuse(TXT_MSG_BROWSER_MEMBER_BIT_INVALID, MB_ICONERROR, IDC_MEMBER_BIT);
    return 0;
}

int CControllerTagPanel::CheckTagIndexRanges()
{
    // For a size of 10 the values 0 to 9 pass. The check ends at the first bad field, so one
    // message appears at a time; without dimensions it succeeds.
    for (int group = 0; group < m_dimensions && group < 3; ++group)
    {
        // The tag's own size bounds the index: a dimension that is no number (size 0) takes none.
        const int field = kIndexControls[group][1];
        int value = 0;
        const bool number = ReadInteger(Text(field), value);
        if (number && value >= 0 && value < m_sizes[group])
            continue;
        Refuse(TXT_MSG_BROWSER_INDEX_OUT_OF_RANGE, MB_ICONERROR, field);
        return 0;
    }
    return 1;
}

// ---- layouts -----------------------------------------------------------------------------------

void CControllerTagPanel::ApplyLayout(int mode)
{
    if (mode == 0 || mode == 1)
    {
        ShowPlainFields(true);
        for (int id : kLogixControls)
            Show(id, false);
        for (int id : {1141, 5141})
            Show(id, false);
        ShowRange(5321, 5329, false);
        ShowRange(5330, 5338, false);
        ShowRange(5386, 5388, false);
    }
    else if (mode == 2)
    {
        for (int id : kLogixControls)
            Show(id, true);
        // The scope caption and box are among the controls just shown, so they have to be hidden
        // after that loop.
        if (!GroupsByScope())
            for (int id : {IDC_SCOPE_CAPTION, IDC_SCOPE_BOX})
                Show(id, false);
        ShowPlainFields(false);
        for (int id : {5141, 1141, 1128, 1041})
            Show(id, false);
        ShowRange(5330, 5340, false);
    }
}

// ---- the select command's composition -----------------------------------------------------------

bool CControllerTagPanel::Compose(DeviceBrowserRequest& request, DeviceAddress& current)
{
    uint8_t station = 0;
    if (!m_browser.ReadStationField(station))
        return false;
    const bool memberBitShown = Visible(IDC_MEMBER_BIT);
    if (memberBitShown && CheckMemberBit() == 0)
        return false;
    // The composition works on a copy: a pick refused half-way must not leave the chosen tag's name
    // with indices appended, or the next try would append them again.
    TagEntry tag = m_tag;
    CString composed;
    // A mark that is neither N nor Y skips both branches below, and the tag goes on with its name
    // as it stands and no member bit.
    const bool plain = tag.m_UsedMark.CompareNoCase("N") == 0;
    const bool structure = tag.m_UsedMark.CompareNoCase("Y") == 0;
    if (plain && TakesIndexes() && m_dimensions <= 3)
    {
        // Fields that hold no number read as 0 here, but CheckTagIndexRanges refuses them before
        // the tag is touched. Indices 3 and 7 of Tank give "Tank[3,7]".
        int index[3] = {0, 0, 0};
        for (int group = 0; group < m_dimensions; ++group)
            index[group] = std::atoi(Text(kIndexControls[group][1]));
        CString text;
        if (m_dimensions == 1)
            text.Format("%s[%d]", static_cast<LPCSTR>(tag.m_Name), index[0]);
        else if (m_dimensions == 2)
            text.Format("%s[%d,%d]", static_cast<LPCSTR>(tag.m_Name), index[0], index[1]);
        else
            text.Format("%s[%d,%d,%d]", static_cast<LPCSTR>(tag.m_Name), index[0], index[1], index[2]);
        if (CheckTagIndexRanges() == 0)
            return false;
        tag.m_Name = text;
        tag.m_Dim1 = index[0];
        tag.m_Dim2 = m_dimensions >= 2 ? index[1] : tag.m_Dim2;
        tag.m_Dim3 = m_dimensions >= 3 ? index[2] : tag.m_Dim3;
        composed = text;
    }
    else if (structure)
    {
        int32_t* dims[3] = {&tag.m_Dim1, &tag.m_Dim2, &tag.m_Dim3};
        for (int group = 0; group < m_dimensions && group < 3; ++group)
            *dims[group] = m_sizes[group];
    }
    if (plain || structure)
    {
        if (memberBitShown && CheckMemberBit() == 0)
            return false;
        if (composed.IsEmpty())
            composed = tag.m_Name;
        const CString bit = Text(IDC_MEMBER_BIT);
        if (memberBitShown && !bit.IsEmpty())
        {
            // With bit 5, "Tank[3]" of type INT becomes "Tank[3].5" of type BOOL, and the word
            // type keeps INT.
            tag.m_Name = composed + "." + bit;
            tag.m_BitNumber = std::atoi(bit);
            tag.m_WordType = m_typeText;
            tag.m_DataType = "BOOL";
        }
    }
    const int bracket = tag.m_DataType.Find('[');
    if (bracket >= 0)
    {
        // Reached only when no bit replaced the type by BOOL. A plain "Tank[3]" of type "DINT[10]"
        // gets the parent Tank and the type DINT; for others the parent is what precedes the last
        // dot, so "Line.Speed" gives Line.
        const int cut = plain ? tag.m_Name.Find('[') : tag.m_Name.ReverseFind('.');
        if (cut >= 0)
            tag.m_Parent = tag.m_Name.Left(cut);
        tag.m_DataType = tag.m_DataType.Left(bracket);
    }
    // The data type is looked up as an area symbol, which is why its brackets had to go first.
    // Without a match the device number the caller passed in stays.
    for (int i = 0; i < request.m_Devices.GetSize(); ++i)
    {
        const auto* area = static_cast<const DeviceListEntry*>(request.m_Devices[i]);
        if (area != nullptr && area->m_Symbol.CompareNoCase(tag.m_DataType) == 0)
        {
            current.m_DeviceNumber = area->m_DeviceNumber;
            break;
        }
    }
    tag.m_DeviceNumber = current.m_DeviceNumber;
    SendToDeviceManager(WM_DM_SET_TAG_RECORD, reinterpret_cast<WPARAM>(&tag), 0);
    CString wanted;
    const int usage = request.m_Usage;
    if (AnyOf(usage, {3, 4, 5}) || (usage == 0 && request.m_SpareValue == 1))
        wanted = "BOOL";
    else if (AnyOf(usage, {2, 6}))
        wanted = "INT";
    if (!wanted.IsEmpty() && SendToDeviceManager(WM_DM_CHECK_TAG_DEVICE_USE,
                                        current.m_DeviceNumber, reinterpret_cast<LPARAM>(&wanted)) == 0)
        return false;
    // Nothing below can refuse any more: the request and m_tag are written only for a pick that
    // passed the checks above.
    current.m_AddressNumber = static_cast<uint32_t>(tag.m_Key);
    current.m_AddressKind = DM_TEXT_CONTROLLER_TAG;
    current.m_StationNumber = station;
    // With station text 1, Tank in the Controller scope gives "1:Tank", and in a scope named Main
    // "1:Program:Main.Tank". Where the series does not group by scope the short form is used.
    CString text = m_browser.StationText() + ":";
    if (!GroupsByScope() || tag.m_Scope.CompareNoCase("Controller") == 0)
        text += tag.m_Name;
    else
        text += "Program:" + tag.m_Scope + "." + tag.m_Name;
    request.m_AddressText = text;
    request.m_Address.CopyFrom(current);
    request.m_ChosenComment = Text(IDC_COMMENT);
    request.m_SpareTexts.Add(text);
    m_tag = tag;
    return true;
}

// ---- notifications -----------------------------------------------------------------------------

bool CControllerTagPanel::OnNotify(const NMHDR& header, LRESULT& result)
{
    if (header.idFrom == IDC_TAG_TREE && ReleaseDeletedItem(header))
    {
        result = 0;
        return true;
    }
    if (header.idFrom == IDC_TAG_TREE && IsSelectionChange(header))
    {
        OnTagSelected();
        result = 0;
        return true;
    }
    if (header.code != UDN_DELTAPOS)
        return false;
    // Only UDN_DELTAPOS gets here, whose header is the first member of an NMUPDOWN, so the cast
    // holds. A nonzero result stops the spin from stepping by itself.
    auto& change = const_cast<NMUPDOWN&>(reinterpret_cast<const NMUPDOWN&>(header));
    if (header.idFrom == IDC_MEMBER_BIT_SPIN)
    {
        result = OnMemberBitSpin(change);
        return true;
    }
    for (int group = 0; group < 3; ++group)
        if (static_cast<int>(header.idFrom) == kIndexControls[group][2])
        {
            result = OnIndexSpin(group, change);
            return true;
        }
    return false;
}

bool CControllerTagPanel::OnCommand(int id, int code)
{
    static const CommandRow<CControllerTagPanel> kCommands[] = {
        {IDC_SCOPE_BOX, CBN_DROPDOWN, &CControllerTagPanel::OnScopeDropDown},
        {IDC_SCOPE_BOX, CBN_SELCHANGE, &CControllerTagPanel::OnScopeChanged},
        {IDC_MEMBER_BIT, EN_CHANGE, &CControllerTagPanel::LimitMemberBitField},
    };
    if (RunCommandRow(*this, kCommands, id, code))
        return true;
    if (id == IDC_STATION && code == EN_CHANGE)
    {
        // Each station typed in the Logix view loads that device's tags, but not while the select
        // command hands the browser its fresh request, nor where the series takes the text on confirm.
        if (DialogLibraryState::Series().browserLooksUpWhileTyped &&
            AddressClass() == DM_TEXT_CONTROLLER_TAG && Item(IDC_STATION) != nullptr &&
            ::IsWindowEnabled(Item(IDC_STATION)) && m_browser.ReloadSuppressed() == 0)
            LoadTagDocument(m_scopeName);
        // False even after a reload, so the caller still sees the station change as unhandled.
        return false;
    }
    return false;
}

// Two characters are enough for the highest bit number, 31.
void CControllerTagPanel::LimitMemberBitField()
{
    ::SendDlgItemMessageA(Dialog(), IDC_MEMBER_BIT, EM_LIMITTEXT, 2, 0);
}
