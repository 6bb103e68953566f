#!/bin/sh
# python_check.sh MODULE ARGUMENTS...: runs `python3 -m MODULE ARGUMENTS` on Debian's interpreter
# (/usr/bin/python3, where the test packages put pytest and mypy; a version manager's python3
# first on PATH has neither), or on the python3 of PATH where there is no Debian one. Skips (77),
# saying which package to install, when the interpreter cannot import MODULE.
python=/usr/bin/python3
[ -x "$python" ] || python=$(command -v python3) || { echo "python_check: no python3" >&2; exit 77; }
module=$1
shift
if ! "$python" -c "import $module" 2>/dev/null; then
  case "$module" in
  pytest) package=python3-pytest ;;
  *) package=$module ;;
  esac
  echo "python_check: SKIPPED: $python cannot import $module (install the Debian package $package;" \
       "scripts/setup.sh does)" >&2
  exit 77
fi
exec "$python" -m "$module" "$@"
