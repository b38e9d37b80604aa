#include "Format420/Records/GroupMemberRows420.h"

#include "Format410/Records/CBitButtonFileRecord.h"
#include "Format410/Records/CBitCommandFileRecord.h"
#include "Format410/Records/CPrintButtonFileRecord.h"
#include "Format410/Records/CPrintCommandFileRecord.h"
#include "Format410/Records/CScreenButtonFileRecord.h"
#include "Format410/Records/CScreenCommandFileRecord.h"
#include "Format410/Records/CScriptButtonFileRecord.h"
#include "Format410/Records/CScriptCommandFileRecord.h"
#include "Format410/Records/CWordButtonFileRecord.h"
#include "Format410/Records/CWordCommandFileRecord.h"
#include "Format420/Records/CKeyButtonFileRecord.h"
#include "Format420/Records/CKeyCommandFileRecord.h"
#include "Format420/Records/CPrintButtonFileRecord.h"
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

namespace ser420
{
namespace
{
using namespace GroupMemberSteps;

// The other members are the 4.10 records but for the print button, which the Seva 4.20 table makes too.
// clang-format off
const GroupMemberRow kRows[] = {
    Row<TYPE_BIT_COMMAND, ser410::CBitButtonFileRecord, ser410::CBitCommandFileRecord, BitCommandRecord,
        BitButtonRecord>(BitButtonToEntry, EntryToBitButton),
    Row<TYPE_SCREEN_COMMAND, ser410::CScreenButtonFileRecord, ser410::CScreenCommandFileRecord,
        ScreenCommandRecord, ScreenButtonRecord>(ScreenButtonToEntry, EntryToScreenButton),
    Row<TYPE_KEY_BUTTON, CKeyButtonFileRecord, CKeyCommandFileRecord, KeyButtonRecord, KeyButtonRecord>(
        KeyButtonToEntry, EntryToKeyButton, KeyCommandToEntry, KeyCommandFromEntry),
    Row<TYPE_WORD_COMMAND, ser410::CWordButtonFileRecord, ser410::CWordCommandFileRecord, WordCommandRecord,
        WordButtonRecord>(WordButtonToEntry, EntryToWordButton),
    Row<TYPE_PRINT_COMMAND, CPrintButtonFileRecord, ser410::CPrintCommandFileRecord, PrintCommandRecord,
        PrintButtonRecord>(PrintButtonToEntry, EntryToPrintButton),
    Row<TYPE_SCRIPT_COMMAND, ser410::CScriptButtonFileRecord, ser410::CScriptCommandFileRecord,
        ScriptCommandRecord, ScriptButtonRecord>(ScriptButtonToEntry, EntryToScriptButton),
};
// clang-format on
} // namespace

const GroupMemberRows& MemberRows420()
{
    static const GroupMemberRows rows(kRows);
    return rows;
}
} // namespace ser420
