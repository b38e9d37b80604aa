// The part designs' side file through the installed Mivo 2.90 library: the later formats' body and
// figures, their positions copied as the representation manager gives them (not rescaled while a project
// is converted), the two extra words after a figure's header where its flags ask for them; read back
// (1049) by the entries' usage pairs. Beside the installed Mivo representation manager, a design in use
// is written from its library's figures and comes back in use in a new session of the manager, which
// writes the same file again.
#include "DesignSideFile410Fixture.h"

#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Format290/Serializer290Builds.h"
#include "InstallationFolder.h"

namespace DesignFile290Test
{
class DesignFile290 : public DesignSideFile410Fixture
{
protected:
    DesignFile290() : DesignSideFile410Fixture("Mivo\\MivoSerialization_290.dll") {}
};

TEST_F(DesignFile290, DesignsKeepTheirExtraWordsUnscaledAndTheirUsagePairsReadBack)
{
    m_conversionScale = 2; // a conversion in progress does not reach the stored positions
    ASSERT_EQ(Ask(WM_SER_SAVE_REPRESENTATION_DATA, nullptr, nullptr), 1);
    EXPECT_EQ(TempFolder::Read(File("PRJ.dsg")), TwoDesignsFile());

    ASSERT_EQ(Ask(ser290::NumberOf290(WM_SER_LOAD_REPRESENTATION_DATA), nullptr, nullptr), 1);
    const std::vector<std::pair<uint32_t, int32_t>> expected = {{5 * 65536 + 2, 300}, {9 * 65536 + 1, -1}};
    EXPECT_EQ(m_restored, expected);
}
} // namespace DesignFile290Test

namespace DesignFile290Test
{
// The installed Mivo representation manager with the installation's design libraries in place of the
// double, the numeric display's design 1 in use: a frame drawn of every figure kind, among them a
// rectangle whose flags keep the extra words.
class DesignFile290WithManager : public DesignFile290
{
protected:
    static constexpr int32_t kNumDisplay = 515;
    static constexpr WPARAM kDesignInUse = 1 << 16 | kNumDisplay;

    void SetUp() override { StartManager(); }
    void TearDown() override
    {
        if (m_manager != nullptr)
            FreeComponent(m_manager);
    }
    // A manager of a new session: the libraries loaded, no design in use.
    void StartManager()
    {
        if (m_manager != nullptr)
            FreeComponent(m_manager);
        m_manager = LoadComponent("Mivo\\MivoRepresentationManager.dll");
        ASSERT_NE(m_manager, nullptr);
        CString designs = InstalledFile("Lib\\Parts").c_str();
        ASSERT_EQ(SendToSlot(SLOT_REPRESENTATION, WM_REP_LOAD_LIBRARIES, reinterpret_cast<WPARAM>(&designs), 0), 1);
    }
    HINSTANCE m_manager = nullptr;
};

// The frame's second rectangle (BOX2 of the library, its two extra words 2 and 2) and its polyline of
// six points (the face's upper edge, from (3, 20)), as the 2.90 layout stores them: 28 header bytes and 12
// block bytes, length 36; 52 bytes, lengths 4n + 28 and 4n + 14.
std::string FramesRectangle()
{
    return ExpectedBytes()
        .I32(36).U8(2).U8(4).U8(1).U8(1).I16(0).I16(0).I16(40).I16(24).I16(22).U8(0x06).U8(0)
        .U8(0xFF).U8(0xFF).U8(0).U8(0xFF).I16(2).I16(2)
        .U32(0).I16(0).I16(0).I16(39).I16(23)
        .Bytes();
}

std::string FramesPolylineHead()
{
    return ExpectedBytes().I32(52).U8(2).U8(3).U8(1).U8(1).I16(3).I16(20).I16(40).I16(24).I16(38).Bytes();
}

TEST_F(DesignFile290WithManager, TheDesignsInUseRoundTripThroughTheManager)
{
    ASSERT_EQ(SendToSlot(SLOT_REPRESENTATION, WM_REP_SET_DESIGN_USE, kDesignInUse, 3), 1);
    ASSERT_EQ(Ask(WM_SER_SAVE_REPRESENTATION_DATA, nullptr, nullptr), 1);
    const std::string saved = TempFolder::Read(File("PRJ.dsg"));
    EXPECT_NE(saved.find(FramesRectangle()), std::string::npos);
    EXPECT_NE(saved.find(FramesPolylineHead()), std::string::npos);
    EXPECT_NE(saved.find("Number frame"), std::string::npos);

    // A manager of a new session takes the design in use from the file and writes the same file again.
    StartManager();
    ASSERT_EQ(Ask(ser290::NumberOf290(WM_SER_LOAD_REPRESENTATION_DATA), nullptr, nullptr), 1);
    CDWordArray used;
    DesignDataRecord scratch;
    ASSERT_EQ(SendToSlot(SLOT_REPRESENTATION, WM_REP_LIST_USED_DESIGNS, reinterpret_cast<WPARAM>(&used),
                         reinterpret_cast<LPARAM>(&scratch)),
              1);
    ASSERT_EQ(used.GetSize(), 1);
    EXPECT_EQ(used[0], 1u);
    ASSERT_EQ(Ask(WM_SER_SAVE_REPRESENTATION_DATA, nullptr, nullptr), 1);
    EXPECT_EQ(TempFolder::Read(File("PRJ.dsg")), saved);
}
} // namespace DesignFile290Test
