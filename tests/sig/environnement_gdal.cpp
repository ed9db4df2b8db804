// GDAL's global memory released before the test program exits, as main
// does for the programs.
#include "sig/gdal_pret.h"

#include <gtest/gtest.h>

namespace {

class t_environnement_gdal : public ::testing::Environment {
  public:
    void TearDown() override { liberer_gdal(); }
};

[[maybe_unused]] ::testing::Environment* const environnement =
    ::testing::AddGlobalTestEnvironment(new t_environnement_gdal);

} // namespace
