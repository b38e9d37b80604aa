#include "Records/Communication/SubCommand.h"

namespace
{
template <class Kind> SubCommand* CopyOfKind(const SubCommand& source)
{
    const Kind* typed = dynamic_cast<const Kind*>(&source);
    return typed != nullptr ? new Kind(*typed) : nullptr;
}
} // namespace

SubCommand::~SubCommand() = default;

SubCommand* SubCommand::Create(int32_t kind)
{
    switch (kind)
    {
    case 0:
        return new TextSubCommand();
    case 1:
        return new HexSubCommand();
    case 2:
        return new DeviceDataSubCommand();
    case 3:
        return new CharKeyTableSubCommand();
    case 4:
        return new HexKeyTableSubCommand();
    case 5:
        return new CheckCodeSubCommand();
    case 6:
        return new ByteCountSubCommand();
    default:
        return nullptr;
    }
}

SubCommand* SubCommand::CreateCopy(const SubCommand& source)
{
    switch (source.m_Kind)
    {
    case 0:
        return CopyOfKind<TextSubCommand>(source);
    case 1:
        return CopyOfKind<HexSubCommand>(source);
    case 2:
        return CopyOfKind<DeviceDataSubCommand>(source);
    case 3:
        return CopyOfKind<CharKeyTableSubCommand>(source);
    case 4:
        return CopyOfKind<HexKeyTableSubCommand>(source);
    case 5:
        return CopyOfKind<CheckCodeSubCommand>(source);
    case 6:
        return CopyOfKind<ByteCountSubCommand>(source);
    default:
        return nullptr;
    }
}

CString* ConstantTextOf(SubCommand& entry)
{
    if (auto* text = dynamic_cast<TextSubCommand*>(&entry))
        return &text->m_Text;
    if (auto* hex = dynamic_cast<HexSubCommand*>(&entry))
        return &hex->m_HexText;
    return nullptr;
}

const CString* ConstantTextOf(const SubCommand& entry)
{
    return ConstantTextOf(const_cast<SubCommand&>(entry));
}
