// The window's answers to the movie settings file requests: a worker for the one request.
#include "Service/CSerializerWnd.h"

#include "Records/Project/ProjectSettingsBundle.h"
#include "SideFiles/CMovieSettingsFile.h"

LRESULT CSerializerWnd::OnSaveMovieSettingsFile(WPARAM, LPARAM lParam)
{
    CMovieSettingsFile file;
    return file.Write(reinterpret_cast<ProjectSettingsBundle*>(lParam));
}

LRESULT CSerializerWnd::OnLoadMovieSettingsFile(WPARAM, LPARAM lParam)
{
    CMovieSettingsFile file;
    return file.Read(reinterpret_cast<ProjectSettingsBundle*>(lParam));
}
