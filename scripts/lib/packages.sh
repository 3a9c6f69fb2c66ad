# shellcheck shell=bash
# Sourced by the scripts that set a machine up: kygx_ensure_packages installs
# the Debian packages a step needs, as root or through sudo, and says which
# to install when it cannot; kygx_as_root runs a step's other commands that
# need root the same way.

# kygx_ensure_packages WHO ITEM...: each ITEM is COMMAND=PACKAGE (present
# when COMMAND is on PATH) or a bare PACKAGE (present when dpkg lists it as
# installed). Installs the missing packages with apt-get, as root or through
# sudo; returns 0 when every item is then present. When nothing can install
# them it prints, prefixed by WHO, the packages to install and returns 1.
kygx_ensure_packages() {
  local who="$1"
  shift
  local missing=() item
  for item in "$@"; do
    kygx_item_present "$item" || missing+=("${item#*=}")
  done
  [ "${#missing[@]}" -gt 0 ] || return 0

  if ! kygx_can_act_as_root; then
    kygx_cannot_install "$who" "neither root nor able to use sudo" "${missing[@]}"
    return 1
  fi
  if ! command -v apt-get >/dev/null 2>&1; then
    kygx_cannot_install "$who" "apt-get is not on PATH" "${missing[@]}"
    return 1
  fi
  echo "$who: installing ${missing[*]}" >&2
  kygx_as_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq &&
    kygx_as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" ||
    {
      kygx_cannot_install "$who" "apt-get failed" "${missing[@]}"
      return 1
    }

  local still=()
  for item in "$@"; do
    kygx_item_present "$item" || still+=("${item%%=*}")
  done
  if [ "${#still[@]}" -gt 0 ]; then
    echo "$who: still missing after installing: ${still[*]} (is PATH complete?)" >&2
    return 1
  fi
}

# kygx_can_act_as_root: true when the shell is root, or when sudo is there and
# usable: without a password, or asking for it at a terminal.
kygx_can_act_as_root() {
  [ "$(id -u)" = 0 ] && return 0
  command -v sudo >/dev/null 2>&1 && { sudo -n true 2>/dev/null || [ -t 0 ]; }
}

# kygx_as_root COMMAND...: runs COMMAND as root, through sudo unless the
# shell is root already; returns its status.
kygx_as_root() {
  if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi
}

# kygx_item_present ITEM: true when the command or the package is there.
kygx_item_present() {
  case "$1" in
    *=*) command -v "${1%%=*}" >/dev/null 2>&1 ;;
    *) [ "$(dpkg-query -W -f='${db:Status-Status}' "$1" 2>/dev/null)" = installed ] ;;
  esac
}

# kygx_cannot_install WHO WHY PACKAGE...: says what to install by hand.
kygx_cannot_install() {
  local who="$1" why="$2"
  shift 2
  {
    echo "$who: these Debian packages are missing: $*"
    echo "$who: cannot install them ($why); as root, run:"
    echo "    apt-get install $*"
    echo "$who: then run this again."
  } >&2
}
