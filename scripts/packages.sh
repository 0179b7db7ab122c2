# Sourced by the other scripts: the Debian packages that the build and the tests need, and
# install_missing, which installs those of its arguments that are not installed yet.

# The build compiles the DejaVu Sans font into the program.
# The folder chooser attaches to the window through GLFW's native X11 header, which needs Xrandr's.
BUILD_PACKAGES=(cmake make g++ pkg-config libglfw3-dev libepoxy-dev libstb-dev libicu-dev libxrandr-dev
  fonts-dejavu-core)
# What the program needs at run time beyond its libraries: the folder chooser.
RUN_PACKAGES=(zenity)
TEST_PACKAGES=(googletest libgtest-dev clang libclang-rt-14-dev
  xvfb xauth xdotool x11-apps imagemagick libx11-dev
  xserver-xorg-core xserver-xorg-video-dummy x11-xserver-utils)

install_missing() {
  local missing=() package
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
      missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}
