# Shared by the scripts in tools/.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/porvctl

say() { printf '%s\n' "$*" >&2; }
die() { say "error: $*"; exit 1; }

# Runs a command with its output in a log file, and shows the end of the log only when the command fails.
quietly() {
    local log=$1
    shift
    "$@" >"$log" 2>&1 && return
    tail -n 25 "$log" >&2
    return 1
}

# Some kernels do not run 32-bit Linux programs; there the 32-bit Wine runs under QEMU. PORV_EMULATE=1 tries that way
# on any kernel.
kernel_runs_32bit() { [ -z "${PORV_EMULATE:-}" ] && /usr/lib/wine/wine --version >/dev/null 2>&1; }
