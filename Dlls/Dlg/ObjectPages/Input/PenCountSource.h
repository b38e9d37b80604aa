// What the trend chart's Pen (log) page tells the other pages of its sheet: how many of its rows hold a
// pen. The date and time cursor page asks the sheet's page for it only when that page is one.
#pragma once

class PenCountSource
{
public:
    virtual ~PenCountSource() = default;
    // Counts the rows that hold a pen, keeps the count and answers it.
    virtual int CountPens() = 0;
};
