/* Resource numbers of the Rask editor's own pictures in the Rask models' resource library
   ("Rask\LexiroEn.dll"), which holds everything of the shared library besides (SevaResourceIds.h,
   LexiroIds.h). Read by windres and by the core. */
#pragma once

/* the tool box's switch and command pages: one 16-pixel image per tool in the page's order, the Seva
   pages' images without those of the print button and the print command */
#define IDB_RASK_TOOLBOX_SWITCHES 5037
#define IDB_RASK_TOOLBOX_COMMANDS 5038
/* the compare tree's state icons, 16 x 16 each, masked by RGB(192, 192, 192) */
#define IDB_RASK_COMPARE_TREE_ICONS 5042
