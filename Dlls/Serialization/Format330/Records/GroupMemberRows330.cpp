/*
 * Pairs each command type a 3.30 group can hold with two file records, the button and the command,
 * and with the steps that turn them into the group's operation and back. A multi button stores its
 * first member as the button and later ones as commands. The key row alone passes a second pair of
 * steps for its command, since its operation is a KeyButtonRecord in both places.
 */
#include "Format330/Records/GroupMemberRows330.h"

#include "Format330/Records/ButtonKinds330.h"
#include "Format330/Records/CBitCommandFileRecord.h"
#include "Format330/Records/CKeyCommandFileRecord.h"
#include "Format330/Records/CWordCommandFileRecord.h"
#include "Format410/Records/CPrintCommandFileRecord.h"
#include "Format410/Records/CScreenCommandFileRecord.h"
#include "Format410/Records/CScriptCommandFileRecord.h"
#include "Records/ScreenObjects/BitButtonRecord.h"
#include "Records/ScreenObjects/BitCommandRecord.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "Records/ScreenObjects/PrintButtonRecord.h"
#include "Records/ScreenObjects/PrintCommandRecord.h"
#include "Records/ScreenObjects/ScreenButtonRecord.h"
#include "Records/ScreenObjects/ScreenCommandRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Records/ScreenObjects/ScriptButtonRecord.h"
#include "Records/ScreenObjects/WordButtonRecord.h"
#include "Records/ScreenObjects/WordCommandRecord.h"

namespace ser330
{
namespace
{
using namespace GroupMemberSteps;

// The screen, print and script commands' 3.30 records are their 4.10 ones, as in the record table.
// clang-format off
const GroupMemberRow kRows[] = {
    Row<TYPE_BIT_COMMAND, CBitButtonFileRecord, CBitCommandFileRecord, BitCommandRecord, BitButtonRecord>(
        BitButtonToEntry, EntryToBitButton),
    Row<TYPE_SCREEN_COMMAND, CScreenButtonFileRecord, ser410::CScreenCommandFileRecord, ScreenCommandRecord,
        ScreenButtonRecord>(ScreenButtonToEntry, EntryToScreenButton),
    Row<TYPE_KEY_BUTTON, CKeyButtonFileRecord, CKeyCommandFileRecord, KeyButtonRecord, KeyButtonRecord>(
        KeyButtonToEntry, EntryToKeyButton, KeyCommandToEntry, KeyCommandFromEntry),
    Row<TYPE_WORD_COMMAND, CWordButtonFileRecord, CWordCommandFileRecord, WordCommandRecord, WordButtonRecord>(
        WordButtonToEntry, EntryToWordButton),
    Row<TYPE_PRINT_COMMAND, CPrintButtonFileRecord, ser410::CPrintCommandFileRecord, PrintCommandRecord,
        PrintButtonRecord>(PrintButtonToEntry, EntryToPrintButton),
    Row<TYPE_SCRIPT_COMMAND, CScriptButtonFileRecord, ser410::CScriptCommandFileRecord, ScriptCommandRecord,
        ScriptButtonRecord>(ScriptButtonToEntry, EntryToScriptButton),
};
// clang-format on
} // namespace

// Built on the first call and shared by later ones, so a returned reference stays good after the
// call. A command whose file record class changes in RecordFactory330.cpp needs the same change in
// kRows, as the two tables are filled separately.
const GroupMemberRows& MemberRows330()
{
    static const GroupMemberRows rows(kRows);
    return rows;
}
} // namespace ser330
