#!/usr/bin/env bash
# Installs the Debian packages Kestrava needs to build and test, and only those that are missing.
# Uses apt-get directly as root and through sudo otherwise; does nothing when all are present.
set -euo pipefail

packages=(
    build-essential cmake pkg-config
    libgtest-dev libgmock-dev libbenchmark-dev
    nlohmann-json3-dev libcli11-dev
    mono-mcs mono-runtime  # the .NET serializer that checks our save files both ways
    libsdl2-dev libgl-dev libopenal-dev  # the desktop backend: window, input, OpenGL, sound
    libfreetype-dev libfontconfig-dev fonts-dejavu-core  # text, with a font found through fontconfig
    libpng-dev libjpeg-dev  # screen captures
    libsqlite3-dev  # the desktop game services' local record
    xvfb xauth libgl1-mesa-dri  # render tests in a virtual display with Mesa's software renderer
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
    sudo=()
else
    sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
