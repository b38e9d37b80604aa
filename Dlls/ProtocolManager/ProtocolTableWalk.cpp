/*
 * Walks the nested lists of a protocol table and hands each command or handle to a visitor by
 * reference, so the same walk serves for reading handles and for replacing them in place. Null
 * places are skipped.
 */
#include "ProtocolTableWalk.h"

#include "ProtocolFields.h"

void ProtocolTableWalk::ForEachCommand(ProjectArraySetting& table, const CommandVisitor& visit)
{
    for (INT_PTR p = 0; p < table.m_Interfaces.GetSize(); ++p)
    {
        auto* protocol = static_cast<CommInterfaceSetting*>(table.m_Interfaces[p]);
        if (protocol == nullptr)
            continue;
        for (INT_PTR c = 0; c < protocol->m_UserComms.GetSize(); ++c)
            if (auto* command = static_cast<UserCommSetting*>(protocol->m_UserComms[c]))
                visit(*command);
    }
}

void ProtocolTableWalk::ForEachCommandHandle(UserCommSetting& command, const HandleVisitor& visit)
{
    // Both are visited without a test of their value; a visitor must cope with a handle of 0.
    visit(command.m_CommandAddress1);
    visit(command.m_CommandAddress2);
}

void ProtocolTableWalk::ForEachItemHandle(UserCommSetting& command, const HandleVisitor& visit)
{
    for (INT_PTR i = 0; i < command.m_SubCommands.GetSize(); ++i)
    {
        auto* item = static_cast<SubCommand*>(command.m_SubCommands[i]);
        if (item == nullptr)
            continue;
        // The count is 0 for kinds without handles, so ItemAddressHandle never casts such an item.
        for (int h = 0; h < ProtocolFields::AddressHandleCount(*item); ++h)
            visit(ProtocolFields::ItemAddressHandle(*item, h));
    }
}
