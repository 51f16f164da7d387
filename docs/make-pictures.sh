#!/bin/sh
# Makes the README pictures again from the headless demo program:
#   docs/make-pictures.sh [BUILD_DIR]     (default: build)
# The main dialog as it first shows, and the about box over it.
set -eu
cd "$(dirname "$0")/.."
build=${1:-build}
demo="$build/app/KolvaneCtrlDemo"
if [ ! -x "$demo" ]; then
  echo "$demo: not built; build the project first (./scripts/demo or cmake --build $build)" >&2
  exit 1
fi
"$demo" --headless --screenshot docs/main-dialog.png
"$demo" --headless --script docs/about-box.script
echo "docs/main-dialog.png docs/about-box.png made"
