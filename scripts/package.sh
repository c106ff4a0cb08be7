#!/usr/bin/env bash
# Builds the Debian package of Tamblor Hangman with Debian's own tools (debhelper, from
# packaging/debian) and checks it with lintian, which must find no error and no warning.
# The package and its debug symbols land in build-deb/:
#   scripts/package.sh
#   sudo apt-get install ./build-deb/tamblor-hangman_*_amd64.deb
# The unit tests are built and run in the package build unless DEB_BUILD_OPTIONS holds
# nocheck (scripts/test.sh sets it: it has run them already).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
scripts/install-deps.sh

# The version is set once, in the top CMakeLists.txt; the package's changelog must have
# an entry for it (dch -v VERSION-1 adds one).
version=$(sed -n 's/^project(TamblorHangman VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
package_version=$(dpkg-parsechangelog -l packaging/debian/changelog -S Version)
if [ -z "$version" ] || [ "${package_version%-*}" != "$version" ]; then
    echo "package.sh: packaging/debian/changelog is at $package_version, the project at ${version:-?}:" \
         "add an entry for $version to the changelog" >&2
    exit 1
fi

# debhelper wants the packaging in debian/ at the top of the tree it builds, and leaves
# its work and the packages beside it: it builds a copy of the tree, with no build folders.
out=$root/build-deb
tree=$out/tamblor-hangman-$version
rm -rf "$out"
mkdir -p "$tree"
tar -C "$root" --exclude=./.git --exclude='./build*' --exclude=./.cache -cf - . | tar -C "$tree" -xf -
rm -rf "$tree/debian"
cp -r packaging/debian "$tree/debian"

echo "== building the package"
(cd "$tree" && dpkg-buildpackage --build=binary --no-sign --jobs="$(nproc)")

changes=$out/tamblor-hangman_${package_version}_$(dpkg --print-architecture).changes
deb=$out/tamblor-hangman_${package_version}_$(dpkg --print-architecture).deb
echo "== lintian"
lintian --fail-on error,warning "$changes"

echo "== $deb"
printf 'size: %s KiB (installed: %s KiB)\n' "$(( ($(stat -c %s "$deb") + 1023) / 1024 ))" \
    "$(dpkg-deb -f "$deb" Installed-Size)"
dpkg-deb -f "$deb" Depends Recommends
