#!/bin/sh
# Makes the README pictures again with the demo program itself, headless:
#   docs/make-pictures.sh [BUILD_DIR]     (default: build, built first when it is not yet)
# docs/main-dialog.png: the main dialog as it first shows; docs/about-box.png: the about box over it.
set -eu
cd "$(dirname "$0")/.."
build=${1:-build}
demo="$build/app/KolvaneCtrlDemo"
[ -x "$demo" ] || scripts/build "$build"
"$demo" --headless --screenshot docs/main-dialog.png
"$demo" --headless --script docs/about-box.script
echo "made docs/main-dialog.png and docs/about-box.png"
