#include "Records/Project/TypedSettingValues.h"

#include <utility>

namespace
{
using Plain0 = TypedSetting0;
using Plain5 = TypedSetting5;

// Kinds 1 to 4 share their members but are four classes: the kind code names the one to cast to.
template <class Visit>
auto WithRanged(TypedSetting& setting, Visit visit) -> decltype(visit(std::declval<TypedSetting1&>()))
{
    switch (setting.m_Kind)
    {
    case 1:
        if (auto* ranged = dynamic_cast<TypedSetting1*>(&setting))
            return visit(*ranged);
        break;
    case 2:
        if (auto* ranged = dynamic_cast<TypedSetting2*>(&setting))
            return visit(*ranged);
        break;
    case 3:
        if (auto* ranged = dynamic_cast<TypedSetting3*>(&setting))
            return visit(*ranged);
        break;
    case 4:
        if (auto* ranged = dynamic_cast<TypedSetting4*>(&setting))
            return visit(*ranged);
        break;
    default:
        break;
    }
    return decltype(visit(std::declval<TypedSetting1&>()))();
}

template <class Visit> auto WithRanged(const TypedSetting& setting, Visit visit)
{
    return WithRanged(const_cast<TypedSetting&>(setting), visit);
}

uint32_t* PlainValueOf(TypedSetting& setting)
{
    if (auto* plain = dynamic_cast<Plain0*>(&setting))
        return &plain->m_Value;
    if (auto* plain = dynamic_cast<Plain5*>(&setting))
        return &plain->m_Value;
    return nullptr;
}
} // namespace

namespace TypedSettingValues
{
bool IsNumber(const TypedSetting& setting)
{
    return setting.m_Kind >= 1 && setting.m_Kind <= 4;
}

int32_t NumberOf(const TypedSetting& setting)
{
    if (const uint32_t* plain = PlainValueOf(const_cast<TypedSetting&>(setting)))
        return static_cast<int32_t>(*plain);
    return WithRanged(setting, [](auto& ranged) { return ranged.m_Value; });
}

void SetNumber(TypedSetting& setting, int32_t value)
{
    if (uint32_t* plain = PlainValueOf(setting))
        *plain = static_cast<uint32_t>(value);
    else
        WithRanged(setting, [value](auto& ranged) { ranged.m_Value = value; });
}

CString TextOf(const TypedSetting& setting)
{
    const auto* text = dynamic_cast<const TypedSetting6*>(&setting);
    return text != nullptr ? text->m_Value : CString();
}

void SetText(TypedSetting& setting, const CString& text)
{
    if (auto* textSetting = dynamic_cast<TypedSetting6*>(&setting))
        textSetting->m_Value = text;
}

int32_t LowerBoundOf(const TypedSetting& setting)
{
    if (const auto* text = dynamic_cast<const TypedSetting6*>(&setting))
        return static_cast<int32_t>(text->m_MaxLength);
    return WithRanged(setting, [](auto& ranged) { return ranged.m_Minimum; });
}

int32_t UpperBoundOf(const TypedSetting& setting)
{
    return WithRanged(setting, [](auto& ranged) { return ranged.m_Maximum; });
}
void SetBounds(TypedSetting& setting, int32_t lower, int32_t upper)
{
    if (auto* text = dynamic_cast<TypedSetting6*>(&setting))
        text->m_MaxLength = static_cast<uint32_t>(lower);
    else
        WithRanged(setting,
                   [lower, upper](auto& ranged)
                   {
                       ranged.m_Minimum = lower;
                       ranged.m_Maximum = upper;
                   });
}

std::unique_ptr<TypedSetting> NewSetting(int32_t kind, const CString& name, int32_t lower, int32_t upper)
{
    std::unique_ptr<TypedSetting> setting(TypedSetting::Create(kind));
    if (setting)
    {
        setting->m_Name = name;
        SetBounds(*setting, lower, upper);
    }
    return setting;
}
} // namespace TypedSettingValues
