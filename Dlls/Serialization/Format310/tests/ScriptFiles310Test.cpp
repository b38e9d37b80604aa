// The format-3.10 script files through the installed Tavo 3.10 library: the 2.70 reader (1061) and the
// writer of the same keys (1062), so that "Script.dat" keeps its count under "SC" in section "SSG" and
// what a save writes a load reads back.
#include <gtest/gtest.h>

#include "CIniFile.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "DataFiles410Fixture.h"
#include "Records/Scripts/ScriptItemList.h"

namespace
{
class ScriptFiles310Test : public DataFiles410Fixture
{
protected:
    ScriptFiles310Test() : DataFiles410Fixture("Tavo\\TavoSerialization_310.dll")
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

TEST_F(ScriptFiles310Test, ScriptDatIsWrittenInTheKeysItsReaderReads)
{
    ScriptItemList list;
    ASSERT_EQ(Ask(WM_SER_SAVE_SCRIPT_FILE, nullptr, &list), 1);
    {
        CIniFile data(File("Script.dat").c_str(), "SSG", 1);
        data.SetWholeFileMode(TRUE);
        ASSERT_TRUE(data.LoadWholeFile(FALSE));
        EXPECT_EQ(data.GetInt("SC", -1, "SSG"), 0);
        EXPECT_EQ(data.GetInt("SSG", -1, "SC"), -1) << "not the 3.30 keys";
    }
    ASSERT_EQ(Ask(WM_SER_LOAD_SCRIPT_FILE, nullptr, &list), 1);
    EXPECT_EQ(list.GetCount(), 0);
}
} // namespace
