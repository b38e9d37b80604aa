/*
 * Builds the native-tag project the controller tag tests run on and gives them their ways in and
 * out. SetUp writes host 1's tag file, points the project manager double at it and only then opens
 * the definitions. Texts go in through Resolve or RegisterTag, and UsedOf and ChildCount read back
 * from disk what became of the file.
 */
#include "ControllerTagTestFixture.h"

#include "Contracts/StringResources/StringResourceMessages.h"

// Each Used count equals the number of CrossReference children, for example 3 for the controller's
// Speed, so a change to one needs the other. Speed stands in both scopes with different types,
// DINT and INT, which lets a test tell from the area which scope was searched.
const char kHostOneTags[] =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
    "<TagInfo><StationNo>1</StationNo><ChangedFile>0</ChangedFile>"
    "<Scope id=\"Controller\">"
    "<Device Tag=\"Speed\" DataType=\"DINT\" Comment=\"Line speed\" Used=\"3\" Dim=\"\">"
    "<Key>1</Key><DeviceID>4</DeviceID><DeviceAddress>1</DeviceAddress><PortNo>1</PortNo><Bit>255</Bit>"
    "<CrossReference Screen=\"1\"/><CrossReference Screen=\"2\"/><CrossReference Screen=\"3\"/></Device>"
    "<Device Tag=\"Counts\" DataType=\"DINT[10]\" Comment=\"\" Used=\"0\" Dim=\"[10]\"/>"
    "<Device Tag=\"Flag\" DataType=\"BOOL\" Comment=\"\" Used=\"0\" Dim=\"\"/>"
    "<Device Tag=\"Name\" DataType=\"SINT(STRING)[4]\" Comment=\"\" Used=\"0\" Dim=\"\"/>"
    "<Device Tag=\"Label\" DataType=\"SINT(STRING)\" Comment=\"\" Used=\"0\" Dim=\"\"/>"
    "<Device Tag=\"Level\" DataType=\"REAL\" Comment=\"Tank\" Used=\"1\" Dim=\"\">"
    "<Key>9</Key><DeviceID>5</DeviceID><DeviceAddress>9</DeviceAddress><PortNo>1</PortNo><Bit>255</Bit>"
    "<CrossReference Screen=\"4\"/></Device>"
    "<Device Tag=\"Wide\" DataType=\"LINT\" Comment=\"\" Used=\"0\" Dim=\"\"/>"
    "<Device Tag=\"Big\" DataType=\"DINT[99999999999]\" Comment=\"\" Used=\"0\" Dim=\"\"/>"
    "</Scope>"
    "<Scope id=\"MainProgram\">"
    "<Device Tag=\"Speed\" DataType=\"INT\" Comment=\"Program speed\" Used=\"2\" Dim=\"\">"
    "<CrossReference Screen=\"5\"/><CrossReference Screen=\"6\"/></Device>"
    "</Scope></TagInfo>";

void ControllerTagTest::SetUp()
{
    DeviceManagerTest::SetUp();
    m_project.Write("Line.Host1.tag", kHostOneTags);
    m_projectManager->m_ProjectFolder = m_project.Path().c_str();
    m_projectManager->m_ProjectName = "Line";
    m_projectManager->m_ProtocolName = "Ethernet/IP(Logix Native Tag)";
    m_tagEditor = std::make_unique<SlotDouble>(m_process.Table(), SLOT_TAG_EDITOR);
    m_strings = std::make_unique<SlotDouble>(m_process.Table(), SLOT_STRING_RESOURCES);
    // Turns a message number into its digits, so 25094 becomes the text "25094" and a test can
    // recognise a message without its wording. Other messages return false and are left to the
    // double.
    m_strings->m_script = [](UINT message, WPARAM wParam, LPARAM lParam, LRESULT& answer)
    {
        if (message != WM_STR_GET_MESSAGE_TEXT)
            return false;
        reinterpret_cast<CString*>(lParam)->Format("%u", static_cast<unsigned>(wParam));
        answer = 1;
        return true;
    };
    ASSERT_EQ(Open("NativeTags.def"), 1);
}

LRESULT ControllerTagTest::Resolve(const char* text, AddressTextRequest& request, int32_t usage)
{
    request.m_TextKind = DM_TEXT_CONTROLLER_TAG;
    return Validate(text, request, usage);
}

// Here the kind is set in the address, whereas Resolve sets it in the request's text kind. The
// reading scope is entered and left around the one call, and a refusal gives 0 whatever the handle
// holds.
AddressHandle ControllerTagTest::RegisterTag(const char* text)
{
    AddressTextRequest request;
    request.m_AddressText = text;
    request.m_Address.m_AddressKind = DM_TEXT_CONTROLLER_TAG;
    AddressHandle handle = 0;
    Send(WM_DM_ENTER_SCOPE, DM_SCOPE_READING);
    const LRESULT answer =
        Send(WM_DM_PARSE_AND_REGISTER, reinterpret_cast<WPARAM>(&request), reinterpret_cast<LPARAM>(&handle));
    Send(WM_DM_LEAVE_SCOPE, DM_SCOPE_READING);
    return answer == 0 ? 0 : handle;
}

namespace
{
// XPath compares the names with case, so they must be spelled as in the file. They stand in single
// quotes and may not contain one themselves.
CString ElementPath(const char* scope, const char* tag)
{
    CString path;
    path.Format("//Scope[@id='%s']/Device[@Tag='%s']", scope, tag);
    return path;
}
} // namespace

// The file is opened anew on each call, so the result is what is on disk at that moment. The two
// bracketed texts keep a missing file and a missing element apart in a failed expectation.
std::string ControllerTagTest::UsedOf(const char* scope, const char* tag)
{
    CXml file;
    if (!file.Open(HostFile().c_str()))
        return "(no file)";
    CXmlNodePtr element = file.SelectSingleNode(ElementPath(scope, tag));
    return element->IsEmpty() ? "(no element)" : static_cast<LPCSTR>(element->GetAttribute("Used"));
}

// Answers -1 when the file cannot be opened; 0 covers both a missing element and one without such
// children. On the fresh file the controller's Speed has 3 CrossReference children.
long ControllerTagTest::ChildCount(const char* scope, const char* tag, const char* child)
{
    CXml file;
    if (!file.Open(HostFile().c_str()))
        return -1;
    CXmlNodesPtr children = file.SelectNodes(ElementPath(scope, tag) + "/" + child);
    return children->GetCount();
}
