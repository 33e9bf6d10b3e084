#!/usr/bin/env bash
# Installs the Debian packages that building, testing and playing need.
# As root it installs what is missing; otherwise it prints the apt-get line.
set -euo pipefail

packages=(
    build-essential cmake pkg-config
    qt6-base-dev libsdl2-dev libasound2-dev      # the game
    libxcb1-dev                                   # the about box's task-bar state on X11
    fonts-liberation2 fonts-dejavu-core fontconfig # the windows' fonts
    fonts-urw-base35                              # the asset generator's lettering
    xvfb xdotool x11-utils imagemagick            # the end-to-end test and screenshots
    libx11-dev                                    # its tool that closes a window as a window manager would
    openbox                                       # the end-to-end test under a window manager
    pulseaudio pulseaudio-utils                   # the sound test
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq "${missing[@]}"
else
    echo "Missing packages. Install them with:" >&2
    echo "  sudo apt-get install -y ${missing[*]}" >&2
    exit 1
fi
