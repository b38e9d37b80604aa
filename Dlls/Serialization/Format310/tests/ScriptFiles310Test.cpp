// The format-3.10 script files through the installed Tavo 3.10 library: the 2.70 reader (1061) and the
// writer of the same keys (1062), so that "Script.dat" keeps its count under "SC" in section "SSG", a
// device line is the five fields of format 2.70, "station,device,address,bit,text", and what a save
// writes a load reads back.
#include "LostScriptSection.h"
#include "ScriptDeviceLineFiles.h"

namespace
{
class ScriptFiles310Test : public ScriptDeviceLineFiles
{
protected:
    ScriptFiles310Test() : ScriptDeviceLineFiles("Tavo\\TavoSerialization_310.dll") {}
};

TEST_F(ScriptFiles310Test, ScriptDatIsWrittenInTheKeysItsReaderReads)
{
    ScriptItemList list;
    ExpectTheLaterKeysWrittenAndReadBack(list);
}

TEST_F(ScriptFiles310Test, ADeviceLineIsTheFiveFieldsOfFormat270)
{
    ExpectStationFirstFiveFieldLines();
}

// A script section lost whole, or its number, or one of its address lines: the section is read in its
// place and the script after it keeps its own.
TEST_F(ScriptFiles310Test, ALostMiddleSectionIsReadInItsPlace)
{
    LostScriptSection::ExpectEveryLossInPlace(
        File("Script.dat"), "SSG", "SC", LostScriptSection::DeviceLine::Five,
        [this](UINT request, ScriptItemList& list) { return Ask(request, nullptr, &list); });
}
} // namespace
