// The window ids of the bars a frame keeps along its edges.
#pragma once

#define AFX_IDW_TOOLBAR 0xE800
#define AFX_IDW_STATUS_BAR 0xE801
