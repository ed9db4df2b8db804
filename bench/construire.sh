# What every benchmark script does first, sourced with the targets it needs:
# from the project's root, install what is missing and build those targets
# in the build folder that VELTARO_BUILD names (default build-bench), left
# in $construction.
#   source "$(dirname "$0")/construire.sh" cible...
cd "$(dirname "${BASH_SOURCE[0]}")/.."
construction=${VELTARO_BUILD:-build-bench}
bash scripts/installer.sh
[ -f "$construction/build.ninja" ] || cmake -S . -B "$construction" -G Ninja -DVELTARO_TESTS=OFF
cmake --build "$construction" -j2 --target "$@"
