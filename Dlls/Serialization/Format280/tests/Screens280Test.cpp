// The format-2.80 screen documents through requests 1025 and 1026 of the Mivo 2.80 window: the 2.70
// documents, but that a base or popup screen keeps the input order 2 (the inputs keep their numbers)
// in its header's word 10, a library screen still 0 or 1, and a library screen stores its pictures'
// names with the extension of their kind (".NMF" for kind 12, else ".SBP"), a load handing the kind
// back to the picture manager.
#include <gtest/gtest.h>

#include <string>

#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Documents/CLibraryScreenArchiveDocument.h"
#include "Format280/Documents/ScreenDocuments280.h"
#include "FormatProfile.h"
#include "Goldens270.h"
#include "LibraryScreenPictures.h"
#include "MessageBoxAnswerer.h"
#include "RecordingWindow.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "Records/Values/CPictureLibraryList.h"
#include "ScreenEntitiesDouble.h"
#include "Service/CSerializerWnd.h"
#include "ServiceDoubles.h"
#include "SlotTable.h"
#include "TempFolder.h"

namespace Screens280Test
{
// The Mivo 2.80 window with its document factory over the serializer tests' doubles.
class Screens280 : public ::testing::Test
{
protected:
    Screens280() : m_window(ser280::kMivo280Profile.Requests())
    {
        m_services.m_formatVersion = 2.8f;
        m_pictures.SetScript(LibraryScreenPictures(m_handedOver));
        m_services.m_process.Table().RegisterSlot(SLOT_PICTURE_MANAGER, m_pictures.Handle());
        m_window.SetDocumentFactory(&ser280::NewScreenDocument<ser280::kMivo280Profile>);
        EXPECT_EQ(m_window.Initialize(), 1);
        m_services.m_process.Table().RegisterSlot(SLOT_SERIALIZER, m_window.GetSafeHwnd());
    }
    ~Screens280() override
    {
        m_services.m_process.Table().RegisterSlot(SLOT_SERIALIZER, nullptr);
        m_window.DestroyWindow();
    }
    static LRESULT Ask(UINT request, ScreenFileRequest& screen)
    {
        return SendToSlot(SLOT_SERIALIZER, request, 0, reinterpret_cast<LPARAM>(&screen));
    }
    void Prepare(ScreenFileRequest& request, int32_t kind, const std::string& file, uint32_t inputOrder)
    {
        request.m_ScreenKind = kind;
        request.m_FilePath = m_folder.File(file).c_str();
        request.OwnerScreenKey() = 0x0042;
        request.m_Objects.SetLayout({2, 0, 100, 1, 100, 99});
        request.ScreenName() = kind == 2 ? "LIB1" : "MAIN";
        request.m_ScreenNumber = kind == 2 ? 4 : 3;
        request.m_Width = kind == 2 ? 640 : 320;
        request.m_Height = kind == 2 ? 480 : 240;
        request.m_BackgroundColor = 0x050505;
        request.InputOrder() = inputOrder;
    }
    std::string Saved(ScreenFileRequest& request)
    {
        EXPECT_EQ(Ask(WM_SER_SAVE_SCREEN, request), 1) << (m_boxes.Count() ? m_boxes.Last().text : "");
        return TempFolder::Read(std::string(request.m_FilePath));
    }

    ServiceDoubles m_services;
    ScreenEntitiesDouble m_entities{m_services.m_process};
    RecordingWindow m_pictures;
    CString m_handedOver;
    TempFolder m_folder;
    MessageBoxAnswerer m_boxes;
    CSerializerWnd m_window;
};
} // namespace Screens280Test

using namespace Screens280Test;

// Word 10 of a base or popup screen's header holds the order 0, 1 or 2 and gives it back; a library
// screen keeps 0 or 1 and stores 0 for the order 2.
TEST_F(Screens280, ABaseOrPopupScreenKeepsTheInputOrder2AndALibraryScreenDoesNot)
{
    struct Case
    {
        int32_t kind;
        uint32_t order;
        uint8_t stored;
        uint32_t loaded;
    } cases[] = {{0, 0, 0, 0}, {0, 1, 1, 1}, {0, 2, 2, 2}, {1, 2, 2, 2}, {2, 1, 1, 1}, {2, 2, 0, 0}};
    for (const Case& c : cases)
    {
        ScreenFileRequest request;
        Prepare(request, c.kind, "screen.scr", c.order);
        const std::string bytes = Saved(request);
        ASSERT_GT(bytes.size(), 12u) << c.kind << " " << c.order;
        EXPECT_EQ(static_cast<uint8_t>(bytes[10]), c.stored) << c.kind << " " << c.order;
        EXPECT_EQ(bytes[11], 0) << c.kind << " " << c.order;
        ScreenFileRequest loaded;
        Prepare(loaded, c.kind, "screen.scr", 9);
        ASSERT_EQ(Ask(WM_SER_LOAD_SCREEN, loaded), 1) << c.kind << " " << c.order;
        EXPECT_EQ(loaded.InputOrder(), c.loaded) << c.kind << " " << c.order;
    }
}

// The 2.70 library screen's bytes (version 2.80) with the names "P1.SBP" and "VALVE.NMF"; read back, the
// names lose their extension and "VALVE" is of kind 12 again; a bare name or another extension is of
// the default kind.
TEST_F(Screens280, ALibraryScreenStoresItsPicturesNamesWithTheirExtensions)
{
    ScreenFileRequest request;
    Prepare(request, 2, "library.scr", 1);
    std::string golden = golden270::LibraryScreen({{3, "P1.SBP"}, {7, "VALVE.NMF"}});
    golden[20] = static_cast<char>(0x80);
    EXPECT_EQ(Saved(request), golden);

    ScreenFileRequest loaded;
    Prepare(loaded, 2, "library.scr", 1);
    ASSERT_EQ(Ask(WM_SER_LOAD_SCREEN, loaded), 1);
    EXPECT_STREQ(m_handedOver, "3=P1/0;7=VALVE/12;");
    EXPECT_EQ(Saved(loaded), golden);

    std::string other = golden270::LibraryScreen({{3, "P1"}, {7, "VALVE.nmf"}, {8, "LOGO.SBP.NMF"}});
    m_folder.Write("other.scr", other);
    ScreenFileRequest read;
    Prepare(read, 2, "other.scr", 1);
    m_handedOver.Empty();
    ASSERT_EQ(Ask(WM_SER_LOAD_SCREEN, read), 1);
    EXPECT_STREQ(m_handedOver, "3=P1/0;7=VALVE/12;8=LOGO/0;");
}
