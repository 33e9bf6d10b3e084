# Without a window manager: the Options dialog's refusal.
e2e_start
source "$(dirname "${BASH_SOURCE[0]}")/../refusal.sh"
