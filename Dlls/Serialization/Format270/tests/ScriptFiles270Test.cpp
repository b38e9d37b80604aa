// The format-2.70 script files through the installed Cimo 2.70 library: "Script.dat" keeps its count
// under "SC" in section "SSG", as the later formats do (format 4.10 the other way round), and each
// section is the script of its place in the list.
#include <gtest/gtest.h>

#include "CIniFile.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "DataFiles410Fixture.h"
#include "Records/Scripts/ScriptItemList.h"

namespace
{
class ScriptFiles270Test : public DataFiles410Fixture
{
protected:
    ScriptFiles270Test() : DataFiles410Fixture("Cimo\\CimoSerialization_270.dll")
    {
        m_database.SetScript(
            [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message != WM_PDB_GET_SCRIPT_FILE_EXTENSION)
                    return 0;
                *reinterpret_cast<CString*>(lParam) = "scp";
                return 1;
            });
    }
};

TEST_F(ScriptFiles270Test, ScriptDatKeepsItsCountInTheLaterFormatsKeysAndReadsBack)
{
    ScriptItemList list;
    ASSERT_EQ(Ask(WM_SER_SAVE_SCRIPT_FILE, nullptr, &list), 1);
    {
        CIniFile data(File("Script.dat").c_str(), "SSG", 1);
        data.SetWholeFileMode(TRUE);
        ASSERT_TRUE(data.LoadWholeFile(FALSE));
        EXPECT_EQ(data.GetInt("SC", -1, "SSG"), 0);
        EXPECT_EQ(data.GetInt("SSG", -1, "SC"), -1) << "not the 4.10 keys";
    }
    ASSERT_EQ(Ask(WM_SER_LOAD_SCRIPT_FILE, nullptr, &list), 1);
    EXPECT_EQ(list.GetCount(), 0);

    // A section past the scripts the code file gave is refused.
    {
        CIniFile data(File("Script.dat").c_str(), "SSG", 1);
        data.WriteInt("SC", 1, "SSG");
        data.WriteInt("SID", 7, "S1");
        data.WriteInt("OC", 0, "S1");
    }
    EXPECT_EQ(Ask(WM_SER_LOAD_SCRIPT_FILE, nullptr, &list), 0);
}
} // namespace
