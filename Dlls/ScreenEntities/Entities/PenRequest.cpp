/*
 * Copies a pen request's fields; the copy points to the same CPen, which neither deletes.
 */
#include "Entities/PenRequest.h"

PenRequest::~PenRequest() = default;

PenRequest& PenRequest::CopyFrom(const PenRequest& source)
{
    if (&source == this)
        return *this;
    m_Pen = source.m_Pen;
    m_LineWidth = source.m_LineWidth;
    m_LineColour = source.m_LineColour;
    m_Zoom = source.m_Zoom;
    return *this;
}
