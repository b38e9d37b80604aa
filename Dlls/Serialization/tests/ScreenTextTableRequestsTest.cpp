// The text tables of one screen through both installed serializers, with the project manager's
// request record: what 1068 writes for a base and a popup screen, 1069 reads back and hands to the
// screen objects; a table of another project is refused at its cell and closed with the file's path.
#include <gtest/gtest.h>

#include <string>

#include "Contracts/ProjectManager/TextCsvExchange.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "InstallationFolder.h"
#include "MessageBoxAnswerer.h"
#include "Module.h"
#include "Records/ScreenObjects/CObjectGroupList.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "ScreenEntitiesDouble.h"
#include "ServiceDoubles.h"
#include "SlotTable.h"
#include "TempFolder.h"

namespace ScreenTextTableRequestsTests
{
constexpr int kSlots[] = {SLOT_CURRENT_SERIALIZER, SLOT_SERIALIZER};

class ScreenTextTableRequests : public ::testing::Test
{
protected:
    ScreenTextTableRequests()
    {
        // The libraries' windows take their slots through the table's own hub; the serializers'
        // checks then go to the services' hub.
        m_services.m_process.Table().RegisterSlot(SLOT_HUB, m_services.m_process.HubWindow());
        m_current = AfxLoadLibrary(InstalledFile("Seva\\SevaSerialization.dll").c_str());
        m_version470 = AfxLoadLibrary(InstalledFile("Seva\\SevaSerialization_470.dll").c_str());
        m_services.m_process.Table().RegisterSlot(SLOT_HUB, m_services.m_hub.Handle());
        // Font 12 of the font list is of type 4.
        m_services.m_fontOfType[4] = 12;
        m_services.m_typeOfFont[12] = 4;
    }
    ~ScreenTextTableRequests() override
    {
        AfxFreeLibrary(m_version470);
        AfxFreeLibrary(m_current);
    }

    // A screen of the kind, number 3, holding one arc; a popup's title is in font 12 of the font list.
    void Prepare(ScreenFileRequest& request, int32_t kind)
    {
        request.m_ScreenKind = kind;
        request.m_Objects.SetLayout({2, 0, 100, 1, 100, 99});
        request.m_FilePath = m_folder.File("unused.scr").c_str();
        request.ScreenName() = "AB";
        request.m_ScreenNumber = 3;
        request.m_Width = 200;
        request.m_Height = 100;
        request.ScreenFont() = 12;
        request.m_Objects.InsertAt(new CObjectGroupItem(m_entities.AddObject(TYPE_ARC, "A", 10, 20), 0, CString()),
                                   0, -1);
    }
    LRESULT Send(int slot, UINT message, int format, ScreenFileRequest& request)
    {
        TextCsvExchange table;
        table.m_Path = m_folder.File("texts.csv").c_str();
        table.m_Category = format;
        table.m_Separator = ",";
        return SendToSlot(slot, message, reinterpret_cast<WPARAM>(&table), reinterpret_cast<LPARAM>(&request));
    }
    std::string Written() const { return TempFolder::Read(m_folder.File("texts.csv")); }

    ServiceDoubles m_services;
    ScreenEntitiesDouble m_entities{m_services.m_process};
    TempFolder m_folder;
    MessageBoxAnswerer m_boxes;
    HINSTANCE m_current = nullptr;
    HINSTANCE m_version470 = nullptr;
};

TEST_F(ScreenTextTableRequests, EachSerializerReadsBackTheTableItWroteForABaseAndAPopupScreen)
{
    ASSERT_NE(m_current, nullptr);
    ASSERT_NE(m_version470, nullptr);
    struct Case
    {
        int32_t kind;
        int format;
        const char* head;
    };
    const Case cases[] = {{0, 0, "T20000,Plant\r\nT20001,T20002\r\nT20005,T20006,"},
                          {1, 1, "T20000,Plant\r\nT20001,T20003\r\nT20005,T20007,"}};
    for (int slot : kSlots)
        for (const Case& c : cases)
        {
            ScreenFileRequest request;
            Prepare(request, c.kind);
            const size_t before = m_boxes.Count();
            ASSERT_EQ(Send(slot, WM_SER_EXPORT_TEXT_FILE, c.format, request), 1) << slot << "/" << c.kind;
            EXPECT_EQ(Written().rfind(c.head, 0), 0u) << slot << "/" << c.kind << ": " << Written();
            m_entities.m_window.Clear();
            EXPECT_EQ(Send(slot, WM_SER_IMPORT_TEXT_FILE, c.format, request), 1)
                << slot << "/" << c.kind << ": " << m_boxes.Last().text;
            EXPECT_EQ(m_entities.m_window.Count(WM_SE_SET_RECORDS), 1) << slot << "/" << c.kind;
            EXPECT_EQ(m_boxes.Count(), before + 2) << slot << "/" << c.kind << ": the two questions";
        }
}

TEST_F(ScreenTextTableRequests, ATableOfAnotherProjectIsRefusedAtItsCellAndClosedWithItsPath)
{
    ASSERT_NE(m_current, nullptr);
    ASSERT_NE(m_version470, nullptr);
    for (int slot : kSlots)
    {
        ScreenFileRequest request;
        Prepare(request, 0);
        ASSERT_EQ(Send(slot, WM_SER_EXPORT_TEXT_FILE, 0, request), 1) << slot;
        std::string table = Written();
        table.replace(table.find("Plant"), 5, "Other");
        m_folder.Write("texts.csv", table);
        m_entities.m_window.Clear();
        const size_t before = m_boxes.Count();
        EXPECT_EQ(Send(slot, WM_SER_IMPORT_TEXT_FILE, 0, request), 0) << slot;
        EXPECT_EQ(m_entities.m_window.Count(WM_SE_SET_RECORDS), 0) << slot;
        const std::vector<MessageBoxAnswerer::Box> boxes = m_boxes.Boxes();
        ASSERT_EQ(boxes.size(), before + 2) << slot;
        EXPECT_EQ(boxes[before].text, "Line 1, column 2: M25040") << slot;
        EXPECT_NE(boxes[before + 1].text.find(m_folder.File("texts.csv")), std::string::npos) << slot;
    }
}
} // namespace ScreenTextTableRequestsTests
