/* Resource numbers of the Seva dialog library's bar graph pages in the resource library
   ("Seva\LexiroEn.dll"): the General and the Bar page, their controls and the Bar page's keys.
   Read by windres and by the dialog library. */
#pragma once

/* templates */
#define IDD_SEVA_BAR_GRAPH_GENERAL 124
#define IDD_SEVA_BAR_GRAPH_BARS 125

/* the Bar page's key table */
#define IDR_SEVA_BAR_GRAPH_KEYS 233

/* the General page */
#define IDC_BARGEN_MINIMUM 1460
#define IDC_BARGEN_MINIMUM_SPIN 1461
#define IDC_BARGEN_MAXIMUM 1462
#define IDC_BARGEN_MAXIMUM_SPIN 1463
#define IDC_BARGEN_NAME 1464
#define IDC_BARGEN_DIRECTION 1465
#define IDC_BARGEN_DATA_TYPE 1466
#define IDC_BARGEN_BASE 1467
#define IDC_BARGEN_BASE_SPIN 1468
#define IDC_BARGEN_MINIMUM_BROWSE 1162
#define IDC_BARGEN_MAXIMUM_BROWSE 1163
#define IDC_BARGEN_BASE_BROWSE 5124
#define IDC_BARGEN_BASE_CONSTANT 5122
#define IDC_BARGEN_BASE_DEVICE 5123
#define IDC_BARGEN_MAXIMUM_CONSTANT 5125
#define IDC_BARGEN_MAXIMUM_DEVICE 5126
#define IDC_BARGEN_MINIMUM_CONSTANT 5127
#define IDC_BARGEN_MINIMUM_DEVICE 5128

/* the Bar page */
#define IDC_BARS_LIST 1362
#define IDC_BARS_SET 1480
#define IDC_BARS_INSERT 1481
#define IDC_BARS_DELETE 1482
#define IDC_BARS_ADDRESS 1483
#define IDC_BARS_BROWSE 1484
#define IDC_BARS_COLOR_1 1485
#define IDC_BARS_COLOR_2 1486
#define IDC_BARS_COLOR_3 1487
#define IDC_BARS_COLOR_4 1488
#define IDC_BARS_PATTERN 1489
