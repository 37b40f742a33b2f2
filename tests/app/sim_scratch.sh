# Sourced by the scripts that run hollowmere-sim: the headless drivers, a scratch folder that
# goes when the script exits, and working folders that read the repository's data ($root).
#
#   sim_scratch NAME   sets $scratch to a new folder named after NAME
#   link_data DIR      makes DIR (created if need be) a working folder: links to assets/ and
#                      locale/ of $root, left as they are when already there

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null

sim_scratch() {
  scratch=$(mktemp -d "${TMPDIR:-/tmp}/hm_$1.XXXXXX")
  trap 'rm -rf "$scratch"' EXIT
}

link_data() {
  mkdir -p "$1"
  [[ -e "$1/assets" ]] || ln -s "$root/assets" "$1/assets"
  [[ -e "$1/locale" ]] || ln -s "$root/locale" "$1/locale"
}
