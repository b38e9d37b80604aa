#include "ScreenWindowFixture.h"

#include "Contracts/Serializer/SerializerMessages.h"
#include "SeededMutation.h"
#include "SlotTable.h"

ScreenWindowFixture::ScreenWindowFixture(const ScreenWindowRow& row) : m_window(row.newWindow(nullptr))
{
    m_services.m_formatVersion = row.formatVersion;
}

ScreenWindowFixture::~ScreenWindowFixture()
{
    m_services.m_process.Table().RegisterSlot(SLOT_SERIALIZER, nullptr);
    m_window->DestroyWindow();
}

void ScreenWindowFixture::SetUp()
{
    EXPECT_EQ(m_window->Initialize(), 1);
    m_services.m_process.Table().RegisterSlot(SLOT_SERIALIZER, m_window->GetSafeHwnd());
}

LRESULT ScreenWindowFixture::Load(ScreenFileRequest& request, const std::string& bytes, int32_t kind)
{
    request.m_ScreenKind = kind;
    request.m_FilePath = m_folder.Write("S0003.scr", bytes).c_str();
    request.OwnerScreenKey() = 0x0042;
    request.m_Objects.SetLayout({2, 0, 100, 1, 100, 99});
    return SendToSlot(SLOT_SERIALIZER, WM_SER_LOAD_SCREEN, 0, reinterpret_cast<LPARAM>(&request));
}

int ScreenWindowFixture::RefusedScreenMutants(const std::string& golden, std::mt19937::result_type seed, int count)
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
