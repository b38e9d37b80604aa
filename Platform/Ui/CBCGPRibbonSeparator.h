// A separator between panel elements (vertical) or among sub-items and menu entries (horizontal).
#pragma once
#include "CBCGPBaseRibbonElement.h"

class CBCGPRibbonSeparator : public CBCGPBaseRibbonElement
{
    DECLARE_DYNCREATE(CBCGPRibbonSeparator)
public:
    explicit CBCGPRibbonSeparator(BOOL horizontal = FALSE) : m_bIsHorizontal(horizontal) {}

    BOOL IsHorizontal() const { return m_bIsHorizontal; }
    BOOL IsSeparator() const override { return TRUE; }
    BOOL CanBeAddedToQAT() const override { return FALSE; }
    CSize GetRegularSize(CDC* dc) override;
    void OnDraw(CDC* dc) override;
    CBCGPBaseRibbonElement* HitTest(CPoint) override { return nullptr; }

private:
    BOOL m_bIsHorizontal;
};
