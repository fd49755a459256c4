#!/usr/bin/env bash
# Builds the Debian package klemm_VERSION_ARCH.deb and prints its path: a
# release build with Debian's hardening flags, installed into a staging
# folder under /usr, with the documentation and control files Debian wants.
#   usage: scripts/make-deb.sh [OUT_DIR]     (default: build-deb/)
# The build and staging folders stay in OUT_DIR, so a second run only
# rebuilds what changed. Needs dpkg-dev (dpkg-shlibdeps) besides the build's
# own packages.
set -euo pipefail
umask 022

root=$(cd "$(dirname "$0")/.." && pwd)
out=$(mkdir -p "${1:-$root/build-deb}" && cd "${1:-$root/build-deb}" && pwd)
# dpkg-shlibdeps wants the package's files in debian/PACKAGE beside debian/control.
build="$out/build" stage="$out/debian/klemm"
log="$out/build.log"

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cppflags=$(dpkg-buildflags --get CPPFLAGS)
cxxflags=$(dpkg-buildflags --get CXXFLAGS)
ldflags=$(dpkg-buildflags --get LDFLAGS)
# Quiet unless the build fails: standard output is the package's path alone.
if ! { cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DKLEMM_TESTS=OFF -DKLEMM_BENCH=OFF \
         -DCMAKE_INSTALL_PREFIX=/usr "-DCMAKE_CXX_FLAGS=$cppflags $cxxflags" "-DCMAKE_EXE_LINKER_FLAGS=$ldflags" \
         "-DCMAKE_MODULE_LINKER_FLAGS=$ldflags" &&
       cmake --build "$build" --target klemm --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"; } >"$log" 2>&1; then
  cat "$log" >&2
  echo "make-deb.sh: the build failed (log: $log)" >&2
  exit 1
fi

rm -rf "$stage"
DESTDIR="$stage" cmake --install "$build" >>"$log"
# The program and its modules (usr/bin/klemm is a link to the program).
binaries=("$stage/usr/lib/klemm/klemm" "$stage"/usr/lib/klemm/*.so)
# As Debian's dh_strip does: no symbols, no build notes.
strip --strip-unneeded --remove-section=.comment --remove-section=.note "${binaries[@]}"
gzip -9n "$stage/usr/share/man/man1/klemm.1"
doc="$stage/usr/share/doc/klemm"
mkdir -p "$doc"
cp "$root/data/debian/copyright" "$doc/copyright"
gzip -9nc "$root/data/debian/changelog" >"$doc/changelog.gz"
chmod -R u=rwX,go=rX "$stage"

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
arch=$(dpkg --print-architecture)
mkdir "$stage/DEBIAN"  # how dpkg-shlibdeps knows the package's root
printf 'Source: klemm\n\nPackage: klemm\nArchitecture: any\n' >"$out/debian/control"
# The modules call into the program, which no library provides: not worth a warning.
shlibs=$(cd "$out" && dpkg-shlibdeps --warnings=6 -O "${binaries[@]#"$out/"}" | sed -n 's/^shlibs:Depends=//p')
[ -n "$shlibs" ] || { echo "make-deb.sh: dpkg-shlibdeps found no libraries" >&2; exit 1; }

(cd "$stage" && find usr -type f -print0 | LC_ALL=C sort -z | xargs -0 md5sum) >"$stage/DEBIAN/md5sums"
# The PDF report draws its text in DejaVu; the fonts are found at run time.
cat >"$stage/DEBIAN/control" <<CONTROL
Package: klemm
Version: $version
Architecture: $arch
Maintainer: klemm developers <klemm@klemm.invalid>
Installed-Size: $(du -sk --exclude=DEBIAN "$stage" | cut -f1)
Depends: $shlibs, fonts-dejavu-core
Section: science
Priority: optional
Description: calculator for friction clamp joints of shafts and axles
 klemm computes friction clamp joints that hold a hub or a lever on a shaft
 ("Kraftschlüssige Klemmungen von Wellen und Achsen").
 From the screw size and tightening torque, the friction coefficient and the
 dimensions and materials of shaft, jaws and hub it gives the clamping force,
 the torque the joint transmits and the surface pressures, for five clamp
 designs side by side, checks them against the permissible pressures and
 compares them with torques measured in tests.
 .
 It keeps the screens, keys, data files and printouts of the original DOS
 program of the early 1990s: full-screen in a window, or headless from key
 scripts. On the command line, "klemm calc" computes a data file and prints
 the results as text, CSV or JSON, "klemm report" writes an A4 PDF report of
 a design for review, and "klemm print-preview" turns a printout into PDF
 pages.
CONTROL
chmod 0644 "$stage/DEBIAN/control" "$stage/DEBIAN/md5sums"

deb="$out/klemm_${version}_${arch}.deb"
dpkg-deb --root-owner-group -Zxz --build "$stage" "$deb" >>"$log"
echo "$deb"
