#!/usr/bin/env bash
# Installs the Debian packages Kestrava needs to build and test, and only those that are missing.
# Uses apt-get directly as root and through sudo otherwise; does nothing when all are present.
# `scripts/install-deps.sh --web` adds what the browser build and its tests need: Debian's
# emscripten (with node-acorn for its optimiser), stb for the font, and chromium with
# puppeteer-core from npm to drive it (no browser download).
set -euo pipefail

web=0
for argument in "$@"; do
    case "$argument" in
        --web) web=1 ;;
        *) echo "usage: $0 [--web]" >&2; exit 2 ;;
    esac
done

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
if [ "$web" -eq 1 ]; then
    packages+=(
        emscripten node-acorn libstb-dev  # the browser build: compiler, its optimiser's parser, the font
        chromium  # the browser tests, headless
    )
    # npm fetches the tests' driver; a Node.js that brings its own npm needs no Debian one.
    if ! command -v npm >/dev/null 2>&1; then
        packages+=(npm)
    fi
fi

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

if [ "$(id -u)" -eq 0 ]; then
    sudo=()
else
    sudo=(sudo)
fi
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The browser tests' driver, pinned in platform/web/test/package.json and kept in that folder;
# it is told where the installed chromium is and downloads no browser of its own.
if [ "$web" -eq 1 ]; then
    here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
    if [ ! -d "$here/platform/web/test/node_modules/puppeteer-core" ]; then
        echo "Installing puppeteer-core into platform/web/test"
        (cd "$here/platform/web/test" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --silent)
    fi
fi
