# Under openbox: the Options dialog's refusal.
e2e_start openbox
source "$(dirname "${BASH_SOURCE[0]}")/../refusal.sh"
