#include "MessageStore.h"

#include "Records/ScreenObjects/ConditionTextRecord.h"

LabelTable* MessageStore::Find(uint32_t number) const
{
    LabelTable* message = nullptr;
    return m_Messages.Lookup(number, message) ? message : nullptr;
}

LabelTable& MessageStore::Store(const LabelTable& source)
{
    LabelTable* message = Find(source.m_Number);
    if (message != nullptr)
        return *message = source;
    message = new LabelTable(source);
    m_Messages[source.m_Number] = message;
    return *message;
}

void MessageStore::Adopt(LabelTable* message)
{
    Remove(message->m_Number);
    m_Messages[message->m_Number] = message;
}

LabelTable* MessageStore::Release(uint32_t number)
{
    LabelTable* message = Find(number);
    if (message != nullptr)
        m_Messages.RemoveKey(number);
    return message;
}

void MessageStore::Remove(uint32_t number)
{
    delete Release(number);
}

void MessageStore::RemoveAll()
{
    for (POSITION at = m_Messages.GetStartPosition(); at != nullptr;)
    {
        uint32_t number = 0;
        LabelTable* message = nullptr;
        m_Messages.GetNextAssoc(at, number, message);
        delete message;
    }
    m_Messages.RemoveAll();
}

void MessageStore::ExportInto(ConditionListRecord& table) const
{
    for (POSITION at = m_Messages.GetStartPosition(); at != nullptr;)
    {
        uint32_t number = 0;
        LabelTable* message = nullptr;
        m_Messages.GetNextAssoc(at, number, message);
        int position = 0;
        while (position < table.m_Elements.GetSize() &&
               static_cast<uint32_t>(static_cast<LabelTable*>(table.m_Elements[position])->m_Number) <=
                   number)
            ++position;
        table.m_Elements.InsertAt(position, std::make_unique<LabelTable>(*message));
    }
}
