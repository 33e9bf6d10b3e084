#!/usr/bin/env bash
# Runs the end-to-end cases (all, or those named) against the real game.
# Usage: ZANTER=build/game/zanter bash tests/e2e/run.sh [case-name...]
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cases=("$@")
[ ${#cases[@]} -eq 0 ] && cases=($(cd "$here/cases" && ls *.sh | sed 's/\.sh$//'))

failed=0
for name in "${cases[@]}"; do
    echo "# $name"
    if bash -c "set -euo pipefail; source '$here/lib.sh'; source '$here/cases/$name.sh'"; then
        echo "passed: $name"
    else
        echo "FAILED: $name"
        failed=1
    fi
done
exit $failed
