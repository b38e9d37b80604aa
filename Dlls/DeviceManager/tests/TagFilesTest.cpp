// The tag files through slot 12 with the real serializer in slot 5: the host files made on demand and
// loaded per host (1194, 1196), the reload and rename on the tag editor's reports (1206, 1207), the ROC
// host documents (1162, 1164) and the ROC default document (1063, 1163). The test plays the tag editor
// where a file changes outside the two libraries.
#include "DeviceManagerFixture.h"

#include <fstream>
#include <iterator>
#include <string>

#include "CXml.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/DeviceManager/HostTagLists.h"
#include "Contracts/DeviceManager/ReferenceUse.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/TriggerConditions/TriggerConditionMessages.h"
#include "InstallationFolder.h"
#include "MessageBoxAnswerer.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/Tags/CTagRefArray.h"
#include "TempFolder.h"

namespace
{
// The real serializer works on a temporary project named "Line", with the project manager double
// supplying folder and name. The tests judge a load by three things: the XML document handed out,
// the tag list of the host and the number of message boxes.
class TagFilesTest : public DeviceManagerTest
{
protected:
    void SetUp() override
    {
        DeviceManagerTest::SetUp();
        m_projectManager->m_script = [this](UINT message, WPARAM, LPARAM lParam, LRESULT& answer)
        {
            if (message == WM_PM_GET_PROJECT_FOLDER || message == WM_PM_GET_PROJECT_NAME)
            {
                *reinterpret_cast<CString*>(lParam) =
                    message == WM_PM_GET_PROJECT_FOLDER ? m_folder.Path().c_str() : "Line";
                answer = 1;
                return true;
            }
            return false; // the double fills the rest, the settings among it
        };
        // The same folder and name are set in the double's own fields, because messages the script
        // passes on, such as the one for the settings, are filled by the double.
        m_projectManager->m_ProjectFolder = m_folder.Path().c_str();
        m_projectManager->m_ProjectName = "Line";
        m_triggers = std::make_unique<SlotDouble>(m_process.Table(), SLOT_TRIGGER_CONDITIONS);
        // From here on the messages to the serializer's slot reach the real library, so the tests
        // can have it write files directly.
        m_serializer = AfxLoadLibrary(InstalledFile("Seva\\SevaSerialization.dll").c_str());
        ASSERT_NE(m_serializer, nullptr);
    }
    void TearDown() override
    {
        // TearDown() also runs after a failed SetUp(), hence the null check. The library is freed
        // while the base fixture, with its slot table, is still up.
        if (m_serializer != nullptr)
            AfxFreeLibrary(m_serializer);
        DeviceManagerTest::TearDown();
    }

    // The host number is written without padding: host 3 gives Line.Host3.tag.
    std::string HostFile(int host) const
    {
        return m_folder.File("Line.Host" + std::to_string(host) + ".tag");
    }
    // The base is the project path without an extension, from which the names of the host files
    // are made. The kind is passed as a pointer, so the variable has to live until Send() returns.
    void OpenTagFiles(int32_t kind = 2)
    {
        CString base = m_folder.File("Line").c_str();
        Send(WM_DM_OPEN_TAG_FILE, reinterpret_cast<WPARAM>(&kind), reinterpret_cast<LPARAM>(&base));
    }
    // A ROC project with the installed default tags and the host files the serializer makes.
    void OpenRocProject()
    {
        // An ASSERT in this helper leaves just the helper, so its callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop there too.
        m_projectManager->m_ProtocolName = "ROC Protocol";
        m_projectManager->m_AnswersStations = true;
        CString definition = InstalledFile("CONFIGURATIONDATA\\Devices\\Roc.def").c_str();
        ASSERT_EQ(SendWith(WM_DM_OPEN, 0, definition), 1);
        CString folder = InstalledFile("Seva\\Series\\").c_str();
        ASSERT_EQ(Send(WM_DM_LOAD_ROC_TAGS, reinterpret_cast<WPARAM>(&folder)), 1);
        CString base = m_folder.File("Line").c_str();
        // Writes the host files, which the tests change before they call OpenTagFiles().
        SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_WRITE_NATIVE_TAG_XML, reinterpret_cast<WPARAM>(&base), 0);
    }
    XmlComRef<IXMLDOMNode> HostDocument(int32_t host, UINT message = WM_DM_GET_HOST_TAG_DOCUMENT)
    {
        CTagRefArray holder;
        // The two messages take the host differently: the host tag document expects a pointer to
        // the number, the ROC document the number itself.
        if (message == WM_DM_GET_HOST_TAG_DOCUMENT)
            Send(message, reinterpret_cast<WPARAM>(&host), reinterpret_cast<LPARAM>(&holder));
        else
            Send(message, static_cast<WPARAM>(host), reinterpret_cast<LPARAM>(&holder));
        // A host without a document leaves the holder's node null, and the result then answers
        // IsNull().
        return XmlComRef<IXMLDOMNode>(holder.GetNode());
    }
    // A missing document, a missing node and a failed read all give an empty string, so an empty
    // result does not tell which of them it was.
    static std::string TextOf(IXMLDOMNode* document, const char* path)
    {
        XmlComRef<IXMLDOMNode> node;
        XmlBstr text;
        // A query without a match returns S_FALSE, which FAILED() does not catch; the separate
        // null check covers that case.
        if (document == nullptr || FAILED(document->selectSingleNode(XmlBstr(path), node.Out())) ||
            node.IsNull() || FAILED(node->get_text(text.Out())))
            return std::string();
        return static_cast<LPCSTR>(text.ToText());
    }
    // -1 means that there was no document or that the query failed, while 0 is a query that worked
    // and found nothing.
    static long CountOf(IXMLDOMNode* document, const char* path)
    {
        XmlComRef<IXMLDOMNodeList> nodes;
        long count = -1;
        if (document != nullptr && SUCCEEDED(document->selectNodes(XmlBstr(path), nodes.Out())) &&
            !nodes.IsNull())
            nodes->get_length(&count);
        return count;
    }
    // Binary mode keeps line ends as they are, so two texts can be compared byte for byte. A file
    // that cannot be opened gives an empty string.
    static std::string FileText(const std::string& path)
    {
        std::ifstream file(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    // The tag editor's change of a file: one more element in the root.
    static void AppendToFile(const std::string& path, const char* element, const char* tag,
                             const char* dataType, bool typeFirst = false)
    {
        CXml document;
        ASSERT_TRUE(document.Open(path.c_str())) << path;
        CXmlNodePtr child = document.GetRoot()->NewChild(element);
        // The order of the attributes is part of the test data: DataType goes either before or
        // after Tag, and the ROC lookup treats the two differently.
        if (typeFirst)
            child->SetAttribute("DataType", dataType);
        child->SetAttribute("Tag", tag);
        if (!typeFirst)
            child->SetAttribute("DataType", dataType);
        child->SetAttribute("IsUserDefined", "N");
        ASSERT_TRUE(document.Save());
    }
    // The host goes out as a pointer in wParam. Device and scope are the same for every tag made
    // here; tests tell their tags apart by name, parent and key.
    LRESULT AddTag(int32_t host, const char* name, int32_t key, const char* parent = "")
    {
        TagEntry entry;
        entry.m_Name = name;
        entry.m_Parent = parent;
        entry.m_Scope = "Controller";
        entry.m_Key = key;
        entry.m_DeviceNumber = 0x10;
        return SendWith(WM_DM_ADD_HOST_TAG, reinterpret_cast<WPARAM>(&host), entry);
    }
    // Gives "name#key", or "parent#key" when parents are asked for: "Speed#5", or "#7" for a tag
    // without a parent. Having the key in the text lets one comparison check that names and keys
    // still belong together.
    std::vector<std::string> Names(int32_t host, bool parents = false)
    {
        TagEntryList list;
        SendWith(WM_DM_GET_HOST_TAG_LIST, reinterpret_cast<WPARAM>(&host), list);
        std::vector<std::string> names;
        for (POSITION at = list.GetHeadPosition(); at;)
        {
            const TagEntry& entry = list.GetNext(at);
            names.emplace_back(static_cast<LPCSTR>(parents ? entry.m_Parent : entry.m_Name) +
                               std::string("#") + std::to_string(entry.m_Key));
        }
        return names;
    }
    LRESULT Report(UINT message, const char* text)
    {
        // The library gets a pointer to this local string, which stays valid because Send()
        // returns after the message has been handled.
        CString parameter = text;
        return Send(message, reinterpret_cast<WPARAM>(&parameter));
    }

    TempFolder m_folder;
    HINSTANCE m_serializer = nullptr;
    std::unique_ptr<SlotDouble> m_triggers;
    // Counts the message boxes. A file that does not load brings one up, so 0 means that nothing
    // failed to load.
    MessageBoxAnswerer m_boxes;
};

TEST_F(TagFilesTest, OpeningAsksTheSerializerForTheMissingHostFilesOnly)
{
    // The file for host 3 is made in advance, so the opening finds one of the 32 files already
    // there.
    CString host3 = HostFile(3).c_str();
    int32_t three = 3;
    ASSERT_EQ(SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_WRITE_STATION_TAG_XML,
                         reinterpret_cast<WPARAM>(&host3), reinterpret_cast<LPARAM>(&three)),
              1);
    {
        CXml document; // an earlier change of the file, which a new one would lose
        ASSERT_TRUE(document.Open(host3));
        // The 7 marks this file, as a newly made one holds 0. If the opening wrote it again, the
        // mark would be gone.
        document.SelectSingleNode("/TagInfo/ChangedFile")->SetValue("7");
        ASSERT_TRUE(document.Save());
    }

    OpenTagFiles();

    EXPECT_EQ(m_boxes.Count(), 0u);
    for (int32_t host = 0; host < 32; ++host)
    {
        XmlComRef<IXMLDOMNode> document = HostDocument(host);
        ASSERT_FALSE(document.IsNull()) << host;
        EXPECT_EQ(TextOf(document.Get(), "/TagInfo/StationNo"), std::to_string(host)) << host;
        EXPECT_EQ(TextOf(document.Get(), "/TagInfo/ChangedFile"), host == 3 ? "7" : "0") << host;
    }
    // Hosts run from 0 to 31, so 32 is the first number without a document.
    EXPECT_TRUE(HostDocument(32).IsNull());
}

TEST_F(TagFilesTest, AReloadDropsTheTagsItsFileNoLongerHolds)
{
    ASSERT_EQ(Open(), 1);
    OpenTagFiles();
    const AddressHandle speed = Register("DR5");
    ASSERT_NE(speed, 0u);
    // The tag is added in memory and the file of host 0 does not hold it. That is the difference
    // the reload has to settle in favour of the file.
    AddTag(0, "Speed", 5);
    // Held during the reload, so the comparison below is with a document that still exists and
    // whose address cannot have been given to the new one.
    XmlComRef<IXMLDOMNode> before = HostDocument(0);

    // The host text ends at the bar. The answer is 0 although the reload succeeds, so success
    // shows in the document and the tags.
    EXPECT_EQ(Report(WM_DM_RELOAD_HOST_TAG_FILE, "Host0|Line.Host0.tag"), 0);

    EXPECT_EQ(m_boxes.Count(), 0u);
    EXPECT_NE(HostDocument(0).Get(), before.Get()) << "a new document";
    EXPECT_TRUE(Names(0).empty());
    DeviceAddress address;
    // The registration of DR5 has no use and goes with the reload too.
    EXPECT_EQ(SendWith(WM_DM_GET_ADDRESS, speed, address), 0);
    EXPECT_EQ(m_core->Count(WM_CORE_REFRESH_ALL_VIEWS), 1);
    EXPECT_EQ(m_projectManager->Count(WM_PM_MARK_ALL_MODIFIED), 1);
}

TEST_F(TagFilesTest, AFileThatNoLongerParsesKeepsTheDocumentAndTheTags)
{
    ASSERT_EQ(Open(), 1);
    OpenTagFiles();
    const AddressHandle speed = Register("DR5");
    AddTag(0, "Speed", 5);
    // The text breaks off inside a closing tag, so the parser has to refuse it.
    m_folder.Write("Line.Host0.tag", "<TagInfo><StationNo>0</Station");

    Report(WM_DM_RELOAD_HOST_TAG_FILE, "Host0");

    ASSERT_EQ(m_boxes.Count(), 1u);
    // rfind with position 0 tests for the start of the text; the error code that follows is left
    // open.
    EXPECT_EQ(m_boxes.Last().text.rfind("XML Parse Error 0x", 0), 0u) << m_boxes.Last().text;
    EXPECT_EQ(TextOf(HostDocument(0).Get(), "/TagInfo/StationNo"), "0") << "the previous document";
    EXPECT_EQ(Names(0), std::vector<std::string>{"Speed#5"});
    DeviceAddress address;
    // Tags and registrations are untouched, so the file is parsed before anything old is dropped.
    EXPECT_EQ(SendWith(WM_DM_GET_ADDRESS, speed, address), 1);
    EXPECT_EQ(m_core->Count(WM_CORE_REFRESH_ALL_VIEWS), 0);
}

// Host texts come from a parameter file that any process can write: only "Host" and a host number in
// range name a file, so no other text reaches the file system.
TEST_F(TagFilesTest, HostTextsThatNameNoHostAreRefused)
{
    OpenTagFiles();
    AddTag(1, "Speed", 5);
    // The damaged file acts as a detector: a text wrongly taken for host 1 would try to load it
    // and bring up a message box.
    m_folder.Write("Line.Host1.tag", "<damaged"); // a load would report it
    // The texts cover a path or another character after the number, a lower-case start, a missing
    // or negative number, 32 as the first number out of range, and one too large for 32 bits.
    for (const char* text : {"Host1\\..\\..\\Secret", "Host1/../x", "Host1:", "host1", "..\\Host1", "Host",
                             "Host-1", "Host32", "Host99999999999", ""})
    {
        Report(WM_DM_RELOAD_HOST_TAG_FILE, text);
        // The same host texts are tried with a rename. Had one been accepted for host 1, "Speed"
        // would have become "Pace" in the list checked below.
        Report(WM_DM_RENAME_HOST_TAGS, (std::string(text) + "|Speed|Pace").c_str());
        EXPECT_EQ(m_boxes.Count(), 0u) << text;
    }
    EXPECT_EQ(Names(1), std::vector<std::string>{"Speed#5"});
    // The counter-check: a valid host text does reach the damaged file, so the silence above came
    // from refusing the texts.
    Report(WM_DM_RELOAD_HOST_TAG_FILE, "Host1|x");
    EXPECT_EQ(m_boxes.Count(), 1u) << "the host text itself is read";
    // A null parameter is answered with 0.
    EXPECT_EQ(Send(WM_DM_RELOAD_HOST_TAG_FILE, 0), 0);
}

TEST_F(TagFilesTest, ARenameFollowsTheEditorAndKeepsTheKeys)
{
    OpenTagFiles();
    // The names cover a member after a dot, an index in brackets, a longer name that ends in
    // "Motor" and an unrelated tag that already starts with the new name.
    AddTag(2, "Motor.Speed", 4, "Motor");
    AddTag(2, "Motor[3]", 5, "Motor");
    AddTag(2, "BigMotor.X", 6, "BigMotor");
    AddTag(2, "Pump2", 7);
    // Without a new name, with an empty old name or with an empty new one, the report is dropped
    // before the trigger conditions are refreshed.
    for (const char* bad : {"Host2|Motor", "Host2||Pump", "Host2|Motor|"})
        Report(WM_DM_RENAME_HOST_TAGS, bad);
    EXPECT_EQ(m_triggers->Count(WM_TRIG_REFRESH_CONDITIONS), 0);

    EXPECT_EQ(Report(WM_DM_RENAME_HOST_TAGS, "Host2|Motor|Pump"), 0);

    // "BigMotor.X" becomes "Pump.X" and not "BigPump.X": what stands before the match goes too.
    // "Pump2" does not contain the old name and stays, and the keys 4 to 7 are unchanged.
    EXPECT_EQ(Names(2), (std::vector<std::string>{"Pump.Speed#4", "Pump[3]#5", "Pump.X#6", "Pump2#7"}));
    EXPECT_EQ(Names(2, true), (std::vector<std::string>{"Pump#4", "Pump#5", "Pump#6", "#7"}));
    EXPECT_EQ(m_core->Count(WM_CORE_REFRESH_ALL_VIEWS), 1);
    EXPECT_EQ(m_triggers->Count(WM_TRIG_REFRESH_CONDITIONS), 1);
    // The rename marks the device data as modified.
    int32_t modified = 0;
    Send(WM_DM_GET_MODIFIED, 0, reinterpret_cast<LPARAM>(&modified));
    EXPECT_EQ(modified, 1);
    EXPECT_EQ(m_boxes.Count(), 0u) << "the host file was read again";
}

TEST_F(TagFilesTest, RocHostDocumentsAreReadOnDemandAndDropped)
{
    CString base = m_folder.File("Line").c_str();
    ASSERT_EQ(
        SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_WRITE_NATIVE_TAG_XML, reinterpret_cast<WPARAM>(&base), 0),
        1);
    XmlComRef<IXMLDOMNode> first = HostDocument(2, WM_DM_GET_ROC_HOST_DOCUMENT);
    ASSERT_FALSE(first.IsNull());
    EXPECT_EQ(TextOf(first.Get(), "/TagInfo/StationNo"), "2");
    // The same pointer twice means that the document was kept after the first request and not
    // parsed again.
    EXPECT_EQ(HostDocument(2, WM_DM_GET_ROC_HOST_DOCUMENT).Get(), first.Get()) << "held";
    // The first reference is still held here, so a new document cannot turn up at the old address.
    Send(WM_DM_DROP_ROC_HOST_DOCUMENT, 2);
    EXPECT_NE(HostDocument(2, WM_DM_GET_ROC_HOST_DOCUMENT).Get(), first.Get()) << "read again";
    // Host 16 gets no ROC document, although the host tag documents go up to 31. The refusal is
    // silent, as the box count below shows.
    EXPECT_TRUE(HostDocument(16, WM_DM_GET_ROC_HOST_DOCUMENT).IsNull());
    EXPECT_EQ(m_boxes.Count(), 0u);
}

TEST_F(TagFilesTest, AHostsRocTagsComeBeforeTheDefaultDocument)
{
    ASSERT_NO_FATAL_FAILURE(OpenRocProject());
    // The default file allows the indexes 0 to 7 of this tag; the host's own file lists the element
    // with a type of its own.
    AppendToFile(HostFile(2), "Device", "103-2.4-0[8]", "INT16[9]");
    // A type before the tag is no type of the tag: the element names no area.
    AppendToFile(HostFile(2), "Device", "112-1.6-0[2]", "INT16[9]", true);
    // The elements were appended before this call, so the opening reads the files with them in
    // place.
    OpenTagFiles(3);

    AddressTextRequest request;
    request.m_AddressText = "2:103-2.4-0[8]";
    AddressHandle handle = 0;
    // The lookup answers 1 when the tag is found and 5 when it is refused, as for host 3 below.
    ASSERT_EQ(Send(WM_DM_FIND_TAG, reinterpret_cast<WPARAM>(&request), reinterpret_cast<LPARAM>(&handle)), 1);
    DeviceAddress address;
    ASSERT_EQ(SendWith(WM_DM_GET_ADDRESS, handle, address), 1);
    EXPECT_EQ(address.m_DeviceNumber, 0x03) << "the area of INT16";
    // The number is packed from parts of the tag text: 0x67 is the 103, 0x08 the index 8 and 0x04
    // the 4.
    EXPECT_EQ(address.m_AddressNumber, 0x67080400u);
    // A fresh request, so nothing the first lookup wrote into the old one can influence this one.
    request = AddressTextRequest();
    request.m_AddressText = "3:103-2.4-0[8]";
    // Index 8 lies beyond the 0 to 7 of the default document, and host 3 has no element of its own
    // for the tag.
    EXPECT_EQ(Send(WM_DM_FIND_TAG, reinterpret_cast<WPARAM>(&request), reinterpret_cast<LPARAM>(&handle)), 5)
        << "another host reads the default document";
    request = AddressTextRequest();
    request.m_AddressText = "2:112-1.6-0[2]";
    // Set to 0 so that the check below shows that a refused lookup hands out no handle.
    handle = 0;
    EXPECT_EQ(Send(WM_DM_FIND_TAG, reinterpret_cast<WPARAM>(&request), reinterpret_cast<LPARAM>(&handle)), 5);
    EXPECT_EQ(handle, 0u);
    // The default document does know this tag. Host 2 was refused because its own element, though
    // without a usable type, comes before the default one.
    request.m_AddressText = "3:112-1.6-0[2]";
    EXPECT_EQ(Send(WM_DM_FIND_TAG, reinterpret_cast<WPARAM>(&request), reinterpret_cast<LPARAM>(&handle)), 1);
}

// A withdrawn use of a ROC tag lowers its element in the host's file, whatever the controller-tag
// bookkeeping switch says, and the next lookup reads the file as saved. A tag the host's file does
// not list leaves the files as they are.
TEST_F(TagFilesTest, AWithdrawnRocTagUseLowersItsElementInTheSavedHostFile)
{
    ASSERT_NO_FATAL_FAILURE(OpenRocProject());
    {
        // The inner block ends the document's life before the tag files are opened.
        CXml document;
        ASSERT_TRUE(document.Open(HostFile(2).c_str()));
        CXmlNodePtr tag = document.GetRoot()->NewChild("Device");
        tag->SetAttribute("Tag", "103-2.4-0[8]");
        tag->SetAttribute("DataType", "INT16[9]");
        // The count agrees with the two CrossReference children. The DeviceAddress child is there
        // to show that the removal takes the right kind of child.
        tag->SetAttribute("Used", "2");
        for (const char* child : {"DeviceAddress", "CrossReference", "CrossReference"})
            tag->NewChild(child);
        ASSERT_TRUE(document.Save());
    }
    OpenTagFiles(3);
    // A failed lookup is recorded and the test goes on with the handle 0, naming the text that was
    // not found.
    const auto find = [this](const char* text)
    {
        AddressTextRequest request;
        request.m_AddressText = text;
        AddressHandle handle = 0;
        EXPECT_EQ(Send(WM_DM_FIND_TAG, reinterpret_cast<WPARAM>(&request), reinterpret_cast<LPARAM>(&handle)),
                  1)
            << text;
        return handle;
    };
    const AddressHandle listed = find("2:103-2.4-0[8]");
    // Host 3's file does not list this tag, so the handle comes from the default document and
    // there is no element to lower.
    const AddressHandle fromDefault = find("3:112-1.6-0[2]");
    // The same record is used for adding and removing, so the withdrawal matches the use that was
    // entered.
    ReferenceUse use{4, 9, 3, 2};
    for (AddressHandle handle : {listed, fromDefault})
        SendWith(WM_DM_ADD_ADDRESS_USE, handle, use);
    // Fetched before the withdrawal, so that the later request can show whether this copy was
    // dropped or handed out again.
    const XmlComRef<IXMLDOMNode> held = HostDocument(2, WM_DM_GET_ROC_HOST_DOCUMENT);
    ASSERT_FALSE(held.IsNull());
    // An empty text would also equal that of an unreadable file, so the content is checked before
    // it serves for comparison.
    const std::string otherHost = FileText(HostFile(3));
    ASSERT_FALSE(otherHost.empty());
    // An opened project's settings: the controller-tag bookkeeping is off.
    m_projectManager->m_script = [this](UINT message, WPARAM, LPARAM lParam, LRESULT& answer)
    {
        if (message != WM_PM_GET_PROJECT_SETTINGS)
            return false;
        auto* settings = reinterpret_cast<ProjectSettings*>(lParam);
        // The protocol name is carried over, so the project still counts as a ROC project with
        // these settings.
        settings->m_ProtocolName = m_projectManager->m_ProtocolName;
        settings->m_ProjectFolder = m_folder.Path().c_str();
        settings->m_ProjectName = "Line";
        settings->m_SettingsKind = 26;
        return (answer = 1) != 0;
    };

    SendWith(WM_DM_REMOVE_ADDRESS_USE, listed, use);
    const XmlComRef<IXMLDOMNode> reread = HostDocument(2, WM_DM_GET_ROC_HOST_DOCUMENT);
    ASSERT_FALSE(reread.IsNull());
    EXPECT_NE(reread.Get(), held.Get()) << "the held document was dropped";
    // One withdrawal lowers Used from 2 to 1 and removes one of the two CrossReference children,
    // so count and children still agree.
    EXPECT_EQ(TextOf(reread.Get(), "//Device[@Tag='103-2.4-0[8]']/@Used"), "1");
    EXPECT_EQ(CountOf(reread.Get(), "//Device[@Tag='103-2.4-0[8]']/CrossReference"), 1) << "exactly one goes";
    EXPECT_EQ(CountOf(reread.Get(), "//Device[@Tag='103-2.4-0[8]']/DeviceAddress"), 1);
    // No file with the added ending .new is left beside the host file after the save.
    EXPECT_EQ(GetFileAttributesA((HostFile(2) + ".new").c_str()), INVALID_FILE_ATTRIBUTES);

    SendWith(WM_DM_REMOVE_ADDRESS_USE, fromDefault, use);
    // The comparison is byte for byte, so even a rewrite that kept the content but changed the
    // layout would be noticed.
    EXPECT_EQ(FileText(HostFile(3)), otherHost);
    EXPECT_EQ(m_boxes.Count(), 0u);
}

TEST_F(TagFilesTest, TheRocDefaultDocumentIsReplacedOnlyByAReadableFile)
{
    CString installed = InstalledFile("Seva\\Series\\").c_str();
    ASSERT_EQ(Send(WM_DM_LOAD_ROC_TAGS, reinterpret_cast<WPARAM>(&installed)), 1);
    CTagRefArray first;
    // This message takes the holder in wParam, whereas the messages for the host documents take it
    // in lParam.
    Send(WM_DM_GET_ROC_DEFAULT_DOCUMENT, reinterpret_cast<WPARAM>(&first));
    ASSERT_NE(first.GetNode(), nullptr);
    // Loading from the same folder again still makes a new document. The first one is held
    // meanwhile, so the two pointers can be compared.
    ASSERT_EQ(Send(WM_DM_LOAD_ROC_TAGS, reinterpret_cast<WPARAM>(&installed)), 1);
    CTagRefArray second;
    Send(WM_DM_GET_ROC_DEFAULT_DOCUMENT, reinterpret_cast<WPARAM>(&second));
    EXPECT_NE(second.GetNode(), first.GetNode());

    // This folder does not exist, so there is no file to read. The load answers 0 with one message
    // box, and the document loaded before stays in place.
    CString nowhere = m_folder.File("a\\b\\").c_str();
    EXPECT_EQ(Send(WM_DM_LOAD_ROC_TAGS, reinterpret_cast<WPARAM>(&nowhere)), 0);
    EXPECT_EQ(m_boxes.Count(), 1u);
    CTagRefArray kept;
    Send(WM_DM_GET_ROC_DEFAULT_DOCUMENT, reinterpret_cast<WPARAM>(&kept));
    EXPECT_EQ(kept.GetNode(), second.GetNode());
}
} // namespace
