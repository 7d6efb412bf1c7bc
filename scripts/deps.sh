#!/usr/bin/env bash
# Installs the Debian packages the suite needs to build, generate its data and run
# its tests; only what is missing is installed. Sourced by run.sh and test.sh.
set -euo pipefail

K3_PACKAGES=(
  # build
  cmake g++ ninja-build pkg-config libgtest-dev libgmock-dev libbenchmark-dev
  # games
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libfluidsynth-dev timgm6mb-soundfont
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

k3_install_missing_packages() {
  local missing=()
  local p
  for p in "${K3_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$p")
    fi
  done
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
