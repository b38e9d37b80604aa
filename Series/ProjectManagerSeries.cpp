#include "ProjectManagerSeries.h"

bool KeepsMovieList(const ProjectManagerSeries& series, int32_t modelCode)
{
    return series.movieListFile != nullptr && series.movieListFile[0] != '\0' && modelCode == series.movieListModel;
}
