#!/bin/sh
# Makes the pictures of docs/dial.md and docs/hyperlink.md again with the controls themselves,
# headless (tools/gallery/gallery.cpp says what each one shows):
#   docs/make-gallery.sh [BUILD_DIR]     (default: build, built first when the gallery is not yet)
# The test DocsGallery.PicturesAreWhatTheControlsDraw compares them with what the controls draw.
set -eu
cd "$(dirname "$0")/.."
build=${1:-build}
gallery="$build/tools/gallery/kolvane-gallery"
[ -x "$gallery" ] || scripts/build "$build"
KOLVANE_HEADLESS=1 "$gallery" write docs/gallery
