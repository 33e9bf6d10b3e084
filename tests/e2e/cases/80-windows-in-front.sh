# Without a window manager: a result that comes while the question is open.
e2e_start
source "$(dirname "${BASH_SOURCE[0]}")/../windows-in-front.sh"
