// The part designs' side file through the installed Cimo 2.70 library: the later formats' body with this
// format's figures, whose positions are copied as the representation manager gives them (not rescaled
// while a project is converted), with no extra words after a figure's header, and a polyline whose length
// words count the bytes it writes; read back (1050) by the entries' usage pairs.
#include "DesignSideFile410Fixture.h"

#include "Contracts/Serializer/SerializerMessages.h"

namespace
{
class DesignFile270Test : public DesignSideFile410Fixture
{
protected:
    DesignFile270Test() : DesignSideFile410Fixture("Cimo\\CimoSerialization_270.dll") {}
};

TEST_F(DesignFile270Test, DesignsAreStoredInThisFormatsFigureLayoutAndTheirUsagePairsReadBack)
{
    m_conversionScale = 2; // a conversion in progress does not reach the stored positions
    ASSERT_EQ(Ask(WM_SER_SAVE_REPRESENTATION_DATA, nullptr, nullptr), 1);
    EXPECT_EQ(TempFolder::Read(File("PRJ.dsg")), TwoDesignsFile(true));

    ASSERT_EQ(Ask(WM_SER_LOAD_REPRESENTATION_DATA, nullptr, nullptr), 1);
    const std::vector<std::pair<uint32_t, int32_t>> expected = {{5 * 65536 + 2, 300}, {9 * 65536 + 1, -1}};
    EXPECT_EQ(m_restored, expected);
}

// The representation manager refusing the list, or missing: nothing is written and the old file stays.
TEST_F(DesignFile270Test, WithoutTheDesignsInUseNothingIsWritten)
{
    for (bool missing : {false, true})
    {
        m_folder.Write("PRJ.dsg", "old file");
        m_listAnswer = 0;
        if (missing)
            Unregister(SLOT_REPRESENTATION);
        EXPECT_EQ(Ask(WM_SER_SAVE_REPRESENTATION_DATA, nullptr, nullptr), 0) << missing;
        EXPECT_EQ(TempFolder::Read(File("PRJ.dsg")), "old file") << missing;
    }
}
} // namespace
