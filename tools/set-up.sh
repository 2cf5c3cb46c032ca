# shellcheck shell=bash
# Shared by ./play and ./test, which source it from the root of the repository.

# install_packages play|test: installs whatever packages.txt lists for that purpose and the machine lacks.
install_packages() {
  local wanted=() missing=() as_root=() installed package
  while read -r package _; do
    case $package in
      '' | '#'*) ;;
      '[test]') [[ $1 == test ]] || break ;;
      *) wanted+=("$package") ;;
    esac
  done <packages.txt

  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian: make sure that you have the equivalents of what packages.txt lists." >&2
    return
  fi
  installed=$(dpkg-query --show --showformat '${db:Status-Status} ${Package}\n')
  for package in "${wanted[@]}"; do
    grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  echo "Installing ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq || echo "Some package lists could not be refreshed; trying anyway." >&2
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# How many jobs to run at once: one for each core, as far as the memory goes. PELMAR_JOBS overrides it.
job_count() {
  local cores gibibytes
  cores=$(nproc)
  gibibytes=$(awk '/^MemTotal:/ { print int($2 / 1048576) + 1 }' /proc/meminfo)
  echo "${PELMAR_JOBS:-$((cores < gibibytes ? cores : gibibytes))}"
}

# build PRESET ON|OFF: builds and bakes, with or without the tests. A folder that has the tests keeps them.
build() {
  local preset=$1 tests=$2
  if [[ ! -f build/$preset/build.ninja ]] ||
    { [[ $tests == ON ]] && ! grep -qx 'PELMAR_TESTS:BOOL=ON' "build/$preset/CMakeCache.txt"; }; then
    cmake --preset "$preset" -DPELMAR_TESTS="$tests" --log-level=WARNING
  fi
  cmake --build --preset "$preset" --parallel "$(job_count)"
}
