// A 2.30 screen of every display and input kind loaded through the installed Lobi 2.30 library, stored
// by the installed current-format serializer and read back by it: every part comes back of its kind, and
// field by field as the 2.30 load gave it but for the fields the conversion rules keep apart (the
// numeric and character inputs' design kind, which 2.30 does not store and the current format reads as
// the library's).
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Contracts/Serializer/SerializerMessages.h"
#include "ConversionFieldRules.h"
#include "EditorRecordFields.h"
#include "Goldens230.h"
#include "InstallationFolder.h"
#include "MessageBoxAnswerer.h"
#include "Module.h"
#include "Records/ScreenObjects/FigureRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "ScreenEntitiesDouble.h"
#include "ServiceDoubles.h"
#include "SlotTable.h"
#include "TempFolder.h"

class TakeOver230 : public ::testing::Test
{
protected:
    TakeOver230()
    {
        m_services.m_formatVersion = 2.3f;
        m_entities.m_keepPartsWhole = true; // every field of the parts is compared
        m_older = AfxLoadLibrary(InstalledFile("Lobi\\LobiSerialization_230.dll").c_str());
        m_current = AfxLoadLibrary(InstalledFile("Lobi\\LobiSerialization.dll").c_str());
    }
    ~TakeOver230() override
    {
        if (m_current != nullptr)
            AfxFreeLibrary(m_current);
        if (m_older != nullptr)
            AfxFreeLibrary(m_older);
    }

    LRESULT Request(int slot, UINT message, ScreenFileRequest& request, const std::string& file)
    {
        request.m_ScreenKind = 0;
        request.m_FilePath = m_folder.File(file).c_str();
        request.OwnerScreenKey() = 0x0042;
        if (message == WM_SER_LOAD_SCREEN)
            request.m_Objects.SetLayout({2, 0, 100, 1, 100, 99});
        return SendToSlot(slot, message, 0, reinterpret_cast<LPARAM>(&request));
    }

    ServiceDoubles m_services;
    ScreenEntitiesDouble m_entities{m_services.m_process};
    TempFolder m_folder;
    MessageBoxAnswerer m_boxes;
    HINSTANCE m_older = nullptr;
    HINSTANCE m_current = nullptr;
};

TEST_F(TakeOver230, EveryDisplayAndInputComesBackFromTheCurrentFormatFieldByField)
{
    ASSERT_NE(m_older, nullptr);
    ASSERT_NE(m_current, nullptr);
    golden230::ScreenBytes screen;
    screen.parts = golden230::EveryDisplayAndInput();
    m_folder.Write("S0003.scr", golden230::BaseScreen(screen));
    ScreenFileRequest older;
    ASSERT_EQ(Request(SLOT_SERIALIZER, WM_SER_LOAD_SCREEN, older, "S0003.scr"), 1);
    const size_t parts = m_entities.m_createdReferences.size();
    ASSERT_EQ(parts, screen.parts.size());
    ASSERT_EQ(Request(SLOT_CURRENT_SERIALIZER, WM_SER_SAVE_SCREEN, older, "B0003.scr"), 1)
        << (m_boxes.Count() ? m_boxes.Last().text : "");
    ScreenFileRequest current;
    ASSERT_EQ(Request(SLOT_CURRENT_SERIALIZER, WM_SER_LOAD_SCREEN, current, "B0003.scr"), 1)
        << (m_boxes.Count() ? m_boxes.Last().text : "");
    ASSERT_EQ(m_entities.m_createdReferences.size(), 2 * parts);
    for (size_t i = 0; i < parts; ++i)
    {
        const FigureRecord& by230 = *m_entities.Object(m_entities.m_createdReferences[i]);
        const FigureRecord& byCurrent = *m_entities.Object(m_entities.m_createdReferences[parts + i]);
        std::string differences;
        for (const std::string& field : EditorRecordFields::Differences(by230, byCurrent))
            differences += field + "; ";
        EXPECT_EQ(ConversionFieldRules::KeptApart(by230, byCurrent), differences)
            << "type code " << by230.m_TypeCode;
    }
}
