// Key records that no editor part filled (as a record is made, or as a generator of project files
// stores it) still store the head length that counts their texts and the key mark: a reader finds the
// mark behind the texts and takes them for key records, not for word records. Through the installed
// 4.70 libraries of both series, which refused such a screen as damaged.
#include <gtest/gtest.h>

#include <vector>

#include "Contracts/Serializer/SerializerMessages.h"
#include "DeviceManagerDouble.h"
#include "Format470/ScreenRecordClasses.h"
#include "FormatProfile.h"
#include "InstallationFolder.h"
#include "MessageBoxAnswerer.h"
#include "Records/PartBases/CPartFileRecord.h"
#include "Records/ScreenObjects/KeyCommandRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "ScreenDocumentFixtures.h"
#include "ScreenEntitiesDouble.h"
#include "ServiceDoubles.h"
#include "SlotTable.h"
#include "TempFolder.h"

namespace KeyRecordsLoadTests
{
void CommentLead(CPartFileRecord& record)
{
    record.m_ObjectComment = "Lead";
}

TEST(KeyRecordsLoad, NewKeyRecordsLoadAsKeyRecordsThroughTheInstalled470LibrariesOfBothSeries)
{
    ServiceDoubles services;
    ScreenEntitiesDouble entities{services.m_process};
    entities.m_keepPartsWhole = true;
    DeviceManagerDouble devices{services.m_process};
    MessageBoxAnswerer boxes;
    TempFolder folder;
    // The comment makes the command's head longer than a head of two empty texts; the word button
    // behind them is read only where both lengths led the reader to its start.
    const std::vector<FixturePart> parts = {{TYPE_KEY_BUTTON, "Key", 10, 20},
                                            {TYPE_KEY_COMMAND, "Cmd", 30, 20, {}, &CommentLead},
                                            {TYPE_WORD_BUTTON, "Word", 50, 20}};
    const struct
    {
        const char* library;
        const FormatProfile* profile;
    } cases[] = {{"Rask\\RaskSerialization_470.dll", &kRask470Profile},
                 {"Seva\\SevaSerialization_470.dll", &kSeva470Profile}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.library);
        HINSTANCE installed = AfxLoadLibrary(InstalledFile(c.library).c_str());
        ASSERT_NE(installed, nullptr);
        folder.Write("B0001.scr", BaseScreenBytes(parts, ExpectedBytes().U32(0xFFFFFFFF).Bytes(), std::string(), 1,
                                                  &Format470Records(), std::string(), c.profile));
        ScreenFileRequest request;
        request.m_ScreenKind = 0;
        request.m_Objects.SetLayout({2, 0, 100, 1, 100, 99});
        request.m_FilePath = folder.File("B0001.scr").c_str();
        const size_t created = entities.m_createdReferences.size();
        EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_LOAD_SCREEN, 0, reinterpret_cast<LPARAM>(&request)), 1)
            << (boxes.Count() != 0 ? boxes.Last().text : std::string());
        std::vector<int32_t> kinds;
        for (size_t i = created; i < entities.m_createdReferences.size(); ++i)
            kinds.push_back(entities.Object(entities.m_createdReferences[i])->m_TypeCode);
        EXPECT_EQ(kinds, (std::vector<int32_t>{TYPE_KEY_BUTTON, TYPE_KEY_COMMAND, TYPE_WORD_BUTTON}));
        if (kinds.size() == 3)
        {
            const FigureRecord& command = *entities.Object(entities.m_createdReferences[created + 1]);
            EXPECT_EQ(dynamic_cast<const KeyCommandRecord&>(command).m_Comment, CString("Lead"));
        }
        AfxFreeLibrary(installed);
        services.m_process.Table().RegisterSlot(SLOT_SERIALIZER, nullptr);
    }
    EXPECT_EQ(boxes.Count(), 0u);
}
} // namespace KeyRecordsLoadTests
