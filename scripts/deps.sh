#!/usr/bin/env bash
# Installs the Debian packages the suite needs to build, generate its data and run
# its tests; only what is missing is installed. Sourced by run.sh and test.sh.
set -euo pipefail

K3_PACKAGES=(
  # build
  cmake g++ ninja-build pkg-config libgtest-dev libgmock-dev libbenchmark-dev
  # games
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libfluidsynth-dev timgm6mb-soundfont
  # data generation: the music rendered to Ogg Vorbis
  libvorbis-dev
  # launcher
  qt6-base-dev libcurl4-openssl-dev
  # data generation
  libfreetype-dev fonts-liberation2 fonts-symbola espeak-ng
  # tools
  nlohmann-json3-dev libpng-dev liblzma-dev
  # the list service: its result store
  libsqlite3-dev
  # tests: FTP server, real-window screenshots, sound checks
  python3-pyftpdlib vsftpd ftp-proxy xvfb xauth xfonts-base x11-utils sox imagemagick strace
  # tests: the list service's web page in a real browser
  chromium
  # tests: fuzz targets (libFuzzer with address and undefined-behaviour sanitizers)
  clang
  # install: menu entries and AppStream data checks, the Debian package (scripts/package.sh)
  desktop-file-utils appstream debhelper dpkg-dev lintian
)

# True when the dpkg status line (want, error flag, state) says the package is there to
# use: "installed", and also "triggers-pending" / "triggers-awaited", whose files are
# unpacked and configured and only wait for another package's trigger to run (a later
# apt run processes it). Half-installed, unpacked-only or removed packages count as
# missing, so apt repairs them.
k3_status_is_installed() {
  case "$1" in
    "install ok installed" | "install ok triggers-pending" | "install ok triggers-awaited" | \
      "hold ok installed" | "hold ok triggers-pending" | "hold ok triggers-awaited") return 0 ;;
    *) return 1 ;;
  esac
}

# The packages of K3_PACKAGES that are not installed, one per line.
k3_missing_packages() {
  local p
  for p in "${K3_PACKAGES[@]}"; do
    k3_status_is_installed "$(dpkg-query -W -f='${Status}' "$p" 2> /dev/null)" || echo "$p"
  done
}

k3_install_missing_packages() {
  local missing=()
  mapfile -t missing < <(k3_missing_packages)
  if [ ${#missing[@]} -eq 0 ]; then
    return 0
  fi
  echo "Installing missing Debian packages: ${missing[*]}"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=300 update -qq
  "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=300 install -y --no-install-recommends "${missing[@]}"
}
