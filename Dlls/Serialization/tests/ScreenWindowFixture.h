// One format's serializer window in slot 19 with the service and entity doubles around it, for the
// screen document tests of the older formats: each format names its window and version in a row, and
// loads a screen file through the window's load request as the screens list would.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>

#include "CComponentWnd.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "MessageBoxAnswerer.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "ScreenEntitiesDouble.h"
#include "SeededMutation.h"
#include "ServiceDoubles.h"
#include "SlotTable.h"
#include "TempFolder.h"

struct ScreenWindowRow
{
    float formatVersion;
    CComponentWnd* (*newWindow)(HINSTANCE library);
};

class ScreenWindowFixture : public ::testing::Test
{
protected:
    explicit ScreenWindowFixture(const ScreenWindowRow& row) : m_window(row.newWindow(nullptr))
    {
        m_services.m_formatVersion = row.formatVersion;
    }
    ~ScreenWindowFixture() override
    {
        m_services.m_process.Table().RegisterSlot(SLOT_SERIALIZER, nullptr);
        m_window->DestroyWindow();
    }

    // The window starts here, after a format's own constructor has put its other components in their
    // slots, so that it finds them as it would in the editor.
    void SetUp() override
    {
        EXPECT_EQ(m_window->Initialize(), 1);
        m_services.m_process.Table().RegisterSlot(SLOT_SERIALIZER, m_window->GetSafeHwnd());
    }

    // The bytes written as "S0003.scr" and loaded as a screen of the kind for the screen key 0x0042.
    LRESULT Load(ScreenFileRequest& request, const std::string& bytes, int32_t kind = 0)
    {
        request.m_ScreenKind = kind;
        request.m_FilePath = m_folder.Write("S0003.scr", bytes).c_str();
        request.OwnerScreenKey() = 0x0042;
        request.m_Objects.SetLayout({2, 0, 100, 1, 100, 99});
        return SendToSlot(SLOT_SERIALIZER, WM_SER_LOAD_SCREEN, 0, reinterpret_cast<LPARAM>(&request));
    }

    // Seeded mutations of the screen: each loads whole or is refused, creating nothing, and the file
    // keeps its bytes. The count refused.
    int RefusedScreenMutants(const std::string& golden, std::mt19937::result_type seed, int count)
    {
        std::mt19937 random(seed);
        return RefusedMutants(golden, random, count, "",
                              [this](const std::string& bytes, const std::string& label)
                              {
                                  const size_t created = m_entities.m_createdReferences.size();
                                  ScreenFileRequest request;
                                  const LRESULT answer = Load(request, bytes);
                                  EXPECT_TRUE(answer == 0 || answer == 1) << label;
                                  if (answer == 0)
                                  {
                                      EXPECT_EQ(m_entities.m_createdReferences.size(), created) << label;
                                  }
                                  EXPECT_EQ(TempFolder::Read(m_folder.File("S0003.scr")), bytes) << label;
                                  return static_cast<int>(answer);
                              });
    }

    ServiceDoubles m_services;
    ScreenEntitiesDouble m_entities{m_services.m_process};
    TempFolder m_folder;
    MessageBoxAnswerer m_boxes;
    std::unique_ptr<CComponentWnd> m_window;
};
