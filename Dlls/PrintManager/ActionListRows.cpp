/*
 * Turns a list of actions into report rows by choosing a writer class from each action's type code
 * and handing the action over. Print walks the list, PrintAction makes the choice, and PrintWith
 * covers the four writers that share the WriteAction call, while word and script commands go to
 * section classes with entry methods of their own.
 */
#include "ActionListRows.h"

#include "CBitCommandReportWriter.h"
#include "CKeyButtonReportWriter.h"
#include "CPrintCommandReportWriter.h"
#include "CScreenCommandReportWriter.h"
#include "CScriptCommandSection.h"
#include "CWordCommandSection.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Records/ScreenObjects/SubOperationList.h"

namespace
{
template <class Writer> void PrintWith(PartsRecord& action)
{
    // A new writer for each action, so nothing held in a writer object carries over to the next
    // action.
    Writer writer;
    writer.WriteAction(action);
}

void PrintAction(PartsRecord& action)
{
    switch (action.TypeCode())
    {
    case TYPE_KEY_BUTTON:
        PrintWith<CKeyButtonReportWriter>(action);
        break;
    case TYPE_BIT_COMMAND:
        PrintWith<CBitCommandReportWriter>(action);
        break;
    case TYPE_SCREEN_COMMAND:
        PrintWith<CScreenCommandReportWriter>(action);
        break;
    case TYPE_PRINT_COMMAND:
        PrintWith<CPrintCommandReportWriter>(action);
        break;
    case TYPE_WORD_COMMAND:
        CWordCommandSection().PrintWordCommandEntry(action);
        break;
    case TYPE_SCRIPT_COMMAND:
        CScriptCommandSection().PrintScriptCommandEntry(action);
        break;
    default:
        break;
    }
}
} // namespace

void ActionListRows::Print(const SubOperationList& actions)
{
    for (int i = 0; i < actions.GetSize(); ++i)
        if (PartsRecord* action = actions[i])
            PrintAction(*action);
}
