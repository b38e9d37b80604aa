#include "Records/ScreenObjects/SubOperationList.h"

#include "Contracts/ProjectDatabase/ModelsWithoutPrinting.h"
#include "Records/ScreenObjects/BitCommandRecord.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "Records/ScreenObjects/PrintCommandRecord.h"
#include "Records/ScreenObjects/ScreenCommandRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Records/ScreenObjects/WordCommandRecord.h"

namespace
{
template <class Record> PartsRecord* CopyAs(const PartsRecord& source)
{
    return new Record(static_cast<const Record&>(source));
}

thread_local int t_leftOutPrints = 0;
} // namespace

SubOperationList::~SubOperationList()
{
    DeleteAll();
}

void SubOperationList::DeleteAll()
{
    for (int i = 0; i < GetSize(); ++i)
        delete GetAt(i);
    RemoveAll();
}

// Deep-copies the operations by kind, leaving out null and unknown ones; a print operation is asked
// about each time, as the project may change its model between two copies.
void SubOperationList::CopyFrom(const SubOperationList& source)
{
    if (&source == this)
        return;
    DeleteAll();
    for (int i = 0; i < source.GetSize(); ++i)
    {
        const PartsRecord* record = source.GetAt(i);
        if (record != nullptr && record->m_TypeCode == TYPE_PRINT_COMMAND && !ProjectModelPrints())
        {
            ++t_leftOutPrints;
            continue;
        }
        if (PartsRecord* copy = record ? CopyOperation(*record) : nullptr)
            Add(copy);
    }
}

int SubOperationList::TakeLeftOutPrints()
{
    const int leftOut = t_leftOutPrints;
    t_leftOutPrints = 0;
    return leftOut;
}

PartsRecord* SubOperationList::CopyOperation(const PartsRecord& source)
{
    switch (source.m_TypeCode)
    {
    case TYPE_KEY_BUTTON:
        return CopyAs<KeyButtonRecord>(source);
    case TYPE_BIT_COMMAND:
        return CopyAs<BitCommandRecord>(source);
    case TYPE_WORD_COMMAND:
        return CopyAs<WordCommandRecord>(source);
    case TYPE_SCREEN_COMMAND:
        return CopyAs<ScreenCommandRecord>(source);
    case TYPE_PRINT_COMMAND:
        return CopyAs<PrintCommandRecord>(source);
    case TYPE_SCRIPT_COMMAND:
        return CopyAs<ScriptCommandRecord>(source);
    default:
        return nullptr;
    }
}

bool SubOperationList::IsOperationKind(int32_t typeCode)
{
    switch (typeCode)
    {
    case TYPE_KEY_BUTTON:
    case TYPE_BIT_COMMAND:
    case TYPE_WORD_COMMAND:
    case TYPE_SCREEN_COMMAND:
    case TYPE_PRINT_COMMAND:
    case TYPE_SCRIPT_COMMAND:
        return true;
    default:
        return false;
    }
}
