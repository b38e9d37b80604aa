#include "Records/Communication/LinkSetting.h"

namespace
{
template <class Kind> LinkSetting* CopyOfKind(const LinkSetting& source)
{
    const Kind* typed = dynamic_cast<const Kind*>(&source);
    return typed != nullptr ? new Kind(*typed) : nullptr;
}
} // namespace

LinkSetting::~LinkSetting() = default;

LinkSetting* LinkSetting::Create(int32_t kind)
{
    switch (kind)
    {
    case 0:
        return new LinkSetting0();
    case 1:
        return new LinkSetting1();
    case 2:
        return new LinkSetting2();
    case 3:
        return new LinkSetting3();
    case 4:
        return new LinkSetting4();
    case 5:
        return new LinkSetting5();
    case 6:
        return new LinkSetting6();
    case 7:
        return new LinkSetting7();
    case 8:
        return new LinkSetting8();
    case 9:
        return new LinkSetting9();
    default:
        return nullptr;
    }
}

LinkSetting* LinkSetting::CreateCopy(const LinkSetting& source)
{
    switch (source.m_Kind)
    {
    case 0:
        return CopyOfKind<LinkSetting0>(source);
    case 1:
        return CopyOfKind<LinkSetting1>(source);
    case 2:
        return CopyOfKind<LinkSetting2>(source);
    case 3:
        return CopyOfKind<LinkSetting3>(source);
    case 4:
        return CopyOfKind<LinkSetting4>(source);
    case 5:
        return CopyOfKind<LinkSetting5>(source);
    case 6:
        return CopyOfKind<LinkSetting6>(source);
    case 7:
        return CopyOfKind<LinkSetting7>(source);
    case 8:
        return CopyOfKind<LinkSetting8>(source);
    case 9:
        return CopyOfKind<LinkSetting9>(source);
    default:
        return nullptr;
    }
}
