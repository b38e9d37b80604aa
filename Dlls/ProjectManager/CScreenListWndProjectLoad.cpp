// The screen list's steps in applying and showing a project.
#include "CScreenListWnd.h"

LRESULT CScreenListWnd::FinishProjectLoad()
{
    m_thumbnailsOnLoad = 1;
    return NoteAllThumbnailsDue();
}

LRESULT CScreenListWnd::ShowProjectScreens(int)
{
    return 1;
}
