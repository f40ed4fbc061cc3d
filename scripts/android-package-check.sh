#!/usr/bin/env bash
# Packages the Android app's manifest and the game's assets into an APK with Debian's Android
# tools and checks it: aapt (Debian 12 has no aapt2) against the framework resources, the asset
# index the native entry reads, zipalign's 4-byte alignment, and an APK signature made with a
# throwaway key generated for this run (never one kept in the repository). There is no code in
# it (no classes.dex, no native library): those need the Android SDK and NDK (docs/ANDROID.md).
# Not part of the test command: it installs aapt, zipalign, apksigner and android-framework-res.
#   bash scripts/android-package-check.sh [BUILD_DIR]     (default: build)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
app="$root/android/app"
framework=/usr/share/android-framework-res/framework-res.apk

packages=(aapt zipalign apksigner android-framework-res default-jdk-headless)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo_cmd=()
    if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
    export DEBIAN_FRONTEND=noninteractive
    "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=900 update -qq
    "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=900 install -y -qq --no-install-recommends "${missing[@]}"
fi

[[ -f "$build/CMakeCache.txt" ]] || { echo "[error] no configured build in $build: build first (see README)" >&2; exit 2; }
cmake --build "$build" --target splitfall_assets > /dev/null

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# What the Android Gradle plugin would merge into the manifest, read from app/build.gradle.
setting() { sed -n "s/^ *$1 '\{0,1\}\([^' ]*\)'\{0,1\} *$/\1/p" "$app/build.gradle" | head -1; }
namespace="$(setting namespace)"
min_sdk="$(setting minSdk)"
target_sdk="$(setting targetSdk)"
version_code="$(setting versionCode)"
version_name="$(setting versionName)"
for value in namespace min_sdk target_sdk version_code version_name; do
    [[ -n "${!value}" ]] || { echo "[error] no $value in $app/build.gradle" >&2; exit 2; }
done
sed "s|<manifest |<manifest package=\"$namespace\" |" "$app/src/main/AndroidManifest.xml" > "$work/AndroidManifest.xml"

# The assets as the Gradle task lays them out: the asset folder and an index of its files.
cp -r "$build/assets" "$work/assets"
(cd "$work/assets" && find . -type f | sed 's|^\./||' | LC_ALL=C sort > "$work/index") 
mv "$work/index" "$work/assets/asset-index.txt"

aapt package -f -M "$work/AndroidManifest.xml" -A "$work/assets" -I "$framework" \
    --min-sdk-version "$min_sdk" --target-sdk-version "$target_sdk" \
    --version-code "$version_code" --version-name "$version_name" -F "$work/unsigned.apk"

fail() { echo "[error] $*" >&2; exit 1; }
aapt list "$work/unsigned.apk" > "$work/listing"
while read -r name; do
    grep -qxF "assets/$name" "$work/listing" || fail "the APK lacks the asset $name"
done < "$work/assets/asset-index.txt"
grep -qxF assets/asset-index.txt "$work/listing" || fail "the APK lacks asset-index.txt"
for needed in fonts/NotoSansCJK-Regular.otf fonts/NotoSansCJK-Bold.otf levels/modes.json Localization/DefaultLanguage.txt \
    sounds/hit.wav; do
    grep -qxF "assets/$needed" "$work/listing" || fail "the APK lacks assets/$needed"
done
aapt dump badging "$work/unsigned.apk" > "$work/badging"
grep -q "^package: name='$namespace' versionCode='$version_code' versionName='$version_name'" "$work/badging" ||
    fail "the manifest's package is not $namespace $version_code $version_name"
grep -q "^sdkVersion:'$min_sdk'" "$work/badging" || fail "the minimum SDK is not $min_sdk"
grep -q "^launchable-activity: name='$namespace.SplitfallActivity'" "$work/badging" || fail "no launchable activity"

zipalign -f -p 4 "$work/unsigned.apk" "$work/aligned.apk"
zipalign -c -p 4 "$work/aligned.apk" || fail "zipalign -c: the APK is not aligned"

password="$(od -An -tx1 -N16 /dev/urandom | tr -d ' \n')"
keytool -genkeypair -keystore "$work/throwaway.jks" -storepass "$password" -keypass "$password" -alias throwaway \
    -keyalg RSA -keysize 2048 -validity 1 -dname "CN=Splitfall package check" -noprompt 2> /dev/null
apksigner sign --ks "$work/throwaway.jks" --ks-pass "pass:$password" --ks-key-alias throwaway \
    --min-sdk-version "$min_sdk" --out "$work/signed.apk" "$work/aligned.apk"
apksigner verify --min-sdk-version "$min_sdk" "$work/signed.apk" || fail "apksigner verify failed"
zipalign -c -p 4 "$work/signed.apk" || fail "zipalign -c: the signed APK is not aligned"

assets="$(wc -l < "$work/assets/asset-index.txt")"
bytes="$(stat -c %s "$work/signed.apk")"
echo "android-package-check: $namespace $version_name (minSdk $min_sdk, targetSdk $target_sdk): $assets assets" \
    "and the manifest in a $bytes-byte APK, aligned, signed with a throwaway key and verified."
