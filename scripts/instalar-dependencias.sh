#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need,
# only those that are missing. Uses sudo when not run as root. With
# --pacote, what building the Debian package needs (make deb).
set -euo pipefail

pacotes=(
  build-essential clang cmake ninja-build lld pkg-config
  qt6-base-dev libsqlite3-dev qt6-translations-l10n
  libgtest-dev libbenchmark-dev
  fonts-dejavu-core fonts-liberation
  poppler-utils
)
if [ "${1:-}" = "--pacote" ]; then
  pacotes=(dpkg-dev file)
fi

# --fuzz: also the sanitizer and fuzzer runtime (make fuzz).
if [ "${1:-}" = "--fuzz" ]; then
  pacotes+=(libclang-rt-14-dev)
fi

faltam=()
for p in "${pacotes[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    faltam+=("$p")
  fi
done

[ ${#faltam[@]} -eq 0 ] && exit 0

echo "Instalando pacotes: ${faltam[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${faltam[@]}"
