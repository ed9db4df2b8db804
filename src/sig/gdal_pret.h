#pragma once

// GDAL's drivers are registered once, before the first map is opened.
void preparer_gdal();

// GDAL's and PROJ's global memory released, so that a leak checker finds
// nothing of it. It must run before the program's exit begins, which first
// destroys the per-thread objects GDAL would free again: at the end of main,
// through `t_gdal_du_programme`. No map is read or written after it.
void liberer_gdal();

// What main holds for as long as maps may be read or written.
struct t_gdal_du_programme {
    t_gdal_du_programme() = default;
    t_gdal_du_programme(const t_gdal_du_programme&) = delete;
    t_gdal_du_programme& operator=(const t_gdal_du_programme&) = delete;
    ~t_gdal_du_programme() { liberer_gdal(); }
};
