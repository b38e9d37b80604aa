// Named typed values of a project, one record class per kind, each with its own validity rule:
// 0 and 5 a plain value, 1 to 4 a value within a signed range, 6 a text of limited length
// without separators. The kind code in the base names the class, so that lists copy kind by kind.
#pragma once

#include <cstdint>

#include "CString.h"

#pragma pack(push, 1)

class TypedSetting
{
public:
    // Validate's answer for a text holding a comma, a backslash or a space.
    static constexpr int32_t kForbiddenCharacter = -104;

    // construction
    virtual ~TypedSetting();
    // A new default record of the kind; null for a code that names no kind.
    static TypedSetting* Create(int32_t kind);
    // A new copy of the class that the source's kind code names; null when the code names no kind
    // or a class the source is not.
    static TypedSetting* CreateCopy(const TypedSetting& source);

    // overridables
    // 1 valid; 0 out of range or too long; kForbiddenCharacter
    virtual int32_t Validate() const = 0;

    // attributes
    CString m_Name;
    int32_t m_Kind = -1;

protected:
    explicit TypedSetting(int32_t kind) : m_Kind(kind) {}
    TypedSetting(const TypedSetting& source) = default;
    TypedSetting& operator=(const TypedSetting& source) = default;
};

// Kinds 0 and 5: a value that is always valid.
template <int32_t KindCode> class ValueTypedSetting : public TypedSetting
{
public:
    ValueTypedSetting() : TypedSetting(KindCode) {}
    ValueTypedSetting(const ValueTypedSetting& source) = default;
    ValueTypedSetting& operator=(const ValueTypedSetting& source) = default;

    int32_t Validate() const override { return 1; }
    virtual ValueTypedSetting& CopyFrom(const ValueTypedSetting& source) { return *this = source; }

    uint32_t m_Value = 0;
};
using TypedSetting0 = ValueTypedSetting<0>;
using TypedSetting5 = ValueTypedSetting<5>;

// Kinds 1 to 4: valid when minimum <= value <= maximum, compared signed.
template <int32_t KindCode> class RangedTypedSetting : public TypedSetting
{
public:
    RangedTypedSetting() : TypedSetting(KindCode) {}
    RangedTypedSetting(const RangedTypedSetting& source) = default;
    RangedTypedSetting& operator=(const RangedTypedSetting& source) = default;

    int32_t Validate() const override { return m_Value < m_Minimum || m_Value > m_Maximum ? 0 : 1; }
    virtual RangedTypedSetting& CopyFrom(const RangedTypedSetting& source) { return *this = source; }

    int32_t m_Value = 0;
    int32_t m_Minimum = 0;
    int32_t m_Maximum = 0;
};
using TypedSetting1 = RangedTypedSetting<1>;
using TypedSetting2 = RangedTypedSetting<2>;
using TypedSetting3 = RangedTypedSetting<3>;
using TypedSetting4 = RangedTypedSetting<4>;

// Kind 6: a text of at most m_MaxLength bytes with no comma, backslash or space.
class TypedSetting6 : public TypedSetting
{
public:
    TypedSetting6() : TypedSetting(6) {}
    TypedSetting6(const TypedSetting6& source) = default;
    TypedSetting6& operator=(const TypedSetting6& source) = default;

    int32_t Validate() const override;
    virtual TypedSetting6& CopyFrom(const TypedSetting6& source);

    CString m_Value;
    uint32_t m_MaxLength = 0;
};

#pragma pack(pop)

static_assert(sizeof(TypedSetting) == 12, "TypedSetting layout");
static_assert(sizeof(TypedSetting0) == 16 && sizeof(TypedSetting5) == 16, "value kind layout");
static_assert(sizeof(TypedSetting1) == 24, "ranged kind layout");
static_assert(sizeof(TypedSetting6) == 20, "text kind layout");
