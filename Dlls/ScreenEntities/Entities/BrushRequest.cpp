/*
 * Copies a brush request field by field; both copies then point to the same CBrush, which neither
 * deletes.
 */
#include "Entities/BrushRequest.h"

BrushRequest::~BrushRequest() = default;

BrushRequest& BrushRequest::CopyFrom(const BrushRequest& source)
{
    if (&source == this)
        return *this;
    m_Brush = source.m_Brush;
    m_Foreground = source.m_Foreground;
    m_Background = source.m_Background;
    m_FillPattern = source.m_FillPattern;
    return *this;
}
