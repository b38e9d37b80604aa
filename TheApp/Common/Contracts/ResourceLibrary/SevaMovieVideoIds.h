/* Resource numbers of the Seva dialog library's movie and video settings pages in the resource
   library ("Seva\LexiroEn.dll"): the templates and their controls. Read by windres and the library. */
#pragma once

#define IDD_SEVA_MOVIE_VIDEO_PAGE 5059

/* the video page */
#define IDC_MOVIE_VIDEO_MODE_0 5289
#define IDC_MOVIE_VIDEO_MODE_1 5290
