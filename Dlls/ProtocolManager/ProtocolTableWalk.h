// Visits what the commands of a protocol table use: for every protocol, every command, its two address
// handles, its trigger condition and the address handles of its data items.
#pragma once

#include <functional>

#include "Records/Communication/CommInterfaceSetting.h"

class ProtocolTableWalk
{
public:
    using CommandVisitor = std::function<void(UserCommSetting& command)>;
    using HandleVisitor = std::function<void(uint32_t& handle)>;

    static void ForEachCommand(ProjectArraySetting& table, const CommandVisitor& visit);
    static void ForEachCommandHandle(UserCommSetting& command, const HandleVisitor& visit);
    static void ForEachItemHandle(UserCommSetting& command, const HandleVisitor& visit);
};
