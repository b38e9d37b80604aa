// The format-3.10 script files through the installed Tavo 3.10 library: the 2.70 reader (1061) and the
// writer of the same keys (1062), so that "Script.dat" keeps its count under "SC" in section "SSG" and
// what a save writes a load reads back.
#include "LaterKeysScriptFiles.h"

namespace
{
class ScriptFiles310Test : public LaterKeysScriptFiles
{
protected:
    ScriptFiles310Test() : LaterKeysScriptFiles("Tavo\\TavoSerialization_310.dll") {}
};

TEST_F(ScriptFiles310Test, ScriptDatIsWrittenInTheKeysItsReaderReads)
{
    ScriptItemList list;
    ExpectTheLaterKeysWrittenAndReadBack(list);
}
} // namespace
