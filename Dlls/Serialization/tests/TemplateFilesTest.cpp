// The template file requests through both installed serializers' slots, on user protocol files:
// saving one (1076), loading the folder into a map under the file titles with the rewrite of a file
// whose header names it otherwise (1075), the header name (1079) and the folder scan (1080), always
// inside the device manager's reading scope.
#include "InstalledSerializers.h"

#include <set>

#include "CMapStringToPtr.h"
#include "CPtrArray.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/Serializer/TemplateFileEntry.h"
#include "Records/Communication/CommInterfaceSetting.h"
#include "Records/Communication/UserCommSetting.h"

namespace TemplateFilesTests
{
// Plays the project database and the device manager with two recording windows, so that the
// serializers find the template folder, the file extension and the scopes they ask for.
// SaveTemplate writes files through a serializer, and the tests then read them back through the
// slots in kSlots. m_folderKnown and m_extensionAnswer steer the database's answers and may change
// between two requests, while m_openScopes shows whether reading scopes were closed again. Records
// that a load or a scan returns belong to the test, which has to delete them.
class TemplateFilesTest : public InstalledSerializers
{
protected:
    // The callbacks capture this and look at the members when a message arrives, so a test can
    // change the answers after construction.
    TemplateFilesTest()
        : m_database(
              [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
              {
                  auto* text = reinterpret_cast<CString*>(lParam);
                  if (message == WM_PDB_GET_USER_PROTOCOL_FOLDER)
                      *text = m_folderKnown ? m_templates.Path().c_str() : "";
                  else if (message == WM_PDB_GET_PROTOCOL_FILE_EXTENSION && m_extensionAnswer == 1)
                      *text = "upf";
                  else
                      return 0;
                  return 1;
              }),
          m_devices(
              [this](UINT message, WPARAM wParam, LPARAM) -> LRESULT
              {
                  // Other scopes are also answered with 1 but not counted. A leave without its
                  // enter would show as a negative count.
                  if (wParam == DM_SCOPE_READING && message == WM_DM_ENTER_SCOPE)
                      ++m_openScopes;
                  if (wParam == DM_SCOPE_READING && message == WM_DM_LEAVE_SCOPE)
                      --m_openScopes;
                  return 1;
              })
    {
        m_process.Table().RegisterSlot(SLOT_PROJECT_DB, m_database.Handle());
        m_process.Table().RegisterSlot(SLOT_DEVICE_MANAGER, m_devices.Handle());
    }
    // The name serves as both protocol name and file title, so a file saved here never needs the
    // rewrite. A failed ASSERT leaves just this helper; the calling test goes on.
    void SaveTemplate(int slot, const char* name)
    {
        CommInterfaceSetting protocol;
        protocol.m_ProtocolName = name;
        protocol.m_FilePath = m_templates.File(std::string(name) + ".upf").c_str();
        protocol.m_UserComms.Add(std::make_unique<UserCommSetting>());
        ASSERT_EQ(SendTo(slot, WM_SER_WRITE_TEMPLATE_FILE, nullptr, &protocol), 1) << name;
    }
    // Sets nothing but the path, so a name in the entry must come from the serializer. It uses
    // EXPECT because ASSERT cannot be used in a function that returns a value.
    CString HeaderName(int slot, const std::string& file)
    {
        TemplateFileEntry entry;
        entry.m_Path = m_templates.File(file).c_str();
        EXPECT_EQ(SendTo(slot, WM_SER_READ_TEMPLATE_HEADER, nullptr, &entry), 1) << file;
        return entry.m_Name;
    }
    // Also checks that a record's own protocol name equals its key. The sorted set makes the
    // comparison independent of the map's iteration order.
    static std::set<std::string> NamesIn(const CMapStringToPtr& map)
    {
        std::set<std::string> names;
        for (POSITION at = map.GetStartPosition(); at != nullptr;)
        {
            CString key;
            void* record = nullptr;
            map.GetNextAssoc(at, key, record);
            EXPECT_STREQ(static_cast<CommInterfaceSetting*>(record)->m_ProtocolName, key);
            names.insert(static_cast<LPCSTR>(key));
        }
        return names;
    }
    // The map holds bare void pointers, so its own cleanup would not delete the records. The cast
    // back to the real type is needed for the destructor to run.
    static void Free(CMapStringToPtr& map)
    {
        for (POSITION at = map.GetStartPosition(); at != nullptr;)
        {
            CString key;
            void* record = nullptr;
            map.GetNextAssoc(at, key, record);
            delete static_cast<CommInterfaceSetting*>(record);
        }
        map.RemoveAll();
    }

    TempFolder m_templates;
    LRESULT m_extensionAnswer = 1;
    bool m_folderKnown = true; // false: the database answers with an empty folder
    int m_openScopes = 0;
    // The windows are declared after the state their callbacks use, so they are destroyed before
    // it.
    RecordingWindow m_database;
    RecordingWindow m_devices;
};

TEST_F(TemplateFilesTest, TheFolderLoadsUnderFileTitlesAndARenamedFileIsRewritten)
{
    for (int slot : kSlots)
    {
        SaveTemplate(slot, "Alpha");
        SaveTemplate(slot, "Beta");
        // A copy of Beta's bytes under another title gives a file whose header disagrees with its
        // name. The second slot's pass needs it written anew, since the first load has already
        // corrected it.
        m_templates.Write("Gamma.upf", TempFolder::Read(m_templates.File("Beta.upf")));
        const std::string alpha = TempFolder::Read(m_templates.File("Alpha.upf"));
        EXPECT_STREQ(HeaderName(slot, "Gamma.upf"), "Beta");

        CMapStringToPtr map;
        // A null third argument asks for the whole folder into a map; the value 1, used further
        // down, asks for the single file named in the record.
        ASSERT_EQ(SendTo(slot, WM_SER_READ_TEMPLATE_FILES, nullptr, &map), 1) << slot;
        EXPECT_EQ(NamesIn(map), (std::set<std::string>{"Alpha", "Beta", "Gamma"})) << slot;
        EXPECT_STREQ(HeaderName(slot, "Gamma.upf"), "Gamma") << "saved again under its title";
        EXPECT_EQ(TempFolder::Read(m_templates.File("Alpha.upf")), alpha) << "a file named rightly stays";
        EXPECT_EQ(m_openScopes, 0) << "every scope opened was closed";
        Free(map);
    }
}

TEST_F(TemplateFilesTest, TheScanPutsTheFolderFirstAndNeedsTheExtension)
{
    // Saved in reverse, so the expected order Alpha, Beta is not the order of saving.
    SaveTemplate(SLOT_CURRENT_SERIALIZER, "Beta");
    SaveTemplate(SLOT_CURRENT_SERIALIZER, "Alpha");
    for (int slot : kSlots)
    {
        // An entry already in the array must survive the scan and end up behind the two found
        // files, at index 2. It lives on the stack and must not be deleted with them.
        TemplateFileEntry held{"Held", "C:\\Held.upf", "Held"};
        CPtrArray entries;
        entries.Add(&held);
        ASSERT_EQ(SendTo(slot, WM_SER_LIST_TEMPLATE_FOLDER, nullptr, &entries), 1);
        ASSERT_EQ(entries.GetSize(), 3) << slot;
        const auto* first = static_cast<TemplateFileEntry*>(entries[0]);
        const auto* second = static_cast<TemplateFileEntry*>(entries[1]);
        EXPECT_STREQ(first->m_Title, "Alpha");
        EXPECT_STREQ(first->m_Name, "Alpha");
        EXPECT_STREQ(first->m_Path, m_templates.File("Alpha.upf").c_str());
        EXPECT_STREQ(second->m_Title, "Beta");
        EXPECT_EQ(entries[2], &held);
        delete first;
        delete second;
    }
    // Without an extension both requests still answer 1 but add nothing.
    m_extensionAnswer = 0;
    CPtrArray entries;
    EXPECT_EQ(SendTo(SLOT_SERIALIZER, WM_SER_LIST_TEMPLATE_FOLDER, nullptr, &entries), 1);
    EXPECT_EQ(entries.GetSize(), 0);
    CMapStringToPtr map;
    EXPECT_EQ(SendTo(SLOT_SERIALIZER, WM_SER_READ_TEMPLATE_FILES, nullptr, &map), 1);
    EXPECT_EQ(map.GetCount(), 0);

    // An empty folder is searched nowhere (it would name the drive's root).
    m_extensionAnswer = 1;
    // The extension is known again, so the empty folder alone decides the result.
    m_folderKnown = false;
    EXPECT_EQ(SendTo(SLOT_SERIALIZER, WM_SER_LIST_TEMPLATE_FOLDER, nullptr, &entries), 1);
    EXPECT_EQ(entries.GetSize(), 0);
    EXPECT_EQ(SendTo(SLOT_SERIALIZER, WM_SER_READ_TEMPLATE_FILES, nullptr, &map), 1);
    EXPECT_EQ(map.GetCount(), 0);
}

TEST_F(TemplateFilesTest, ADamagedTemplateEndsTheLoadWithZero)
{
    SaveTemplate(SLOT_CURRENT_SERIALIZER, "Alpha");
    m_templates.Write("Broken.upf", "not a protocol");
    for (int slot : kSlots)
    {
        CMapStringToPtr map;
        EXPECT_EQ(SendTo(slot, WM_SER_READ_TEMPLATE_FILES, nullptr, &map), 0) << slot;
        // A failed load keeps what it had already read, so the caller must still free the map.
        EXPECT_EQ(NamesIn(map), (std::set<std::string>{"Alpha"})) << "read before the damaged file";
        EXPECT_EQ(m_openScopes, 0);
        Free(map);

        CommInterfaceSetting one;
        one.m_FilePath = m_templates.File("Alpha.upf").c_str();
        // Reading one good file works although a damaged one lies beside it.
        EXPECT_EQ(SendTo(slot, WM_SER_READ_TEMPLATE_FILES, reinterpret_cast<void*>(1), &one), 1);
        EXPECT_STREQ(one.m_ProtocolName, "Alpha");
        one.m_FilePath = m_templates.File("Broken.upf").c_str();
        EXPECT_EQ(SendTo(slot, WM_SER_READ_TEMPLATE_FILES, reinterpret_cast<void*>(1), &one), 0);
    }
}
} // namespace TemplateFilesTests
