#include "GroupPartEdit.h"

#include "PartFields.h"

namespace
{
constexpr int32_t kKeep = -1;
constexpr int32_t kKeepDesignWord = 0;
constexpr uint32_t kKeepWord = static_cast<uint32_t>(-1);

template <typename Value>
void KeepWhereDifferent(Value& edit, Value part, Value keep)
{
    if (edit != part)
        edit = keep;
}

template <typename Value>
void TakeUnlessKept(Value edit, Value& part, Value keep)
{
    if (edit != keep)
        part = edit;
}

// The part's rectangle in the edit form: left, top, width, height.
void EditForm(const PartsRecord& part, LONG& left, LONG& top, LONG& width, LONG& height)
{
    left = part.m_StartPoint.x;
    top = part.m_StartPoint.y;
    width = part.m_EndPoint.x - part.m_StartPoint.x;
    height = part.m_EndPoint.y - part.m_StartPoint.y;
}
} // namespace

void GroupPartEdit::Begin(PartsRecord& edit)
{
    LONG left, top, width, height;
    EditForm(edit, left, top, width, height);
    edit.m_StartPoint = CPoint(left, top);
    edit.m_EndPoint = CPoint(width, height);
}

void GroupPartEdit::Merge(PartsRecord& edit, const PartsRecord& part)
{
    LONG left, top, width, height;
    EditForm(part, left, top, width, height);
    KeepWhereDifferent<LONG>(edit.m_StartPoint.x, left, kKeep);
    KeepWhereDifferent<LONG>(edit.m_StartPoint.y, top, kKeep);
    KeepWhereDifferent<LONG>(edit.m_EndPoint.x, width, kKeep);
    KeepWhereDifferent<LONG>(edit.m_EndPoint.y, height, kKeep);
    KeepWhereDifferent(PartFields::DesignSource(edit), PartFields::DesignSource(part), kKeep);
    KeepWhereDifferent(PartFields::DesignA(edit), PartFields::DesignA(part), kKeepDesignWord);
    KeepWhereDifferent(PartFields::DesignB(edit), PartFields::DesignB(part), kKeepDesignWord);
    auto& source = const_cast<PartsRecord&>(part);
    KeepWhereDifferent(PartFields::PartsOption1(edit), PartFields::PartsOption1(source), kKeep);
    KeepWhereDifferent(PartFields::PartsOption2(edit), PartFields::PartsOption2(part), kKeep);
    KeepWhereDifferent(PartFields::VerticalAlignment(edit), PartFields::VerticalAlignment(source), kKeepWord);
    KeepWhereDifferent(PartFields::HorizontalAlignment(edit), PartFields::HorizontalAlignment(source), kKeepWord);
}

void GroupPartEdit::Apply(const PartsRecord& edit, PartsRecord& part)
{
    LONG left, top, width, height;
    EditForm(part, left, top, width, height);
    TakeUnlessKept<LONG>(edit.m_StartPoint.x, left, kKeep);
    TakeUnlessKept<LONG>(edit.m_StartPoint.y, top, kKeep);
    TakeUnlessKept<LONG>(edit.m_EndPoint.x, width, kKeep);
    TakeUnlessKept<LONG>(edit.m_EndPoint.y, height, kKeep);
    part.m_StartPoint = CPoint(left, top);
    part.m_EndPoint = CPoint(left + width, top + height);
    if (PartFields::DesignSource(edit) != kKeep)
    {
        PartFields::DesignSource(part) = PartFields::DesignSource(edit);
        TakeUnlessKept(PartFields::DesignA(edit), PartFields::DesignA(part), kKeepDesignWord);
        TakeUnlessKept(PartFields::DesignB(edit), PartFields::DesignB(part), kKeepDesignWord);
    }
    auto& values = const_cast<PartsRecord&>(edit);
    TakeUnlessKept(PartFields::PartsOption1(values), PartFields::PartsOption1(part), kKeep);
    TakeUnlessKept(PartFields::PartsOption2(edit), PartFields::PartsOption2(part), kKeep);
    TakeUnlessKept(PartFields::VerticalAlignment(values), PartFields::VerticalAlignment(part), kKeepWord);
    TakeUnlessKept(PartFields::HorizontalAlignment(values), PartFields::HorizontalAlignment(part), kKeepWord);
}
