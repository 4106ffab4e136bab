#!/bin/sh
# Records the reference pictures of the run anew (engine/gpu/testdata/): the run scene's and the
# home scene's first frames, the recorded run at 5, 20 and 40 s and the fever 12 s after its tap.
# Run it when the looks of a run change on purpose (a shape, a clip, a placed effect), look at
# the pictures, and commit them with the change.
set -e
cd "$(dirname "$0")/.."
ZORV_JOBS="${ZORV_JOBS:-2}" scripts/build.sh --target zorv_app_tests
ZORV_UPDATE_PICTURES=1 ZORV_SOURCE_DIR="$PWD" build/zorv_app_tests \
  --gtest_filter='RunScenePictureTest.*:HomeScenePictureTest.*:RunStagePicturesTest.*'
git status --short engine/gpu/testdata
