// The screen documents of format 4.20 through each series' service window. The popup header: the Seva
// header keeps the percentage in byte 53 and the popup mode in byte 54, folds the old one-shot flag into
// mode 1 and keeps the fifth option flag in bit 5 only in modes 0 and 2, bit 3 clear; the Rask header
// keeps the 4.10 bytes, for which no later layout is given. A saved key button comes back with the key
// texts the Seva records store, and a lamp's size font its size.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <utility>
#include <string>

#include "Contracts/Serializer/SerializerMessages.h"
#include "DeviceManagerDouble.h"
#include "Records/ScreenObjects/CObjectGroupList.h"
#include "Documents/CPopupScreenArchiveDocument.h"
#include "Format410/Documents/ScreenDocuments410.h"
#include "Format410/Serializer410Builds.h"
#include "Format420/Documents/ScreenDocumentFormat420.h"
#include "Format420/Serializer420Builds.h"
#include "MessageBoxAnswerer.h"
#include "RecordingWindow.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "Records/ScreenObjects/LampRecord.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "ScreenEntitiesDouble.h"
#include "Service/CSerializerWnd.h"
#include "Parts410.h"
#include "SeededMutation.h"
#include "ServiceDoubles.h"
#include "SlotTable.h"
#include "TempFolder.h"

namespace ScreenDocuments420Test
{
class ScreenDocuments420 : public ::testing::Test
{
protected:
    void Open(const SerializerBuild& build, ScreenDocumentFactory documents)
    {
        Close();
        m_window = std::make_unique<CSerializerWnd>(build);
        m_window->SetDocumentFactory(documents);
        ASSERT_EQ(m_window->Initialize(), 1);
        m_services.m_process.Table().RegisterSlot(SLOT_SERIALIZER, m_window->GetSafeHwnd());
        // The last component told of a saved screen gives the save its answer.
        m_users.SetScript([](UINT, WPARAM, LPARAM) -> LRESULT { return 1; });
        m_services.m_process.Table().RegisterSlot(SLOT_USER_MANAGER, m_users.Handle());
    }

    void Close()
    {
        m_services.m_process.Table().RegisterSlot(SLOT_SERIALIZER, nullptr);
        if (m_window)
            m_window->DestroyWindow();
        m_window.reset();
    }

    void TearDown() override { Close(); }

    // An empty popup "AB", number 2, 200 x 100, with all five option flags set.
    void PopupRequest(ScreenFileRequest& request)
    {
        request.m_ScreenKind = 1;
        request.m_FilePath = m_folder.File("P0002.scr").c_str();
        request.m_Objects.SetLayout({2, 0, 100, 1, 100, 99});
        request.ScreenName() = "AB";
        request.m_ScreenNumber = 2;
        request.m_Width = 200;
        request.m_Height = 100;
        for (int flag = 0; flag < ScreenFileRequest::kPopupOptionFlags; ++flag)
            request.PopupOptionFlag(flag) = 1;
    }

    static LRESULT Send(UINT message, ScreenFileRequest& request)
    {
        return SendToSlot(SLOT_SERIALIZER, message, 0, reinterpret_cast<LPARAM>(&request));
    }

    std::string Stored() const { return TempFolder::Read(m_folder.File("P0002.scr")); }

    LRESULT LoadInto(ScreenFileRequest& loaded)
    {
        loaded.m_ScreenKind = 1;
        loaded.m_FilePath = m_folder.File("P0002.scr").c_str();
        return Send(WM_SER_LOAD_SCREEN, loaded);
    }

    // A base screen of the one part saved (1025) and loaded (1026) through the open window: the part
    // the load created, null when either request fails or the load creates another count of parts.
    const FigureRecord* SavedAndLoaded(std::unique_ptr<FigureRecord> part)
    {
        const uint32_t saved = m_entities.AddRecord(std::move(part));
        ScreenFileRequest request;
        request.m_ScreenKind = 0;
        request.m_FilePath = m_folder.File("B0003.scr").c_str();
        request.m_Objects.SetLayout({2, 0, 100, 1, 100, 99});
        request.ScreenName() = "MAIN";
        request.m_ScreenNumber = 3;
        request.m_Width = 320;
        request.m_Height = 240;
        request.m_Objects.InsertAt(new CObjectGroupItem(saved, 0, CString()), 1, -1);
        EXPECT_EQ(Send(WM_SER_SAVE_SCREEN, request), 1);

        ScreenFileRequest loaded;
        loaded.m_ScreenKind = 0;
        loaded.m_FilePath = m_folder.File("B0003.scr").c_str();
        const size_t created = m_entities.m_createdReferences.size();
        EXPECT_EQ(Send(WM_SER_LOAD_SCREEN, loaded), 1);
        if (m_entities.m_createdReferences.size() != created + 1)
            return nullptr;
        return m_entities.Object(m_entities.m_createdReferences.back());
    }

    ServiceDoubles m_services;
    ScreenEntitiesDouble m_entities{m_services.m_process};
    DeviceManagerDouble m_devices{m_services.m_process};
    TempFolder m_folder;
    RecordingWindow m_users;
    // A refused file tells the user; the boxes are answered.
    MessageBoxAnswerer m_boxes;
    std::unique_ptr<CSerializerWnd> m_window;
};

// Each request's popup properties as the Seva header stores them and the request holds them after the
// save and after a load of the stored file.
TEST_F(ScreenDocuments420, TheSevaHeaderKeepsThePercentageAndTheModeAndFoldsTheOldFlagIntoMode1)
{
    const struct
    {
        const char* name;
        uint32_t mode;
        uint32_t oneShot;
        const char* percentage;
        uint8_t bits;        // byte 9: bits 0, 1, 2, 4 and 5, bit 3 never
        uint8_t byte53;
        uint8_t byte54;
        uint32_t modeAfterSave;
        const char* percentageLoaded;
    } cases[] = {
        {"OldFlagBecomesMode1", 0, 1, "80%", 0x17, 80, 1, 1, "80%"},
        {"Mode2KeepsTheFifthFlag", 2, 0, "75%", 0x37, 75, 2, 2, "75%"},
        {"Mode0KeepsTheFifthFlag", 0, 0, "  42 %", 0x37, 42, 0, 0, "42%"},
        {"Mode1NeverStoresBit5", 1, 0, "100%", 0x17, 100, 1, 1, "100%"},
        {"EmptyPercentageStores0", 2, 0, "", 0x37, 0, 2, 2, "0%"},
        {"NoPercentSignStores0", 2, 0, "60", 0x37, 0, 2, 2, "0%"},
        {"NoNumberBeforeTheSign", 2, 0, "x50%", 0x37, 0, 2, 2, "0%"},
        {"TheLastSignCounts", 2, 0, "30%20%", 0x37, 30, 2, 2, "30%"},
        // a mode outside the three leaves byte 54 at 0 and the fifth flag unstored
        {"UnknownModeLeavesByte54", 5, 0, "50%", 0x17, 50, 0, 5, "50%"},
    };
    Open(ser420::Seva420Build(), &ser420::NewSevaScreenDocument);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        ScreenFileRequest request;
        PopupRequest(request);
        request.PopupMode() = c.mode;
        request.PopupOneShotFlag() = c.oneShot;
        request.PercentageText() = c.percentage;
        ASSERT_EQ(Send(WM_SER_SAVE_SCREEN, request), 1);
        EXPECT_EQ(c.modeAfterSave, request.PopupMode());
        EXPECT_EQ(0u, request.PopupOneShotFlag());
        const std::string stored = Stored();
        ASSERT_GE(stored.size(), 56u);
        EXPECT_EQ(c.bits, static_cast<uint8_t>(stored[9]));
        EXPECT_EQ(c.byte53, static_cast<uint8_t>(stored[53]));
        EXPECT_EQ(c.byte54, static_cast<uint8_t>(stored[54]));

        ScreenFileRequest loaded;
        loaded.PopupMode() = 7; // a stored mode outside the three leaves the request's own
        ASSERT_EQ(LoadInto(loaded), 1);
        EXPECT_EQ(c.byte54, loaded.PopupMode());
        EXPECT_STREQ(c.percentageLoaded, loaded.PercentageText());
        EXPECT_EQ(0u, loaded.PopupOneShotFlag());
        for (int flag = 0; flag < 4; ++flag)
            EXPECT_EQ(1u, loaded.PopupOptionFlag(flag)) << flag;
        EXPECT_EQ((c.bits >> 5) & 1u, loaded.PopupOptionFlag(4));
    }
}

// A stored mode byte outside 0 to 2 leaves the request's mode as it was; bit 3, which format 4.10 gave a
// flag, is not read.
TEST_F(ScreenDocuments420, TheSevaLoadKeepsTheRequestsModeForAModeByteOutsideTheThreeAndReadsNoBit3)
{
    Open(ser420::Seva420Build(), &ser420::NewSevaScreenDocument);
    ScreenFileRequest request;
    PopupRequest(request);
    request.PopupMode() = 2;
    ASSERT_EQ(Send(WM_SER_SAVE_SCREEN, request), 1);
    std::string stored = Stored();
    ASSERT_GE(stored.size(), 56u);
    stored[54] = 3;
    stored[9] = static_cast<char>(stored[9] | 0x08);
    m_folder.Write("P0002.scr", stored);
    for (uint32_t mode : {0u, 1u, 2u})
    {
        ScreenFileRequest loaded;
        loaded.PopupMode() = mode;
        loaded.PopupOneShotFlag() = 0;
        ASSERT_EQ(LoadInto(loaded), 1);
        EXPECT_EQ(mode, loaded.PopupMode());
        EXPECT_EQ(0u, loaded.PopupOneShotFlag());
    }
}

TEST(PopupPercentage420, ThePercentageIsTheNumberTheTextStartsWithBeforeItsLastPercentSign)
{
    const std::pair<const char*, int> cases[] = {
        {"80%", 80}, {"  42 %", 42}, {"+7%", 7}, {"-1%", 255}, {"300%", 44}, {"x50%", 0},
        {"30%20%", 30}, {"60", 0}, {"", 0}, {"%", 0}, {"12ab%", 12}};
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(CPopupScreenArchiveDocument::LeadingPercentageOf(text), expected) << text;
}

// The Rask 4.20 build stores a popup as the Rask 4.10 build does, byte for byte, and reads it back the
// same way.
TEST_F(ScreenDocuments420, TheRaskHeaderKeepsThe410Bytes)
{
    auto saveThrough = [this](const SerializerBuild& build, ScreenDocumentFactory documents, ScreenFileRequest& request)
    {
        Open(build, documents);
        PopupRequest(request);
        request.PopupOptionFlag(1) = 0;
        request.PopupMode() = 2;
        request.PercentageText() = "80%";
        EXPECT_EQ(Send(WM_SER_SAVE_SCREEN, request), 1);
        return Stored();
    };
    ScreenFileRequest request410;
    const std::string stored410 = saveThrough(ser410::Rask410Build(), &ser410::NewScreenDocument, request410);
    ScreenFileRequest request420;
    const std::string stored420 = saveThrough(ser420::Rask420Build(), &ser420::NewRaskScreenDocument, request420);
    ASSERT_GE(stored420.size(), 56u);
    EXPECT_EQ(stored410, stored420);
    EXPECT_EQ(0, stored420[53]);
    EXPECT_EQ(0, stored420[54]);
    EXPECT_EQ(2u, request420.PopupMode());

    ScreenFileRequest loaded;
    loaded.PopupMode() = 1;
    ASSERT_EQ(LoadInto(loaded), 1);
    EXPECT_EQ(1u, loaded.PopupMode());
    for (int flag = 0; flag < ScreenFileRequest::kPopupOptionFlags; ++flag)
        EXPECT_EQ(flag == 1 ? 0u : 1u, loaded.PopupOptionFlag(flag)) << flag;
}
// A base screen of one key button whose key code names both its texts, saved (1025) and loaded (1026)
// through each window: the Seva key record stores the texts and gives them back, the Rask one keeps
// the 4.10 bytes, which hold none.
TEST_F(ScreenDocuments420, AKeyButtonsTextsComeBackThroughTheSevaDocumentsAlone)
{
    const struct
    {
        const SerializerBuild& build;
        ScreenDocumentFactory documents;
        const char* textA;
        const char* textB;
    } cases[] = {{ser420::Seva420Build(), &ser420::NewSevaScreenDocument, "ab", "abcd"},
                 {ser420::Rask420Build(), &ser420::NewRaskScreenDocument, "", ""}};
    m_entities.m_keepPartsWhole = true;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.build.name);
        Open(c.build, c.documents);
        auto key = std::make_unique<KeyButtonRecord>();
        key->m_TypeCode = 504;
        key->NameText() = "K";
        key->m_StartPoint = CPoint(10, 20);
        key->m_EndPoint = CPoint(109, 59);
        key->KeyCode() = 0xFFC4;
        key->KeyTextA() = "ab";
        key->KeyTextB() = "abcd";
        const auto* back = dynamic_cast<const KeyButtonRecord*>(SavedAndLoaded(std::move(key)));
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->m_KeyCode, 0xFFC4);
        EXPECT_STREQ(const_cast<KeyButtonRecord*>(back)->KeyTextA(), c.textA);
        EXPECT_STREQ(const_cast<KeyButtonRecord*>(back)->KeyTextB(), c.textB);
    }
}

// A base screen of one lamp in a size font (type 34), saved and loaded through each window: the Seva
// records keep its font size in the first magnification byte and give it back, the editor's
// magnifications left as a new editor record has them (1, where the stored 0 would read as 0); the Rask
// records store the magnification codes and read them back.
TEST_F(ScreenDocuments420, ALampsSizeFontComesBackThroughTheSevaDocumentsAlone)
{
    const struct
    {
        const SerializerBuild& build;
        ScreenDocumentFactory documents;
        uint8_t fontSize;
        uint32_t widthScale, heightScale;
    } cases[] = {{ser420::Seva420Build(), &ser420::NewSevaScreenDocument, 12, 1, 1},
                 {ser420::Rask420Build(), &ser420::NewRaskScreenDocument, 8, 3, 2}};
    m_services.m_typeOfFont = {{3, 34}};
    m_services.m_fontOfType = {{34, 3}};
    m_entities.m_keepPartsWhole = true;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.build.name);
        Open(c.build, c.documents);
        auto lamp = std::make_unique<LampRecord>();
        lamp->m_TypeCode = 509;
        lamp->NameText() = "L";
        lamp->m_StartPoint = CPoint(10, 20);
        lamp->m_EndPoint = CPoint(50, 39);
        lamp->PanelFontNumber() = 3;
        lamp->WidthScale() = 3;
        lamp->HeightScale() = 2;
        lamp->m_TextSize = 12;
        lamp->m_OffStateText = "On";
        auto* back = const_cast<LampRecord*>(dynamic_cast<const LampRecord*>(SavedAndLoaded(std::move(lamp))));
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->m_TextSize, c.fontSize);
        EXPECT_EQ(back->WidthScale(), c.widthScale);
        EXPECT_EQ(back->HeightScale(), c.heightScale);
    }
}
// Seeded mutants (bytes changed, cut short, grown) of a base screen of the key button, both groups with
// their key actions, the numeric parts, the picture display and the message switch, and of the popup
// screen, as each 4.20 window stores them: a load through the same window takes the file whole or
// refuses it, creating no object, leaving the request's list empty and the file as it was.
TEST_F(ScreenDocuments420, EveryMutantOfAStoredScreenLoadsWholeOrNotAtAll)
{
    constexpr int kMutants = 200;
    const struct
    {
        const SerializerBuild& build;
        ScreenDocumentFactory documents;
    } windows[] = {{ser420::Seva420Build(), &ser420::NewSevaScreenDocument},
                   {ser420::Rask420Build(), &ser420::NewRaskScreenDocument}};
    std::mt19937 random(4201026);
    for (const auto& window : windows)
    {
        SCOPED_TRACE(window.build.name);
        Open(window.build, window.documents);
        ScreenFileRequest base;
        base.m_ScreenKind = 0;
        base.m_FilePath = m_folder.File("B0003.scr").c_str();
        base.m_Objects.SetLayout({2, 0, 100, 1, 100, 99});
        base.ScreenName() = "MAIN";
        base.m_ScreenNumber = 3;
        base.m_Width = 320;
        base.m_Height = 240;
        for (int32_t typeCode : {504, 535, 536, 507, 515, 510, 512})
        {
            std::string stored;
            const uint32_t reference = m_entities.AddRecord(parts410::NewPart(typeCode, 0, stored));
            base.m_Objects.InsertAt(new CObjectGroupItem(reference, 0, CString()), 1, -1);
        }
        ASSERT_EQ(Send(WM_SER_SAVE_SCREEN, base), 1);
        ScreenFileRequest popup;
        PopupRequest(popup);
        ASSERT_EQ(Send(WM_SER_SAVE_SCREEN, popup), 1);
        const struct
        {
            int32_t kind;
            std::string bytes;
        } goldens[] = {{0, TempFolder::Read(m_folder.File("B0003.scr"))}, {1, Stored()}};
        for (const auto& golden : goldens)
        {
            int refused = 0;
            for (int i = 0; i < kMutants && !HasFailure(); ++i)
            {
                const std::string bytes = Mutate(golden.bytes, random);
                m_folder.Write("mutant.scr", bytes);
                ScreenFileRequest request;
                request.m_ScreenKind = golden.kind;
                request.m_FilePath = m_folder.File("mutant.scr").c_str();
                const size_t created = m_entities.m_createdReferences.size();
                const LRESULT answer = Send(WM_SER_LOAD_SCREEN, request);
                ASSERT_TRUE(answer == 0 || answer == 1) << golden.kind << " mutant " << i;
                if (answer == 0)
                {
                    ++refused;
                    ASSERT_EQ(m_entities.m_createdReferences.size(), created) << golden.kind << " mutant " << i;
                    ASSERT_EQ(request.m_Objects.GetItemCount(), 0) << golden.kind << " mutant " << i;
                }
                ASSERT_TRUE(TempFolder::Read(m_folder.File("mutant.scr")) == bytes) << golden.kind << " mutant " << i;
            }
            EXPECT_GT(refused, kMutants / 4) << golden.kind << ": a damaged screen is mostly refused";
        }
    }
}
} // namespace ScreenDocuments420Test
