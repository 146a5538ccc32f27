#!/usr/bin/env bash
# Installs every Debian package the project needs to build, test and run.
# Usage: tools/install-deps.sh [core|all]   (default: all)
set -euo pipefail
what=${1:-all}
core=(build-essential cmake ninja-build pkg-config
      libgtest-dev libgmock-dev libbenchmark-dev
      libzxing-dev poppler-utils openssl
      libxml2-dev libxslt1-dev libssl-dev python3
      libicu-dev liblzma-dev zlib1g-dev
      clang-14 libclang-rt-14-dev lld-14 locales)
desktop=(qt6-base-dev qt6-webengine-dev qt6-webchannel-dev qt6-pdf-dev libqpdf-dev libgl-dev
         xvfb xauth)
pkgs=("${core[@]}")
[ "$what" = all ] && pkgs+=("${desktop[@]}")
sudo=""
[ "$(id -u)" -ne 0 ] && sudo=sudo
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -q
  $sudo apt-get install -y -q "${missing[@]}"
fi
# A locale with a decimal comma, so the tests can show that the user's
# locale changes no amount the program writes.
if ! locale -a 2>/dev/null | grep -qi '^fr_CA\.utf-\?8$'; then
  $sudo localedef -i fr_CA -c -f UTF-8 fr_CA.UTF-8 || echo "fr_CA.UTF-8 could not be made; the locale test will be skipped"
fi
