// What the pen and brush selectors share: a GDI object of their own (the base, a CPen or a CBrush)
// selected into a device context until the selector goes, and the object that was there before put
// back; a new colour takes the old object out first. The derived selector makes the object.
#pragma once
#include "CDC.h"

template <class GdiObject> class ScopedGdiSelection : public GdiObject
{
public:
    ~ScopedGdiSelection() override { Restore(); }
    ScopedGdiSelection(const ScopedGdiSelection&) = delete;
    ScopedGdiSelection& operator=(const ScopedGdiSelection&) = delete;

protected:
    explicit ScopedGdiSelection(CDC& dc) : m_dc(dc) {}

    // Selects this object, or the stock object when it is given.
    void Select(HGDIOBJ stock = nullptr)
    {
        m_previous = stock != nullptr ? m_dc.SelectObject(stock) : m_dc.SelectObject(this);
    }
    // The object before comes back, and this one is deleted.
    void Restore()
    {
        if (m_previous != nullptr)
            m_dc.SelectObject(m_previous);
        m_previous = nullptr;
        this->DeleteObject();
    }

private:
    CDC& m_dc;
    HGDIOBJ m_previous = nullptr;
};
