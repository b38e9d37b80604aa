#include "Records/Project/TypedSetting.h"

namespace
{
template <class Kind> TypedSetting* CopyOfKind(const TypedSetting& source)
{
    const Kind* typed = dynamic_cast<const Kind*>(&source);
    return typed != nullptr ? new Kind(*typed) : nullptr;
}
} // namespace

TypedSetting::~TypedSetting() = default;

TypedSetting* TypedSetting::Create(int32_t kind)
{
    switch (kind)
    {
    case 0:
        return new TypedSetting0();
    case 1:
        return new TypedSetting1();
    case 2:
        return new TypedSetting2();
    case 3:
        return new TypedSetting3();
    case 4:
        return new TypedSetting4();
    case 5:
        return new TypedSetting5();
    case 6:
        return new TypedSetting6();
    default:
        return nullptr;
    }
}

TypedSetting* TypedSetting::CreateCopy(const TypedSetting& source)
{
    switch (source.m_Kind)
    {
    case 0:
        return CopyOfKind<TypedSetting0>(source);
    case 1:
        return CopyOfKind<TypedSetting1>(source);
    case 2:
        return CopyOfKind<TypedSetting2>(source);
    case 3:
        return CopyOfKind<TypedSetting3>(source);
    case 4:
        return CopyOfKind<TypedSetting4>(source);
    case 5:
        return CopyOfKind<TypedSetting5>(source);
    case 6:
        return CopyOfKind<TypedSetting6>(source);
    default:
        return nullptr;
    }
}

// A separator outranks the length: it is the answer even for a text that is also too long.
// The search is double-byte aware, so a trail byte is never taken for a backslash.
int32_t TypedSetting6::Validate() const
{
    if (m_Value.FindOneOf(", \\") >= 0)
        return kForbiddenCharacter;
    return static_cast<uint32_t>(m_Value.GetLength()) > m_MaxLength ? 0 : 1;
}

TypedSetting6& TypedSetting6::CopyFrom(const TypedSetting6& source)
{
    return *this = source;
}
