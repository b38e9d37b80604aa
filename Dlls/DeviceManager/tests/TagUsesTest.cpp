// What recording and withdrawing uses of controller tag addresses does through the device manager's
// slot: the cross-reference record for the serializer, the host tag file lowered and saved on a
// withdrawal, the tag's release and the notices to the tag editor.
#include "ControllerTagTestFixture.h"

#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/DeviceManager/ReferenceUse.h"
#include "Contracts/ExternalProcesses/ExternalProcessMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "InstallationFolder.h"
#include "ParameterFile.h"
#include "Records/Devices/AddressUseRecord.h"
#include "Records/ScreenObjects/ScreenObjectRecord.h"
#include "TagUseBookkeeping.h"
#include "XmlTestDocument.h"

namespace TagUsesTests
{
// Adds to the controller tag fixture what a recorded use needs around it: a project with a folder
// and name, an exchange folder for notices, and the real serializer for the tests that load it.
// The results are read from the host tag file and from the messages counted by the doubles.
class TagUsesTest : public ControllerTagTest
{
protected:
    void SetUp() override
    {
        ControllerTagTest::SetUp();
        m_projectManager->m_TagProtocolKind = 2;
        // Folder and name are answered here first, so a test's own m_projectScript sees only the
        // other messages.
        m_projectManager->m_script = [this](UINT message, WPARAM, LPARAM lParam, LRESULT& answer)
        {
            if (message == WM_PM_GET_PROJECT_FOLDER || message == WM_PM_GET_PROJECT_NAME)
            {
                *reinterpret_cast<CString*>(lParam) =
                    message == WM_PM_GET_PROJECT_FOLDER ? m_project.Path().c_str() : "Line";
                answer = 1;
                return true;
            }
            // The script is tested before the call because calling an empty std::function throws.
            return m_projectScript && m_projectScript(message, lParam, answer);
        };
        // The exchange folder answered here is the one RefreshNotice reads from, which ties the
        // notice file to this test's own temporary folder.
        m_database = std::make_unique<SlotDouble>(m_process.Table(), SLOT_PROJECT_DB);
        m_database->m_script = [this](UINT message, WPARAM, LPARAM lParam, LRESULT& answer)
        {
            if (message != WM_PDB_GET_EXCHANGE_FOLDER)
                return false;
            *reinterpret_cast<CString*>(lParam) = m_exchange.Path().c_str();
            answer = 1;
            return true;
        };
    }
    void TearDown() override
    {
        // Stays null in tests that did not load the serializer; otherwise it is released before
        // the base fixture is taken down.
        if (m_serializer != nullptr)
            AfxFreeLibrary(m_serializer);
        ControllerTagTest::TearDown();
    }
    // Optional on purpose: without it, recording a use does not reach the host file, so a test can
    // look at withdrawals alone.
    void LoadSerializer()
    {
        m_serializer = AfxLoadLibrary(InstalledFile("Seva\\SevaSerialization.dll").c_str());
        ASSERT_NE(m_serializer, nullptr);
    }
    // Returns the last notice as "key=value", for instance "TCE=" followed by the host file's
    // path. The starting value makes a notice that was not read visible in the failure text.
    CString RefreshNotice()
    {
        CString key;
        CString value = "(no file)";
        ParameterFile::ReadKeyValue(m_exchange.File("WM_REFRESH_CRW.LParam.xml").c_str(), key, value);
        return key + "=" + value;
    }

    TempFolder m_exchange;
    // Member of the derived fixture, so it is destroyed before the inherited m_process whose slot
    // table it uses.
    std::unique_ptr<SlotDouble> m_database;
    HINSTANCE m_serializer = nullptr;
    std::function<bool(UINT, LPARAM, LRESULT&)> m_projectScript;
};

// Builds a screen object's record with a single item. The object number sits in the upper 16 bits,
// so 6 becomes 0x60000, and the reference is the key under which the screen objects double finds
// the object's name.
ScreenObjectRecord ObjectRecord(uint32_t screen, uint32_t reference, uint32_t objectNumber)
{
    ScreenObjectRecord record;
    record.m_OwnerKey = screen;
    record.m_Objects.InsertAt(new CObjectGroupItem(reference, static_cast<int32_t>(objectNumber << 16), ""),
                              0, -1);
    return record;
}

// The host file starts with three uses of the controller's Speed: adding makes four and
// withdrawing makes three again. The withdrawal sends one cross-reference refresh and one notice,
// which brings the counts from 1 and 2 to 2 and 3.
TEST_F(TagUsesTest, AUseReachesTheSerializerAndItsWithdrawalLowersTheSavedHostFile)
{
    LoadSerializer();
    const AddressHandle speed = RegisterTag("1:Speed");
    ASSERT_NE(speed, 0u);
    // A settings use: item 9, use number 3, index 2. The withdrawal passes the same values, since
    // they are what identifies the use.
    ReferenceUse use{4, 9, 3, 2};
    SendWith(WM_DM_ADD_ADDRESS_USE, speed, use);
    EXPECT_EQ(m_tagEditor->Count(WM_TCE_REFRESH_CRW), 1) << "the serializer's cross-reference update ran";
    EXPECT_EQ(m_tagEditor->Count(WM_REFRESH_CRW), 2) << "the serializer's notice and the manager's";
    EXPECT_EQ(UsedOf("Controller", "Speed"), "4") << "the host file records the new use";
    EXPECT_EQ(ChildCount("Controller", "Speed", "CrossReference"), 4);

    SendWith(WM_DM_REMOVE_ADDRESS_USE, speed, use);
    EXPECT_EQ(UsedOf("Controller", "Speed"), "3");
    EXPECT_EQ(ChildCount("Controller", "Speed", "CrossReference"), 3) << "exactly one goes";
    EXPECT_EQ(ChildCount("Controller", "Speed", "Key"), 1) << "uses remain: the address stays";
    EXPECT_EQ(UsedOf("MainProgram", "Speed"), "2") << "the program's tag of the same name";
    // No ".new" file may be left beside the host file once it has been saved.
    EXPECT_EQ(GetFileAttributesA((HostFile() + ".new").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(RefreshNotice(), CString("TCE=") + HostFile().c_str());
    EXPECT_EQ(m_tagEditor->Count(WM_TCE_REFRESH_CRW), 2);
    EXPECT_EQ(m_tagEditor->Count(WM_REFRESH_CRW), 3) << "after the host file was saved";
    EXPECT_EQ(m_core->Count(WM_CORE_REFRESH_ALL_VIEWS), 1) << "the tag's last listed use went";

    // A use that is not there any more withdraws nothing from the tag.
    SendWith(WM_DM_REMOVE_ADDRESS_USE, speed, use);
    EXPECT_EQ(UsedOf("Controller", "Speed"), "3");
    EXPECT_EQ(m_tagEditor->Count(WM_TCE_REFRESH_CRW), 2);
}

// A native-tag project from its first open: the serializer makes the missing host files when the device
// manager opens them, the tag editor adds a tag to one, and after the reload the device manager finds
// the tag by its text and registers it; the serializer writes each use recorded for it into the host
// file beside the earlier ones, and a withdrawal takes one away again.
TEST_F(TagUsesTest, HostFilesAreMadeByTheSerializerAndATagAddedLaterIsFoundAfterTheReload)
{
    LoadSerializer();
    // Set before the open and before the first tag text is registered or written.
    m_projectManager->m_StationMode = 1; // addresses are written with their host, as "1:Speed"
    ASSERT_EQ(Open("NativeTags.def"), 1);
    // Removes the file the fixture supplied, so the one found after opening the tag files must be
    // newly made.
    ASSERT_TRUE(::DeleteFileA(HostFile().c_str()));
    int32_t kind = 2;
    CString base = m_project.File("Line").c_str();
    Send(WM_DM_OPEN_TAG_FILE, reinterpret_cast<WPARAM>(&kind), reinterpret_cast<LPARAM>(&base));
    ASSERT_NE(GetFileAttributesA(HostFile().c_str()), INVALID_FILE_ATTRIBUTES) << "made by the serializer";
    // Handle 0 means the text did not resolve. It also shows that the new file is really empty of
    // this tag, so the later success comes from the reload.
    EXPECT_EQ(RegisterTag("1:Speed"), 0u) << "not in the new file yet";
    {
        CXml file; // the tag editor's change
        ASSERT_TRUE(file.Open(HostFile().c_str()));
        CXmlNodePtr scope = file.GetRoot()->NewChild("Scope");
        scope->SetAttribute("id", "Controller");
        CXmlNodePtr tag = scope->NewChild("Device");
        tag->SetAttribute("Tag", "Speed");
        tag->SetAttribute("DataType", "DINT");
        tag->SetAttribute("Comment", "Line speed");
        // Begins at no uses, so the counts checked below come only from the uses recorded in this
        // test.
        tag->SetAttribute("Used", "0");
        tag->SetAttribute("Dim", "");
        ASSERT_TRUE(file.Save());
    }
    // The host's name and its file name, separated by a bar, tell the manager which host to read
    // again.
    CString report = "Host1|Line.Host1.tag";
    Send(WM_DM_RELOAD_HOST_TAG_FILE, reinterpret_cast<WPARAM>(&report));

    const AddressHandle speed = RegisterTag("1:Speed");
    ASSERT_NE(speed, 0u) << "found in the reloaded file";
    EXPECT_EQ(RegisterTag("1:Speed"), speed) << "the same tag, the same address";

    ReferenceUse use{4, 9, 3, 2};
    SendWith(WM_DM_ADD_ADDRESS_USE, speed, use);
    EXPECT_EQ(UsedOf("Controller", "Speed"), "1") << "written by the serializer's cross-reference update";
    EXPECT_EQ(ChildCount("Controller", "Speed", "CrossReference"), 1);
    EXPECT_EQ(ChildCount("Controller", "Speed", "Key"), 1);
    EXPECT_EQ(RefreshNotice(), CString("TCE=") + HostFile().c_str());
    // Differs from the first use in item, number and index, so it counts as a second use and can
    // be withdrawn separately.
    ReferenceUse other{4, 10, 1, 1};
    SendWith(WM_DM_ADD_ADDRESS_USE, speed, other);
    EXPECT_EQ(UsedOf("Controller", "Speed"), "2") << "the first use stays";
    EXPECT_EQ(ChildCount("Controller", "Speed", "CrossReference"), 2);

    SendWith(WM_DM_REMOVE_ADDRESS_USE, speed, use);
    EXPECT_EQ(UsedOf("Controller", "Speed"), "1");
    EXPECT_EQ(ChildCount("Controller", "Speed", "CrossReference"), 1);
    SendWith(WM_DM_REMOVE_ADDRESS_USE, speed, other);
    EXPECT_EQ(UsedOf("Controller", "Speed"), "0");
    EXPECT_EQ(ChildCount("Controller", "Speed", "CrossReference"), 0);
    // DeviceAddress outlives the last use, although the cross references are gone.
    EXPECT_EQ(ChildCount("Controller", "Speed", "DeviceAddress"), 1);
}

// A program's tag is named in its address text with its scope ("1:Program:MainProgram.Speed"); the
// serializer writes its use into the element of that scope, not into the controller's tag of the same
// name, and the withdrawal lowers that element again.
TEST_F(TagUsesTest, AUseOfAProgramTagIsWrittenIntoItsScopesElementAndWithdrawnAgain)
{
    LoadSerializer();
    m_projectManager->m_StationMode = 1; // tag addresses are written with their host
    ASSERT_EQ(Open("NativeTags.def"), 1);
    const AddressHandle programSpeed = RegisterTag("1:Program:MainProgram.Speed");
    ASSERT_NE(programSpeed, 0u);
    ReferenceUse use{4, 9, 3, 2};
    SendWith(WM_DM_ADD_ADDRESS_USE, programSpeed, use);
    EXPECT_EQ(UsedOf("MainProgram", "Speed"), "3");
    EXPECT_EQ(ChildCount("MainProgram", "Speed", "CrossReference"), 3);
    EXPECT_EQ(ChildCount("MainProgram", "Speed", "Key"), 1);
    EXPECT_EQ(RefreshNotice(), CString("TCE=") + HostFile().c_str());

    SendWith(WM_DM_REMOVE_ADDRESS_USE, programSpeed, use);
    EXPECT_EQ(UsedOf("MainProgram", "Speed"), "2");
    EXPECT_EQ(ChildCount("MainProgram", "Speed", "CrossReference"), 2);
    EXPECT_EQ(UsedOf("Controller", "Speed"), "3") << "the controller's tag is another";
    EXPECT_EQ(ChildCount("Controller", "Speed", "CrossReference"), 3);
}

// No serializer is loaded, so adding leaves the host file alone and only the withdrawal changes
// it: the program's Speed drops from 2 to 1 instead of returning to 2.
TEST_F(TagUsesTest, TheLastUseTakesTheAddressChildrenAndAProgramTagIsLoweredInItsScope)
{
    const AddressHandle level = RegisterTag("1:Level");
    const AddressHandle programSpeed = RegisterTag("1:Program:MainProgram.Speed");
    ASSERT_NE(level, 0u);
    ASSERT_NE(programSpeed, 0u);
    ReferenceUse use{4, 9, 3, 2};
    for (AddressHandle handle : {level, programSpeed})
    {
        SendWith(WM_DM_ADD_ADDRESS_USE, handle, use);
        SendWith(WM_DM_REMOVE_ADDRESS_USE, handle, use);
    }
    EXPECT_EQ(UsedOf("Controller", "Level"), "0");
    // These children describe the address in use and go with the last use; DeviceAddress is the
    // one that stays.
    for (const char* child : {"Key", "DeviceID", "PortNo", "Bit", "CrossReference"})
        EXPECT_EQ(ChildCount("Controller", "Level", child), 0) << child;
    EXPECT_EQ(ChildCount("Controller", "Level", "DeviceAddress"), 1);
    EXPECT_EQ(UsedOf("MainProgram", "Speed"), "1");
    EXPECT_EQ(ChildCount("MainProgram", "Speed", "CrossReference"), 1);
    EXPECT_EQ(UsedOf("Controller", "Speed"), "3");
}

// The host file is read from the selected project folder, which need not end with a separator, and a
// withdrawal saves it there again.
TEST_F(TagUsesTest, AWithdrawalSavesTheHostFileInTheSelectedProjectFolder)
{
    TempFolder first;
    std::string selected = m_project.Path();
    // Strips the separator so that the manager has to supply it when joining folder and file name.
    if (!selected.empty() && selected.back() == '\\')
        selected.pop_back();
    m_projectManager->m_ProjectFolder = first.Path().c_str();
    m_projectManager->m_AltProjectFolder = selected.c_str();
    // Selector 1 chooses the alternative folder. The ordinary one is an empty temporary folder, so
    // resolving the tag at all proves the choice, and the final check shows that nothing was saved
    // there.
    m_projectManager->m_FolderSelector = 1;
    const AddressHandle level = RegisterTag("1:Level");
    ASSERT_NE(level, 0u) << "read from the second folder";
    ReferenceUse use{4, 9, 3, 2};
    SendWith(WM_DM_ADD_ADDRESS_USE, level, use);
    SendWith(WM_DM_REMOVE_ADDRESS_USE, level, use);
    EXPECT_EQ(UsedOf("Controller", "Level"), "0");
    EXPECT_EQ(RefreshNotice(), CString("TCE=") + HostFile().c_str());
    EXPECT_EQ(GetFileAttributesA(first.File("Line.Host1.tag").c_str()), INVALID_FILE_ATTRIBUTES);
}

// Three uses are recorded: a setting, an object on an ordinary screen and an object on a library
// screen. Each sends its own record, and the last one carries the address but no use.
TEST_F(TagUsesTest, TheCrossReferenceRecordCarriesTheAddressAndOneUseUnlessOnALibraryScreen)
{
    struct Sent
    {
        DeviceAddress address;
        std::string text;
        std::vector<AddressUseEntry> uses;
        LPARAM flag;
    };
    std::vector<Sent> sent;
    // Takes the serializer's slot, so the record itself can be examined instead of its effect on
    // the host file.
    SlotDouble serializer(m_process.Table(), SLOT_CURRENT_SERIALIZER);
    serializer.m_script = [&](UINT message, WPARAM wParam, LPARAM lParam, LRESULT& answer)
    {
        if (message != WM_SER_REFRESH_DEVICE_TAGS)
            return false;
        const auto& record = *reinterpret_cast<const AddressUseRecord*>(wParam);
        // Copies the address, the text and the entries, because the record is only borrowed for
        // the duration of the message.
        Sent copy{record.m_Address, static_cast<LPCSTR>(record.m_AddressText), {}, lParam};
        for (int i = 0; i < record.m_Uses.GetSize(); ++i)
            copy.uses.push_back(*static_cast<const AddressUseEntry*>(record.m_Uses[i]));
        sent.push_back(copy);
        answer = 1;
        return true;
    };
    m_projectScript = [](UINT message, LPARAM lParam, LRESULT& answer)
    {
        if (message == WM_PM_IS_LIBRARY_SCREEN)
        {
            answer = 0;
            return true;
        }
        if (message != WM_PM_GET_SCREEN_NUMBER_AND_KIND)
            return false;
        *reinterpret_cast<int32_t*>(lParam) = (12 << 16) | 1;
        answer = 1;
        return true;
    };
    const AddressHandle speed = RegisterTag("1:Speed");
    ASSERT_NE(speed, 0u);
    ReferenceUse setting{4, 9, 3, 2};
    SendWith(WM_DM_ADD_ADDRESS_USE, speed, setting);
    m_screenObjects->m_ObjectNames[501] = "Lamp 6";
    ScreenObjectRecord lamp = ObjectRecord(40, 501, 6);
    SendWith(WM_DM_ADD_OBJECT_ADDRESS_USE, speed, lamp);
    // From here on the screens count as library screens, and number and kind are no longer
    // answered.
    m_projectScript = [](UINT message, LPARAM, LRESULT& answer)
    {
        answer = message == WM_PM_IS_LIBRARY_SCREEN ? 1 : 0;
        return message == WM_PM_IS_LIBRARY_SCREEN;
    };
    ScreenObjectRecord library = ObjectRecord(41, 502, 1);
    SendWith(WM_DM_ADD_OBJECT_ADDRESS_USE, speed, library);

    ASSERT_EQ(sent.size(), 3u);
    AddressTextRequest resolved;
    ASSERT_EQ(Resolve("1:Speed", resolved), 1);
    // What holds for all three kinds of use: the same address, station 1 for host 1, and the text
    // the manager itself formats for that address.
    for (const Sent& record : sent)
    {
        EXPECT_EQ(record.flag, 0) << "the form the serializer works on";
        EXPECT_EQ(record.address.m_AddressNumber, resolved.m_Address.m_AddressNumber);
        EXPECT_EQ(record.address.m_StationNumber, 1);
        EXPECT_EQ(record.text, static_cast<LPCSTR>(Format(resolved.m_Address)));
    }
    ASSERT_EQ(sent[0].uses.size(), 1u);
    EXPECT_EQ(sent[0].uses[0].m_ScreenNumber, 9) << "a settings use names its area's item";
    EXPECT_EQ(sent[0].uses[0].m_ScreenKind, -1);
    EXPECT_EQ(sent[0].uses[0].m_UseNumber, 3);
    EXPECT_EQ(sent[0].uses[0].m_UseIndex, 2);
    ASSERT_EQ(sent[1].uses.size(), 1u);
    EXPECT_EQ(sent[1].uses[0].m_ScreenNumber, 12);
    EXPECT_EQ(sent[1].uses[0].m_ScreenKind, 1);
    EXPECT_EQ(sent[1].uses[0].m_ObjectNumber, 6);
    EXPECT_STREQ(sent[1].uses[0].m_Name, "Lamp 6");
    EXPECT_TRUE(sent[2].uses.empty()) << "a library screen's use";
    EXPECT_EQ(m_tagEditor->Count(WM_REFRESH_CRW), 3);
}

// The element starts with four children. A count of 2 loses one cross reference and keeps three; 0
// and -2 are not lowered further but lose Key and both cross references. Text that is no number,
// or one too large such as 99999999999, answers false and leaves the element as it was.
TEST(TagElementUseTest, ACountOfNoneOrBelowStaysAndTakesTheAddressChildren)
{
    struct Case
    {
        const char* used;
        bool lowered;
        const char* after;
        long children; // left below the element
    };
    const Case cases[] = {
        {"2", true, "1", 3}, // one cross reference goes
        {"0", true, "0", 1}, // only DeviceAddress stays
        {"-2", true, "-2", 1}, {"abc", false, "abc", 4}, {"99999999999", false, "99999999999", 4},
    };
    for (const Case& c : cases)
    {
        std::string markup =
            std::string("<Device Tag=\"T\" Used=\"") + c.used +
            "\"><Key>1</Key><DeviceAddress>1</DeviceAddress><CrossReference/><CrossReference/></Device>";
        XmlComRef<IXMLDOMNode> document = ParsedXmlDocument(markup.c_str());
        ASSERT_FALSE(document.IsNull());
        XmlComRef<IXMLDOMNode> element;
        // The markup has no XML declaration, so the document's first child is the Device element
        // itself.
        document->get_firstChild(element.Out());
        EXPECT_EQ(TagUseBookkeeping::LowerUse(element.Get()), c.lowered) << c.used;
        CXmlNode node(element.Get());
        EXPECT_STREQ(node.GetAttribute("Used"), c.after) << c.used;
        CXmlNodesPtr children = node.GetChildren();
        EXPECT_EQ(children->GetCount(), c.children) << c.used;
    }
}
} // namespace TagUsesTests
