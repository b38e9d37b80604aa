// The part designs' side file through the installed Lobi 2.60 library: format 2.70's file, whose list
// of designs in use keeps free places as design 0, which make no entry; read back (1049, this format's
// number of the later formats' read) by the entries' usage pairs.
#include "DesignSideFile410Fixture.h"

#include "Contracts/Serializer/SerializerMessages.h"

namespace
{
// This format's number of the side file's read (the later formats' 1050).
constexpr UINT kLoadDesigns = 1049;

class DesignFile260Test : public DesignSideFile410Fixture
{
protected:
    DesignFile260Test() : DesignSideFile410Fixture("Lobi\\LobiSerialization_260.dll")
    {
        // The list of designs in use with free places: 0, 9, 0, 5.
        m_designs.SetScript(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message != WM_REP_LIST_USED_DESIGNS)
                    return Answer(message, wParam, lParam);
                auto* listed = reinterpret_cast<CDWordArray*>(wParam);
                for (DWORD number : {0u, 9u, 0u, 5u})
                    listed->Add(number);
                return m_listAnswer;
            });
    }
};

TEST_F(DesignFile260Test, FreePlacesMakeNoEntryAndTheDesignsReadBackByTheirUsagePairs)
{
    ASSERT_EQ(Ask(WM_SER_SAVE_REPRESENTATION_DATA, nullptr, nullptr), 1);
    EXPECT_EQ(TempFolder::Read(File("PRJ.dsg")), TwoDesignsFile(true));

    ASSERT_EQ(Ask(kLoadDesigns, nullptr, nullptr), 1);
    const std::vector<std::pair<uint32_t, int32_t>> expected = {{5 * 65536 + 2, 300}, {9 * 65536 + 1, -1}};
    EXPECT_EQ(m_restored, expected);
}

// A refused list writes nothing; a damaged side file restores nothing.
TEST_F(DesignFile260Test, ARefusedListOrADamagedFileChangesNothing)
{
    m_folder.Write("PRJ.dsg", "old file");
    m_listAnswer = 0;
    EXPECT_EQ(Ask(WM_SER_SAVE_REPRESENTATION_DATA, nullptr, nullptr), 0);
    EXPECT_EQ(TempFolder::Read(File("PRJ.dsg")), "old file");

    const std::string good = TwoDesignsFile(true);
    std::string pastTheEnd = good;
    pastTheEnd[3] = static_cast<char>(0x7F); // a head size past the file
    for (const std::string& damaged : {good.substr(0, 2), pastTheEnd, good.substr(0, 30)})
    {
        m_folder.Write("PRJ.dsg", damaged);
        EXPECT_EQ(Ask(kLoadDesigns, nullptr, nullptr), 0) << damaged.size();
    }
    EXPECT_TRUE(m_restored.empty());
}
} // namespace
