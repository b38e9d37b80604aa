// The format-2.70 script files through the installed Cimo 2.70 library: "Script.dat" keeps its count
// under "SC" in section "SSG", as the later formats do (format 4.10 the other way round), and each
// section is the script of its place in the list.
#include "CIniFile.h"
#include "LaterKeysScriptFiles.h"

namespace
{
class ScriptFiles270Test : public LaterKeysScriptFiles
{
protected:
    ScriptFiles270Test() : LaterKeysScriptFiles("Cimo\\CimoSerialization_270.dll") {}
};

TEST_F(ScriptFiles270Test, ScriptDatKeepsItsCountInTheLaterFormatsKeysAndReadsBack)
{
    ScriptItemList list;
    ExpectTheLaterKeysWrittenAndReadBack(list);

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
