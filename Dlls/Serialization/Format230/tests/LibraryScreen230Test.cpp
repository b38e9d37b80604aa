// A format-2.30 library screen through the installed Lobi 2.30 library: the 48-byte head with the
// writer's version, the title kept from the request, the picture list's offset after it, the linked
// screens kept from the request, three words after the part area, and the picture list handed to the
// picture manager (1043). A damaged file is refused whole: no object, no picture, the file unchanged.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "Goldens230.h"
#include "InstallationFolder.h"
#include "MessageBoxAnswerer.h"
#include "Module.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "Records/Values/CPictureLibraryList.h"
#include "RecordingWindow.h"
#include "ScreenEntitiesDouble.h"
#include "SeededMutation.h"
#include "ServiceDoubles.h"
#include "SlotTable.h"
#include "TempFolder.h"

namespace LibraryScreen230Tests
{
using golden230::LibraryPicture;
using golden230::ScreenBytes;

// A picture the picture manager was handed: its library's index, number and name.
struct HandedPicture
{
    int library;
    int32_t number;
    std::string name;
    bool operator==(const HandedPicture& other) const
    {
        return library == other.library && number == other.number && name == other.name;
    }
};

// A library screen of a figure, a text figure, a part group of a pie chart and a potentiometer, a lamp,
// eight linked screens and two pictures.
ScreenBytes LibraryContents()
{
    ScreenBytes screen;
    screen.number = 12;
    screen.width = 200;
    screen.height = 120;
    screen.modeWord = 1;
    screen.title = "Pumps";
    screen.figures = golden230::LineFigure() + golden230::TextFigure("Hi");
    for (int16_t linked = 1; linked <= 8; ++linked)
        screen.screenTable += golden230::LinkedScreen(linked, linked, -linked);
    screen.parts = {{golden230::PartGroup(2)},
                    {golden260::PieChart("Pie"), 2, 20},
                    {golden260::PotentioMeter("Knob"), 2, 23},
                    {golden230::Lamp("Lamp"), 2, 12}};
    return screen;
}

const std::vector<LibraryPicture> kTwoPictures = {{4, "Valve"}, {17, "Pump"}};

class LibraryScreen230 : public ::testing::Test
{
protected:
    LibraryScreen230()
        : m_pictureManager(
              [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
              {
                  if (message == WM_PIC_TAKE_SCREEN_PICTURES)
                      TakePictures(wParam, *reinterpret_cast<const CPictureLibraryList*>(lParam));
                  return 1;
              })
    {
        m_services.m_formatVersion = 2.3f;
        m_services.m_process.Table().RegisterSlot(SLOT_PICTURE_MANAGER, m_pictureManager.Handle());
        m_library = AfxLoadLibrary(InstalledFile("Lobi\\LobiSerialization_230.dll").c_str());
    }
    ~LibraryScreen230() override
    {
        if (m_library != nullptr)
            AfxFreeLibrary(m_library);
        m_services.m_process.Table().RegisterSlot(SLOT_PICTURE_MANAGER, nullptr);
    }

    void TakePictures(WPARAM wParam, const CPictureLibraryList& list)
    {
        EXPECT_EQ(wParam, 0u);
        for (int i = 0; i < list.m_Libraries.GetSize(); ++i)
            for (int p = 0; p < list.GetLibrary(i)->m_Pictures.GetSize(); ++p)
            {
                const CPictureEntry& picture = *list.GetLibrary(i)->m_Pictures[p];
                m_handed.push_back({i, picture.m_PictureNumber, static_cast<LPCSTR>(picture.m_PictureName)});
            }
    }

    LRESULT Load(ScreenFileRequest& request, const std::string& bytes)
    {
        request.m_ScreenKind = 2;
        request.m_FilePath = m_folder.Write("L0012.scr", bytes).c_str();
        request.OwnerScreenKey() = 0x0042;
        request.m_Objects.SetLayout({2, 0, 100, 1, 100, 99});
        return SendToSlot(SLOT_SERIALIZER, WM_SER_LOAD_SCREEN, 0, reinterpret_cast<LPARAM>(&request));
    }

    // A damaged file answers 0, makes no object, hands no picture over and keeps its bytes.
    LRESULT LoadExpectingNothingOnRefusal(const std::string& bytes, const std::string& label)
    {
        const size_t created = m_entities.m_createdReferences.size();
        const size_t handed = m_handed.size();
        ScreenFileRequest request;
        const LRESULT answer = Load(request, bytes);
        EXPECT_TRUE(answer == 0 || answer == 1) << label;
        if (answer == 0)
        {
            EXPECT_EQ(m_entities.m_createdReferences.size(), created) << label;
            EXPECT_EQ(m_handed.size(), handed) << label;
        }
        EXPECT_EQ(TempFolder::Read(m_folder.File("L0012.scr")), bytes) << label;
        return answer;
    }

    ServiceDoubles m_services;
    ScreenEntitiesDouble m_entities{m_services.m_process};
    RecordingWindow m_pictureManager;
    std::vector<HandedPicture> m_handed;
    TempFolder m_folder;
    MessageBoxAnswerer m_boxes;
    HINSTANCE m_library = nullptr;
};

// The head's screen values go to the request, the title and the linked screens stay with the document,
// the screen kind stays 2; the figures and parts become objects (the group marked) and both pictures go
// to the picture manager as one library, in file order. The version check reads the same head.
TEST_F(LibraryScreen230, ALibraryScreenGivesItsHeadObjectsAndPictures)
{
    ASSERT_NE(m_library, nullptr);
    const std::string bytes = golden230::LibraryScreen(LibraryContents(), kTwoPictures);
    ScreenFileRequest request;
    request.ScreenName() = "Before";
    request.InputOrder() = 0;
    ASSERT_EQ(Load(request, bytes), 1) << (m_boxes.Count() ? m_boxes.Last().text : "");
    EXPECT_EQ(request.m_ScreenNumber, 12);
    EXPECT_EQ(request.m_Width, 200);
    EXPECT_EQ(request.m_Height, 120);
    EXPECT_EQ(request.m_ScreenKind, 2);
    EXPECT_EQ(request.InputOrder(), 1u);
    EXPECT_STREQ(request.ScreenName(), "Before");
    EXPECT_EQ(request.LinkedScreens().GetSize(), 0);
    const int32_t expected[] = {TYPE_LINE, TYPE_TEXT, TYPE_PIE_CHART, TYPE_POTENTIO_METER, TYPE_LAMP};
    ASSERT_EQ(m_entities.m_createdReferences.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i)
        EXPECT_EQ(m_entities.Object(m_entities.m_createdReferences[i])->m_TypeCode, expected[i]) << i;
    ASSERT_EQ(m_entities.m_markedGroups.size(), 1u);
    EXPECT_EQ(m_entities.m_markedGroups[0], 2);
    const std::vector<HandedPicture> pictures = {{0, 4, "Valve"}, {0, 17, "Pump"}};
    EXPECT_EQ(m_handed, pictures);

    CString version;
    EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_CHECK_LIBRARY_SCREEN_VERSION, reinterpret_cast<WPARAM>(&version),
                         reinterpret_cast<LPARAM>(&request)),
              1);
    EXPECT_STREQ(version, "2.3000");
}

// A picture list that starts with its zero word hands nothing to the picture manager; the screen loads.
TEST_F(LibraryScreen230, AnEmptyPictureListHandsNothingOver)
{
    ASSERT_NE(m_library, nullptr);
    ScreenFileRequest request;
    ASSERT_EQ(Load(request, golden230::LibraryScreen(LibraryContents(), {})), 1);
    EXPECT_EQ(m_entities.m_createdReferences.size(), 5u);
    EXPECT_TRUE(m_handed.empty());
    EXPECT_EQ(m_pictureManager.Count(WM_PIC_TAKE_SCREEN_PICTURES), 0);
}

// A library screen file that is not there is told (message 212) and loads nothing.
TEST_F(LibraryScreen230, AMissingLibraryScreenIsToldAndLoadsNothing)
{
    ASSERT_NE(m_library, nullptr);
    ScreenFileRequest request;
    request.m_ScreenKind = 2;
    request.m_FilePath = m_folder.File("L0099.scr").c_str();
    request.m_Objects.SetLayout({2, 0, 100, 1, 100, 99});
    EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_LOAD_SCREEN, 0, reinterpret_cast<LPARAM>(&request)), 0);
    ASSERT_GT(m_boxes.Count(), 0u);
    EXPECT_EQ(m_boxes.Last().text, std::string(ServiceDoubles::MessageText(TXT_MSG_SER_FILE_MISSING)));
    EXPECT_EQ(m_entities.m_createdReferences.size(), 0u);
    EXPECT_TRUE(m_handed.empty());
}

// Damaged library screens are refused whole, each in its own way, and so is any seeded mutant that does
// not load whole.
TEST_F(LibraryScreen230, ADamagedLibraryScreenIsRefusedWhole)
{
    ASSERT_NE(m_library, nullptr);
    const std::string golden = golden230::LibraryScreen(LibraryContents(), kTwoPictures);
    const auto withWord = [&golden](size_t at, uint32_t value)
    {
        std::string bytes = golden;
        golden260::Put<uint32_t>(bytes, at, value);
        return bytes;
    };
    // the picture list's offset stands right before the figure area
    const uint32_t figureArea = ValueAt<uint32_t>(golden, 12);
    const uint32_t pictureList = ValueAt<uint32_t>(golden, figureArea - 8);
    struct Case
    {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"a picture list past the file's end", withWord(figureArea - 8, static_cast<uint32_t>(golden.size()) + 4)},
        {"a picture list inside the object table", withWord(figureArea - 8, pictureList - 12)},
        {"a figure area in the title's place", withWord(12, 52)},
        {"a picture name without its end", golden.substr(0, golden.size() - 9)},
        {"a picture list cut before its zero word", golden.substr(0, golden.size() - 4)},
        {"a file cut inside its object table", golden.substr(0, pictureList - 40)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LoadExpectingNothingOnRefusal(c.bytes, c.what), 0) << c.what;
    EXPECT_TRUE(m_handed.empty());
    EXPECT_EQ(m_entities.m_createdReferences.size(), 0u);
    EXPECT_EQ(LoadExpectingNothingOnRefusal(golden, "the golden"), 1);

    std::mt19937 random(2302);
    const int refused = RefusedMutants(golden, random, 300, "",
                                       [this](const std::string& bytes, const std::string& label)
                                       { return LoadExpectingNothingOnRefusal(bytes, label); });
    EXPECT_GT(refused, 0);
}
} // namespace LibraryScreen230Tests
