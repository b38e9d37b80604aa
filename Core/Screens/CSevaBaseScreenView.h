// The editing view of a base screen: the view alone chooses its cursor, and a dragged selection stays
// inside the draw area and in sight.
#pragma once
#include "Screens/CSevaScreenView.h"

class CSevaBaseScreenView : public CSevaScreenView
{
    DECLARE_DYNCREATE(CSevaBaseScreenView)
public:
    CSevaBaseScreenView() = default;

    void OnInitialUpdate() override;
    void SetTrackPoint(const CPoint& point) override;
};
