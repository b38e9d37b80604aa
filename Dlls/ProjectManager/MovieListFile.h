// The movie list of a project, kept as 8-bit text in the project folder: one file name a line, each
// line ending in CR LF, the entry numbers being the line positions. The series table names the files
// and bounds the list.
#pragma once

#include "CString.h"
#include "ProjectManagerSeries.h"
#include "Records/Project/SizeLimitsSetting.h"

class MovieListFile
{
public:
    MovieListFile(const ProjectManagerSeries& series, const CString& projectFolder);

    // Replaces the settings' list by the movie list file's lines, or the play list's when there is no
    // movie list; leaves it as it was when neither exists or no line is complete. A line that is too
    // long is left out, and so is one that names a path, unless it is a path of the panel's drive as
    // the movie settings sheet writes them.
    void Load(SizeLimitsSetting& settings) const;
    // Writes the list in place of the old movie list file; an empty list only removes the file. FALSE
    // when the file cannot be written (the old file then stays as it was).
    BOOL Save(const SizeLimitsSetting& settings) const;

private:
    BOOL ReadText(const CString& path, CString& text) const;
    BOOL AcceptsName(const CString& name) const;
    void EnsureMovieFolder() const;

    const ProjectManagerSeries& m_series;
    CString m_folder;
};
