#include "sig/gdal_pret.h"

#include <cpl_error.h>
#include <gdal.h>

#include <mutex>

namespace {

std::once_flag preparation;
bool prepare = false;

} // namespace

void preparer_gdal()
{
    std::call_once(preparation, [] {
        GDALAllRegister();
        // Errors reach the user as the French messages of the callers, which
        // quote GDAL's own; nothing is printed behind their back.
        CPLSetErrorHandler(CPLQuietErrorHandler);
        prepare = true;
    });
}

void liberer_gdal()
{
    if (prepare)
        GDALDestroy();
    prepare = false;
}
