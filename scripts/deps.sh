#!/bin/sh
# Installs what building, running and testing Moxtrel needs on Debian 12,
# asking apt only for the packages that are not installed yet.
set -eu
packages="
cmake g++ clang make pkgconf
qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins qt6-wayland qt6-svg-dev libgl-dev
qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
libbenchmark-dev
libical-dev tzdata
qtkeychain-qt6-dev
radicale python3-tz openssl
fonts-dejavu-core fonts-liberation2
xdg-utils desktop-file-utils shared-mime-info libfile-mimeinfo-perl
poppler-utils bindfs
dbus-daemon dbus-bin
appstream man-db
dpkg-dev file
"
missing=""
for p in $packages; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
    [ "$(id -u)" -eq 0 ] || { echo "run as root to install:$missing" >&2; exit 1; }
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -q
    # shellcheck disable=SC2086
    apt-get install -y -q --no-install-recommends $missing
fi
