# Under openbox: a result that comes while the question is open, and
# minimised windows brought back by their buttons.
e2e_start openbox
source "$(dirname "${BASH_SOURCE[0]}")/../windows-in-front.sh"
