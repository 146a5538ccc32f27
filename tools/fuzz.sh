#!/usr/bin/env bash
# Runs the fuzz targets of the readers of outside input for a given time
# each, from the committed seeds, in a clang tree with the address and
# undefined-behaviour sanitizers (build-asan/): the return file (opened then
# saved), last year's file (carried forward), the CRA's filing replies and
# download replies, the sign-in listener's requests, the saved downloads
# (".TD4", ".NA4") made into their pages, and the import's page.
# T1_FUZZ_JOBS targets run side by side (default: one a core).
#
# Usage: tools/fuzz.sh [SECONDS] [TARGET...]   (default 60 s, every target)
# A crash, a hang (over 10 s for one input) or more than 1 GB of memory
# fails the run; the input that did it is left in build-asan/fuzz/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(return_file_fuzzer prior_year_fuzzer filing_reply_fuzzer download_reply_fuzzer
                                     signin_request_fuzzer download_file_fuzzer import_page_fuzzer)
jobs=${T1_BUILD_JOBS:-$(nproc)}
side_by_side=${T1_FUZZ_JOBS:-$(nproc)}

if [ ! -f build-asan/build.ninja ]; then
  CC=clang-14 CXX=clang++-14 cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DT1_SANITIZE=ON -DT1_BUILD_FUZZERS=ON -DT1_BUILD_DESKTOP=OFF -DT1_BUILD_BENCHMARKS=OFF
fi
cmake --build build-asan -j "$jobs" --target "${targets[@]}"

# The committed seeds and the dictionary of each target.
seeds_of() {
  case $1 in
    return_file_fuzzer) echo "tests/fuzz/corpus/return tests/fuzz/return.dict" ;;
    prior_year_fuzzer) echo "tests/fuzz/corpus/prior tests/fuzz/return.dict" ;;
    filing_reply_fuzzer) echo "tests/fuzz/corpus/filing_reply tests/fuzz/soap.dict" ;;
    download_reply_fuzzer) echo "tests/fuzz/corpus/download_reply tests/fuzz/soap.dict" ;;
    signin_request_fuzzer) echo "tests/fuzz/corpus/signin tests/fuzz/signin.dict" ;;
    download_file_fuzzer) echo "tests/fuzz/corpus/download_file tests/fuzz/soap.dict" ;;
    import_page_fuzzer) echo "tests/fuzz/corpus/import_page tests/fuzz/import.dict" ;;
    *) return 1 ;;
  esac
}
for t in "${targets[@]}"; do
  seeds_of "$t" >/dev/null || { echo "unknown target $t" >&2; exit 2; }
done

run_one() {   # run_one TARGET: its status is the fuzzer's
  local t=$1 seeds dict
  read -r seeds dict < <(seeds_of "$t")
  # New inputs go to a scratch corpus; the committed seeds stay as they are.
  local work=build-asan/fuzz/$t
  mkdir -p "$work/corpus" "$work/artifacts"
  local dict_arg=()
  [ -n "$dict" ] && dict_arg=(-dict="$dict")
  ASAN_OPTIONS=detect_leaks=0:allocator_may_return_null=1 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "build-asan/tests/fuzz/$t" "$work/corpus" "$seeds" "${dict_arg[@]}" \
      -max_total_time="$seconds" -timeout=10 -rss_limit_mb=1024 \
      -max_len=65536 -print_final_stats=1 -artifact_prefix="$work/artifacts/" >"$work/last-run.log" 2>&1
}

declare -A pid_of=()
failed=0
finish() {   # finish TARGET: waits for it and shows how it ended
  local t=$1 status=0
  wait "${pid_of[$t]}" || status=$?
  echo "== $t: ${seconds}s"
  tail -n 25 "build-asan/fuzz/$t/last-run.log"
  if [ "$status" -ne 0 ]; then
    echo "$t failed (status $status); the input is in build-asan/fuzz/$t/artifacts/, the run in build-asan/fuzz/$t/last-run.log" >&2
    failed=1
  fi
}
running=()
for t in "${targets[@]}"; do
  if [ ${#running[@]} -ge "$side_by_side" ]; then
    finish "${running[0]}"
    running=("${running[@]:1}")
  fi
  run_one "$t" &
  pid_of[$t]=$!
  running+=("$t")
done
for t in "${running[@]}"; do finish "$t"; done
exit $failed
